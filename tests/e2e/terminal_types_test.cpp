#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "e2e/terminal_session.hpp"

namespace {

using Options = TerminalSession::Options;

Options forTerminal(const std::string& type) {
    Options options;
    options.environment["TERM"] = type;
    return options;
}

void reachTable(TerminalSession& session) {
    ASSERT_TRUE(session.waitForText("drawpoker  -  video draw poker")) << session.screenText();
    session.type("\r");
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
}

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
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string& out = session.output();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\0'), 0);
    const std::string leave = withoutPadding(terminfoString("vt100", "sgr0")) +
                              withoutPadding(terminfoString("vt100", "clear")) +
                              terminfoString("vt100", "rmkx");
    ASSERT_GE(out.size(), leave.size());
    EXPECT_EQ(out.substr(out.size() - leave.size()), leave);
}

}  // namespace
