/*
 * Runs the terminal modes on a pseudo-terminal. The code under test works on the slave end, and
 * the test reads what it wrote from the master end, then compares the slave's settings with those
 * saved before capture().
 */
#include "screen/linux/terminal_modes.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

std::string readAll(int master) {
    std::string got;
    pollfd fd{master, POLLIN, 0};
    char buffer[4096];
    // The slave is still open, so a plain read would block once the data ran out; 50 ms of silence
    // counts as the end.
    while (poll(&fd, 1, 50) > 0) {
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

// However long the way back, all of it goes out, and the modes after it.
TEST(TerminalModes, TheWayBackGoesOutWhole) {
    int master = -1;
    int slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios before{};
    tcgetattr(slave, &before);
    terminal_modes::Sequences sequences;
    sequences.enter = "\x1b[?1049h";
    // The filler is longer than one read of the buffer above, and the last sequences follow it, so
    // output cut short would lose them and fail the comparison.
    sequences.leave = "\x1b[m" + std::string(5000, 'x') + "\x1b[?1l\x1b>\x1b[?1049l";
    terminal_modes::capture(slave, slave, sequences);
    terminal_modes::enterTerminal();
    EXPECT_TRUE(terminal_modes::inGame());
    terminal_modes::leaveTerminal();
    EXPECT_FALSE(terminal_modes::inGame());
    EXPECT_EQ(readAll(master), sequences.enter + sequences.leave);
    termios after{};
    tcgetattr(slave, &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(std::memcmp(after.c_cc, before.c_cc, sizeof after.c_cc), 0);
    close(slave);
    close(master);
}

}  // namespace
