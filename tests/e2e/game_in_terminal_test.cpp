/*
 * Runs the game in a pseudo-terminal, types keys, sends signals and resizes the window, then
 * checks the screen, the terminal modes, the raw output and how the process ended. Most tests
 * build options, start a session, let reachTable get past the help screen, and wait for a text
 * before typing the next key, since the game draws in its own time. Tests of the way out record
 * the starting modes first and compare them at the end, mostly through expectHandedBack. The last
 * two tests give the game no terminal and look only at its exit status and its two output streams.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "e2e/terminal_session.hpp"

namespace {

using Options = TerminalSession::Options;

const std::string helpTitle = "drawpoker  -  video draw poker";
const std::string tableLabel = "QUARTERS BET";
const std::string enter = "\r";
const std::string esc = "\x1b";

// xterm-256color's palette, in ANSI order: where the game's colours land.
constexpr int ansiRed = 1;
constexpr int ansiBlue = 4;
// The bright colours are the plain ones plus 8: yellow 3 becomes 11, white 7 becomes 15.
constexpr int ansiBrightYellow = 11;
constexpr int ansiBrightWhite = 15;

// Rows come first here and in resize, while the game's own notice puts columns first. Tests that
// need more set the other options on the returned copy before starting the session.
Options sized(int rows, int columns) {
    Options options;
    options.rows = rows;
    options.columns = columns;
    return options;
}

// Compares field by field, so that padding in the structure cannot make equal modes look
// different. The line speeds are not compared.
bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The terminal as the shell had it: modes, main screen, cursor shown, and
// the last bytes undoing the alternate screen and the hidden cursor.
void expectHandedBack(const TerminalSession& session, const termios& before) {
    // The EXPECT checks carry on after a failure, so one run reports everything that was left
    // undone.
    EXPECT_TRUE(sameModes(session.modes(), before)) << "terminal modes not restored";
    EXPECT_FALSE(session.alternateScreen());
    EXPECT_TRUE(session.cursorVisible());
    const std::string rmcup = terminfoString("xterm-256color", "rmcup");
    const std::string cnorm = terminfoString("xterm-256color", "cnorm");
    const std::string rmkx = terminfoString("xterm-256color", "rmkx");
    // An empty string would be found at the very end of the output, and the checks below would
    // pass without proving anything.
    ASSERT_FALSE(rmcup.empty());
    const std::string& out = session.output();
    const std::size_t leftAt = out.rfind(rmcup);
    ASSERT_NE(leftAt, std::string::npos) << "no rmcup";
    // The last rmcup must also be the last thing written: with 500 bytes of output and an rmcup of
    // 8, it has to start at 492. Anything after it would land on the shell's screen.
    EXPECT_EQ(leftAt + rmcup.size(), out.size()) << "bytes after rmcup";
    EXPECT_NE(out.rfind(cnorm), std::string::npos);
    EXPECT_NE(out.rfind(rmkx), std::string::npos);
    // The cursor may be hidden and shown many times during play, so only the last of each counts:
    // the final show must come after the final hide.
    EXPECT_LT(out.rfind(terminfoString("xterm-256color", "civis")), out.rfind(cnorm));
}

// Starts a game and leaves the help screen for the table.
void reachTable(TerminalSession& session) {
    // A failed ASSERT in a helper leaves only the helper. The calling test goes on, so a game that
    // never reached the table shows further failures after this one.
    ASSERT_TRUE(session.waitForText(helpTitle)) << session.screenText();
    session.type(enter);
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
}

TEST(GameInTerminal, HelpScreenThenTableCentredWithTheirColours) {
    TerminalSession session(sized(30, 80));
    ASSERT_TRUE(session.waitForText(helpTitle)) << session.screenText();
    EXPECT_TRUE(session.alternateScreen());
    EXPECT_FALSE(session.cursorVisible());
    // 40 x 25 in 80 x 30: columns 20..59, rows 2..26.
    EXPECT_EQ(session.row(2).substr(0, 20), std::string(20, ' '));
    // substr counts bytes, not columns. The 20 spaces before the corner are one byte each, so byte
    // 20 is column 20, and the corner itself takes three bytes in UTF-8.
    EXPECT_EQ(session.row(2).substr(20, 3), "┌");
    EXPECT_EQ(session.row(24).substr(20, 3), "└");  // the help box ends on row 23
    EXPECT_EQ(session.row(1), std::string(80, ' '));
    // Colours are asked for by screen position, margins included: row 3, column 24 is row 1,
    // column 4 of the grid.
    const auto help = session.coloursAt(3, 24);
    EXPECT_EQ(help.ink, ansiBrightYellow);
    EXPECT_EQ(help.background, ansiBlue);

    session.type(enter);
    ASSERT_TRUE(session.waitForText(tableLabel)) << session.screenText();
    // The label alone does not show that the whole table is drawn, so the prompt is awaited too
    // before fixed cells are read.
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
    EXPECT_NE(session.row(5).find("│ ROYAL FLUSH"), std::string::npos) << session.row(5);
    EXPECT_NE(session.row(5).find("¼K$"), std::string::npos) << session.row(5);
    const auto label = session.coloursAt(3, 22);  // "QUARTERS"
    EXPECT_EQ(label.ink, ansiBrightYellow);
    EXPECT_EQ(label.background, ansiBlue);
    const auto oneCoin = session.coloursAt(3, 39);  // the bet column, highlighted
    EXPECT_EQ(oneCoin.background, ansiRed);
    const auto purse = session.screenText().find("$9.75");
    EXPECT_NE(purse, std::string::npos) << session.screenText();
}

TEST(GameInTerminal, OneHandPlayedWithKeys) {
    TerminalSession session(sized(25, 40));
    reachTable(session);
    session.type(enter);  // deal
    ASSERT_TRUE(session.waitForText("HOLD")) << session.screenText();
    // The faces are up: suits on light grey.
    ASSERT_TRUE(session.waitUntil([&] {
        // The deal is not fixed, so one suit of any kind is enough.
        const std::string text = session.screenText();
        return text.find("♥") != std::string::npos || text.find("♦") != std::string::npos ||
               text.find("♣") != std::string::npos || text.find("♠") != std::string::npos;
    })) << session.screenText();
    session.type(enter);  // draw
    ASSERT_TRUE(session.waitForText("ANY KEY TO PLAY AGAIN", std::chrono::seconds(15)))
        << session.screenText();
    session.type("x");
    // Both conditions are tested on the same look at the screen, since the old prompt can vanish
    // before the new row is drawn.
    ASSERT_TRUE(session.waitUntil([&] {
        return session.screenText().find("ANY KEY TO PLAY AGAIN") == std::string::npos &&
               session.row(19).find(" 2 ") != std::string::npos;
    })) << session.screenText();
}

TEST(GameInTerminal, FunctionKeyTenShowsHelpUntilTheNextKey) {
    TerminalSession session(sized(25, 40));
    reachTable(session);
    // The key's bytes come from terminfo for the terminal type the session is tested as, not from
    // a string written out here.
    session.type(terminfoString("xterm-256color", "kf10"));
    ASSERT_TRUE(session.waitForText(helpTitle)) << session.screenText();
    // The key that brings the table back counts as well: one that does nothing.
    session.type("x");
    ASSERT_TRUE(session.waitUntil([&] {
        const std::string text = session.screenText();
        return text.find(helpTitle) == std::string::npos &&
               text.find(tableLabel) != std::string::npos;
    })) << session.screenText();
}

TEST(GameInTerminal, TwentyFourRowsLeaveOutTheBottomBorder) {
    TerminalSession session(sized(24, 40));
    reachTable(session);
    // With no margin at this size, the top border is on row 0 and the prompt on row 23, the last
    // one. The one row short of 25 is taken from the bottom border.
    EXPECT_EQ(session.row(0).substr(0, 3), "┌");
    EXPECT_NE(session.row(23).find("C=Change Coin"), std::string::npos) << session.screenText();
    EXPECT_EQ(session.screenText().find("└"), std::string::npos) << session.screenText();
}

TEST(GameInTerminal, TooSmallWaitsWithKeysHeldUntilResized) {
    TerminalSession session(sized(10, 30));
    // The notice gives the size needed, columns first. The next wait looks for the present size
    // instead: resize(12, 36) has to show as 36 x 12.
    ASSERT_TRUE(session.waitForText("40 x 24")) << session.screenText();
    session.type(enter);  // typed while too small: kept for later
    session.resize(12, 36);
    ASSERT_TRUE(session.waitForText("36 x 12")) << session.screenText();
    EXPECT_EQ(session.screenText().find(helpTitle), std::string::npos);
    session.resize(24, 40);
    // No key is typed after the resize, so only the Enter held since the notice can have taken the
    // game past the help screen.
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
    EXPECT_EQ(session.screenText().find("40 x 24"), std::string::npos);

    // And smaller again during play: the notice, then the table back.
    session.resize(20, 40);
    ASSERT_TRUE(session.waitForText("40 x 24")) << session.screenText();
    session.resize(26, 50);
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
    // Centred again for the new width: (50 - 40) / 2 leaves 5 columns on the left, and the single
    // spare row leaves none above.
    EXPECT_EQ(session.row(0).substr(5, 3), "┌") << session.screenText();
}

TEST(GameInTerminal, EscThenYesHandsTheTerminalBack) {
    TerminalSession session(sized(25, 40));
    const termios before = session.startModes();
    reachTable(session);
    // If play did not change the modes, finding them unchanged at the end would say nothing.
    EXPECT_FALSE(sameModes(session.modes(), before));
    session.type(esc);
    ASSERT_TRUE(session.waitForText("QUIT?")) << session.screenText();
    session.type("y");
    int status = 0;
    ASSERT_TRUE(session.waitForExit(status));
    // The exit code has a meaning only if the process exited by itself, so this is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    expectHandedBack(session, before);
}

TEST(GameInTerminal, AltAndALetterNeverQuits) {
    // Alt+y as VTE and the Linux console send it: Esc and "y" at once.
    TerminalSession session(sized(25, 40));
    reachTable(session);
    session.type(esc + "y");
    // The prompt going away shows that the keys were taken. Without this wait, the check for no
    // quit prompt could pass before the game had read anything.
    ASSERT_TRUE(session.waitUntil([&] {
        return session.screenText().find("C=Change Coin") == std::string::npos;
    })) << session.screenText();
    EXPECT_EQ(session.screenText().find("QUIT?"), std::string::npos) << session.screenText();

    session.type(esc);
    ASSERT_TRUE(session.waitForText("QUIT?")) << session.screenText();
    session.type(esc + "Y");  // declines
    ASSERT_TRUE(session.waitUntil([&] {
        return session.screenText().find("QUIT?") == std::string::npos;
    })) << session.screenText();
    // A last key with a visible effect shows that the game is still running and still takes input.
    session.type("s");
    ASSERT_TRUE(session.waitForText("SOUND OFF")) << session.screenText();
}

TEST(GameInTerminal, EndingAndFatalSignalsHandTheTerminalBack) {
    // Every signal whose default action ends the program.
    for (int number :
         {SIGTERM, SIGINT,  SIGHUP,  SIGQUIT,   SIGSEGV,  SIGABRT,      SIGPIPE, SIGALRM,   SIGUSR1,
          SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,  SIGIO,        SIGPWR,  SIGSTKFLT, SIGSYS,
          SIGTRAP, SIGBUS,  SIGFPE,  SIGILL,    SIGRTMIN, SIGRTMIN + 1, SIGRTMAX}) {
        // The same checks run for each signal, so the trace tells which one failed.
        SCOPED_TRACE(strsignal(number));
        // Each signal ends its game, so each needs a fresh session.
        TerminalSession session(sized(25, 40));
        const termios before = session.startModes();
        reachTable(session);
        session.signal(number);
        int status = 0;
        ASSERT_TRUE(session.waitForExit(status));
        // The game must die of the signal itself. Cleaning up and then exiting with a code would
        // hide the cause from the parent process and fails here.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), number);
        expectHandedBack(session, before);
    }
}

TEST(GameInTerminal, EndingNeverWaitsForATerminalThatStoppedReading) {
    for (int number : {SIGTERM, SIGHUP, SIGSEGV}) {
        SCOPED_TRACE(strsignal(number));
        TerminalSession session(sized(25, 40));
        const termios before = session.startModes();
        reachTable(session);
        session.holdOutput(true);
        session.type("s");  // the sound notice: a write that waits, like the way out
        session.signal(number);
        int status = 0;
        // The result is kept and the output released before the assert, because a failed assert
        // would leave the test with the output still held.
        const bool ended = session.waitForExit(status, std::chrono::seconds(5));
        session.holdOutput(false);
        ASSERT_TRUE(ended) << "still waiting for the terminal";
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), number);
        // Only the modes are compared, not the closing bytes: a terminal that is not reading may
        // never have received them.
        EXPECT_TRUE(sameModes(session.modes(), before)) << "terminal modes not restored";
    }
}

TEST(GameInTerminal, InterruptKeyEndsTheGame) {
    TerminalSession session(sized(25, 40));
    const termios before = session.startModes();
    reachTable(session);
    // Ctrl+C. The parent has to see a death by SIGINT, as if the signal had been sent directly.
    session.type("\x03");
    int status = 0;
    ASSERT_TRUE(session.waitForExit(status));
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    expectHandedBack(session, before);
}

TEST(GameInTerminal, SuspendHandsBackAndContinueRedraws) {
    TerminalSession session(sized(25, 40));
    const termios before = session.startModes();
    reachTable(session);
    // Kept so that the modes after the continue can be compared with those of play, not just with
    // the shell's.
    const termios playing = session.modes();
    session.signal(SIGTSTP);
    ASSERT_TRUE(session.waitForStop());
    // The stop can be reported before the session has read the game's last bytes. The result is
    // not needed here, as expectHandedBack checks the same condition.
    session.waitUntil([&] { return !session.alternateScreen(); });
    expectHandedBack(session, before);

    session.signal(SIGCONT);
    ASSERT_TRUE(session.waitUntil([&] { return session.alternateScreen(); }));
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
    EXPECT_TRUE(sameModes(session.modes(), playing));
    EXPECT_FALSE(session.cursorVisible());

    // The suspend key works the same way, and the game still plays.
    session.type("\x1a");
    ASSERT_TRUE(session.waitForStop());
    session.signal(SIGCONT);
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
    session.type(esc);
    ASSERT_TRUE(session.waitForText("QUIT?")) << session.screenText();
    session.type("y");
    int status = 0;
    ASSERT_TRUE(session.waitForExit(status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Compared with the modes from before the first start, so two suspends in between must not
    // have shifted what gets restored.
    expectHandedBack(session, before);
}

TEST(GameInTerminal, LostTerminalEndsTheGame) {
    Options options = sized(25, 40);
    options.ignoreHangUp = true;  // so that the closed input itself is seen
    TerminalSession session(options);
    reachTable(session);
    session.closeTerminal();
    int status = 0;
    ASSERT_TRUE(session.waitForExit(status));
    ASSERT_TRUE(WIFEXITED(status));
    // An exit with 1, not a death by SIGHUP. With the terminal closed there is no screen or mode
    // left to compare.
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

// Another program left the terminal non-blocking: the flag belongs to the
// open terminal, shared by every process on it. The terminal stops reading
// for a while and the window is resized again and again meanwhile, far more
// than its buffer holds: the game waits for it as on a blocking terminal,
// plays on, and leaves the flag as it found it.
TEST(GameInTerminal, WaitsForANonBlockingTerminalThatStalls) {
    Options options = sized(25, 40);
    options.nonBlocking = true;
    // The process id in the name keeps test runs going on side by side out of each other's file.
    options.errorPath =
        ::testing::TempDir() + "drawpoker-e2e-stall-errors-" + std::to_string(getpid()) + ".txt";
    TerminalSession session(options);
    const int flagsBefore = session.fileFlags();
    // Makes sure the flag really is set at the start; otherwise the test would pass on an ordinary
    // blocking terminal.
    ASSERT_NE(flagsBefore & O_NONBLOCK, 0);
    reachTable(session);
    session.stopReading(true);
    for (int i = 0; i < 100; ++i) {
        // Even rounds give 30 x 90 and odd ones 25 x 40, so every resize is a real change. The
        // last round, 99, is odd and leaves the window at its starting size.
        const bool wide = i % 2 == 0;
        session.resize(wide ? 30 : 25, wide ? 90 : 40);
        // A condition that is never true turns the wait into a plain pause: 100 rounds of 30 ms
        // keep the terminal stalled for about three seconds.
        session.waitUntil([] { return false; }, std::chrono::milliseconds(30));
    }
    session.stopReading(false);
    // If the game gave up during the stall, its own error text says more than the screen does.
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << readFile(options.errorPath);
    session.type(esc);
    ASSERT_TRUE(session.waitForText("QUIT?")) << session.screenText();
    session.type("y");
    int status = 0;
    ASSERT_TRUE(session.waitForExit(status));
    ASSERT_TRUE(WIFEXITED(status)) << session.screenText();
    EXPECT_EQ(WEXITSTATUS(status), 0) << session.screenText();
    EXPECT_EQ(session.fileFlags(), flagsBefore);
    EXPECT_EQ(readFile(options.errorPath), "");
}

TEST(GameInTerminal, TerminalThatCannotPlaceTheCursorIsRefused) {
    // Two ways to the same refusal: dumb is a known type with no cursor addressing, the other name
    // has no description at all.
    for (const char* type : {"dumb", "no-such-terminal-type"}) {
        SCOPED_TRACE(type);
        Options options = sized(25, 40);
        options.environment["TERM"] = type;
        const RefusedStart run = startRefused(options, "cursor");
        EXPECT_TRUE(run.exitedWithOne);
        EXPECT_EQ(run.terminalOutput, "");  // nothing at all on the terminal
        EXPECT_EQ(run.errorLines(), 1) << run.errors;
        EXPECT_NE(run.errors.find(type), std::string::npos) << run.errors;
    }
}

TEST(GameWithoutTerminal, RefusesWithOneLine) {
    const PlainRun run = runWithoutTerminal({});
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_EQ(run.out, "");
    // Counting newlines checks that the message is a single line and that the line is ended.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("terminal"), std::string::npos) << run.err;
}

TEST(GameWithoutTerminal, HelpVersionAndBadArguments) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        bool toStandardOutput;
        // Only a part of the expected text, so the version number and the rest of the usage can
        // change without touching the table.
        const char* says;
    };
    // None of these runs has a terminal, yet help and version succeed, so arguments are handled
    // before a terminal is asked for. Help also wins over a stray word after it. Bad arguments
    // exit with 2, unlike the 1 for a missing terminal.
    const Case cases[] = {
        {{"--help"}, 0, true, "usage: drawpoker"},
        {{"-V"}, 0, true, "drawpoker "},
        {{"--ascii", "--help", "now"}, 0, true, "usage: drawpoker"},
        {{"--lowball"}, 2, false, "drawpoker: unknown option '--lowball'"},
        {{"--coach", "--coach"}, 2, false, "'--coach' is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const PlainRun run = runWithoutTerminal(c.arguments);
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), c.exitCode);
        // Each case names one stream for its message; the other has to stay empty.
        const std::string& said = c.toStandardOutput ? run.out : run.err;
        const std::string& quiet = c.toStandardOutput ? run.err : run.out;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(quiet, "");
    }
}

}  // namespace
