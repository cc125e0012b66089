// Keys at the edges, through the real binary: what is typed while the
// window is too small, and a paste far longer than the game can take.
#include <gtest/gtest.h>
#include <sys/wait.h>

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

}  // namespace
