// Keys at the edges, through the real binary: what is typed while the
// window is too small, and a paste far longer than the game can take.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/terminal_session.hpp"

namespace {

TerminalSession::Options sized(int rows, int columns) {
    TerminalSession::Options options;
    options.rows = rows;
    options.columns = columns;
    return options;
}

void reachTable(TerminalSession& session) {
    ASSERT_TRUE(session.waitForText("drawpoker  -  video draw poker")) << session.screenText();
    session.type("\r");
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
}

void pause(TerminalSession& session, std::chrono::milliseconds length) {
    session.waitUntil([] { return false; }, length);
}

TEST(KeysInTerminal, EscTypedWhileTooSmallIsEscWhenTheWindowGrows) {
    // Esc and then Y, each on its own, while the notice shows: once the
    // table is back they are the quit prompt and its answer, not Alt+Y.
    TerminalSession session(sized(25, 40));
    reachTable(session);
    session.resize(20, 40);
    ASSERT_TRUE(session.waitForText("40 x 24")) << session.screenText();
    session.type("\x1b");
    pause(session, std::chrono::milliseconds(200));
    session.type("y");
    pause(session, std::chrono::milliseconds(200));
    session.resize(25, 40);
    int status = 0;
    ASSERT_TRUE(session.waitForExit(status)) << session.screenText();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(KeysInTerminal, AKeyAfterALongPasteIsTakenSoon) {
    // Wrong keys while the cards are held: each would buzz for a tick. Of a
    // paste only the last few stay, so the Enter typed after it draws.
    TerminalSession session(sized(25, 40));
    reachTable(session);
    session.type("\r");  // deal
    ASSERT_TRUE(session.waitForText("HOLD")) << session.screenText();
    ASSERT_TRUE(session.paste(std::string(200'000, 'x'))) << session.screenText();
    session.type("\r");  // draw
    EXPECT_TRUE(session.waitForText("ANY KEY TO PLAY AGAIN")) << session.screenText();
}

// A 300-baud line: each byte of a key a byte-time (33 ms) after the one
// before. F10, F4 and F1 are still those keys, not Esc (the quit prompt)
// and letters that would answer it and turn the sound off.
TEST(KeysInTerminal, FunctionKeysKeepWholeOnA300BaudLine) {
    TerminalSession::Options options = sized(25, 40);
    options.speed = B300;
    TerminalSession session(options);
    reachTable(session);
    const auto typeAtLineSpeed = [&](const std::string& bytes) {
        for (char byte : bytes) {
            session.type(std::string(1, byte));
            pause(session, std::chrono::milliseconds(33));
        }
    };
    const auto neverAsked = [&] {
        EXPECT_EQ(session.output().find("QUIT?"), std::string::npos) << session.screenText();
        EXPECT_EQ(session.output().find("SOUND OFF"), std::string::npos) << session.screenText();
    };

    typeAtLineSpeed(terminfoString("xterm-256color", "kf10"));
    EXPECT_TRUE(session.waitForText("drawpoker  -  video draw poker")) << session.screenText();
    session.type("x");
    ASSERT_TRUE(session.waitUntil([&] {
        return session.screenText().find("video draw poker") == std::string::npos;
    })) << session.screenText();
    typeAtLineSpeed(terminfoString("xterm-256color", "kf4"));
    EXPECT_TRUE(session.waitForText("6-4321 SAME SUIT")) << session.screenText();
    typeAtLineSpeed(terminfoString("xterm-256color", "kf1"));
    EXPECT_TRUE(session.waitUntil([&] { return session.coloursAt(1, 2).background == 1; }))
        << "not the red table";
    neverAsked();
}

// Set by hand, the wait is the player's: under 300 ms, Esc and Y typed
// 100 ms apart are Alt+Y, never the quit prompt and its answer. A setting
// that is no such wait keeps the game from starting, and says why.
TEST(KeysInTerminal, TheEscapeDelaySetByHand) {
    TerminalSession::Options options = sized(25, 40);
    options.environment["DRAWPOKER_ESCDELAY"] = "300";
    TerminalSession session(options);
    reachTable(session);
    session.type("\x1b");
    pause(session, std::chrono::milliseconds(100));
    session.type("y");
    pause(session, std::chrono::milliseconds(400));
    EXPECT_EQ(session.output().find("QUIT?"), std::string::npos) << session.screenText();
    session.type("\x1b");
    EXPECT_TRUE(session.waitForText("QUIT?")) << session.screenText();

    options.environment["DRAWPOKER_ESCDELAY"] = "100ms";
    const RefusedStart refused = startRefused(options, "escdelay");
    EXPECT_TRUE(refused.exitedWithOne);
    EXPECT_EQ(refused.terminalOutput, "");
    EXPECT_EQ(refused.errorLines(), 1) << refused.errors;
    EXPECT_NE(refused.errors.find("DRAWPOKER_ESCDELAY is '100ms'"), std::string::npos)
        << refused.errors;
}

}  // namespace
