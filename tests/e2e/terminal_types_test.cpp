#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/terminal_session.hpp"

namespace {

using Options = TerminalSession::Options;

Options forTerminal(const std::string& type) {
    Options options;
    options.environment["TERM"] = type;
    return options;
}

// Goes from the title through Enter to the betting hint. It has to return void, because gtest's
// ASSERT macros leave a function with a plain return.
void reachTable(TerminalSession& session) {
    ASSERT_TRUE(session.waitForText("drawpoker  -  video draw poker")) << session.screenText();
    session.type("\r");
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
}

// Cuts each terminfo delay from "$<" through the next '>'. In "ab$<5>c" the mark starts at 2 and
// ends at 5, so 5 - 2 + 1 = 4 characters go and "abc" is left.
std::string withoutPadding(std::string capability) {
    for (std::size_t at; (at = capability.find("$<")) != std::string::npos;) {
        capability.erase(at, capability.find('>', at) - at + 1);
    }
    return capability;
}

// A vt100 entry pads its clear with 50 ms: at 4 Mbaud, 20,000 NULs. The way
// out goes without them and whole, down to the keypad mode's end.
TEST(TerminalTypes, Vt100IsSentWithoutPaddingAndLeftWhole) {
    Options options = forTerminal("vt100");
    options.speed = B4000000;
    TerminalSession session(options);
    reachTable(session);
    session.type("\x1b");
    ASSERT_TRUE(session.waitForText("QUIT?")) << session.screenText();
    session.type("y");
    int status = 0;
    ASSERT_TRUE(session.waitForExit(status));
    // WEXITSTATUS has a meaning only once WIFEXITED holds, hence the order. A game killed by a
    // signal fails here as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string& out = session.output();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\0'), 0);
    const std::string leave = withoutPadding(terminfoString("vt100", "sgr0")) +
                              withoutPadding(terminfoString("vt100", "clear")) +
                              terminfoString("vt100", "rmkx");
    // Sizes are unsigned: with a shorter output the subtraction below would wrap and substr would
    // throw, so the test has to stop here first.
    ASSERT_GE(out.size(), leave.size());
    EXPECT_EQ(out.substr(out.size() - leave.size()), leave);
}

// Their setaf takes an RGB value: the table's colours are the palette's own
// sixteen all the same, bright yellow on blue.
TEST(TerminalTypes, DirectColourTerminalsShowThePalettesColours) {
    for (const char* type : {"xterm-direct", "kitty-direct", "konsole-direct", "tmux-direct"}) {
        SCOPED_TRACE(type);
        // terminfoString is empty for an unknown terminal and for a missing capability alike;
        // either one ends the test before a session starts.
        ASSERT_FALSE(terminfoString(type, "setaf").empty()) << "no terminfo entry";
        TerminalSession session(forTerminal(type));
        reachTable(session);
        const auto label = session.coloursAt(1, 2);  // "QUARTERS"
        // Colours count in the terminal's order here, 4 for blue and 1 for red. In PC text
        // attributes these two are the other way round.
        EXPECT_EQ(label.ink, 11);
        EXPECT_EQ(label.background, 4);
        EXPECT_EQ(session.coloursAt(1, 19).background, 1);  // the bet, highlighted red
    }
}

TEST(TerminalTypes, NoTermSaysSo) {
    for (const bool set : {false, true}) {
        SCOPED_TRACE(set ? "TERM empty" : "TERM unset");
        Options options;
        if (set) {
            options.environment["TERM"] = "";
        } else {
            options.environment.erase("TERM");
            options.unset = {"TERM"};
        }
        const RefusedStart run = startRefused(options, "no-term");
        EXPECT_TRUE(run.exitedWithOne);
        EXPECT_EQ(run.terminalOutput, "");
        EXPECT_EQ(run.errorLines(), 1) << run.errors;
        EXPECT_NE(run.errors.find("TERM is not set"), std::string::npos) << run.errors;
    }
}

// NO_COLOR set to anything: the drawing a terminal without colours gets,
// cell for cell, bold and reverse alike. Set but empty, it is not set.
TEST(TerminalTypes, NoColourDrawsAsOnAMonochromeTerminal) {
    TerminalSession mono(forTerminal("xterm-mono"));
    reachTable(mono);
    Options options = forTerminal("xterm-256color");
    options.environment["NO_COLOR"] = "1";
    TerminalSession uncoloured(options);
    reachTable(uncoloured);
    EXPECT_EQ(uncoloured.screenText(), mono.screenText());
    int differ = 0;
    for (int r = 0; r < 25 && differ < 3; ++r) {
        for (int c = 0; c < 40 && differ < 3; ++c) {
            const auto want = mono.coloursAt(r, c);
            const auto got = uncoloured.coloursAt(r, c);
            if (got.ink != -1 || got.background != -1 || got.bold != want.bold ||
                got.reverse != want.reverse) {
                ++differ;
                ADD_FAILURE() << "row " << r << " column " << c << ": ink " << got.ink << " on "
                              << got.background << " bold " << got.bold << " reverse "
                              << got.reverse << "; xterm-mono has bold " << want.bold << " reverse "
                              << want.reverse;
            }
        }
    }

    options.environment["NO_COLOR"] = "";
    TerminalSession coloured(options);
    reachTable(coloured);
    EXPECT_EQ(coloured.coloursAt(1, 2).ink, 11);
}

// A locale of its own, made where the test runs: LOCPATH points the game
// at it. Empty where the locale sources are not installed.
std::string makeLocale(const std::string& charset) {
    const std::string folder =
        ::testing::TempDir() + "drawpoker-e2e-locales-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    const std::string name = "C." + charset;
    const std::string command =
        "localedef -i C -f " + charset + " '" + folder + "/" + name + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? folder : std::string();
}

// The coin signs in the locale's own character set where it has them:
// Latin-1 holds the quarter and the half, Latin-9 put other letters there.
TEST(TerminalTypes, CoinSignsAsTheLocalesCharacterSetHasThem) {
    struct Case {
        const char* charset;
        const char* royalQuarters;  // the royal flush's pay on five quarters
        const char* beyondAscii;    // every byte past ASCII the game sent, in order
    };
    for (const Case& c :
         {Case{"ISO-8859-1", "\xBCK$", "\xBC\xBD"}, Case{"ISO-8859-15", "qK$", ""}}) {
        SCOPED_TRACE(c.charset);
        const std::string folder = makeLocale(c.charset);
        if (folder.empty()) {
            GTEST_SKIP() << "no locale sources for " << c.charset << " (Debian's locales)";
        }
        Options options = forTerminal("xterm");
        options.environment["LOCPATH"] = folder;
        options.environment["LANG"] = std::string("C.") + c.charset;
        options.environment["LC_ALL"] = std::string("C.") + c.charset;
        TerminalSession session(options);
        reachTable(session);
        session.type("c");  // halves
        ASSERT_TRUE(session.waitForText("HALVES")) << session.screenText();
        const std::string& out = session.output();
        EXPECT_NE(out.find(c.royalQuarters), std::string::npos);
        std::string beyondAscii;
        for (char byte : out) {
            if (static_cast<unsigned char>(byte) >= 0x80 &&
                beyondAscii.find(byte) == std::string::npos) {
                beyondAscii += byte;
            }
        }
        EXPECT_EQ(beyondAscii, c.beyondAscii);
        std::filesystem::remove_all(folder);
    }
}

// A TERM far too long, or with control characters in it, is shown in the
// message as drawpoker-odds shows a bad word: 40 characters and "…", each
// control character as "?".
TEST(TerminalTypes, ABadTermIsCutInTheMessage) {
    struct Case {
        std::string term;
        std::string shown;
    };
    const Case cases[] = {
        {std::string(5000, 'x'), "'" + std::string(40, 'x') + "\u2026'"},
        {"vt\x1b]0;gone\x07\x9b"
         "100",
         "'vt?]0;gone??100'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Options options = forTerminal(c.term);
        const RefusedStart run = startRefused(options, "bad-term");
        EXPECT_TRUE(run.exitedWithOne);
        EXPECT_EQ(run.errorLines(), 1) << run.errors;
        EXPECT_NE(run.errors.find(c.shown), std::string::npos) << run.errors;
        EXPECT_LT(run.errors.size(), 120u) << run.errors;
    }
}

}  // namespace
