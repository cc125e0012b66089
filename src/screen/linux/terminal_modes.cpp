#include "screen/linux/terminal_modes.hpp"

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace terminal_modes {
namespace {

constexpr std::size_t maxSequence = 1024;

struct Sequence {
    std::array<char, maxSequence> bytes{};
    std::size_t length = 0;
};

int inputFd_ = -1;
int outputFd_ = -1;
bool separateOutput_ = false;
termios originalInput_{};
termios originalOutput_{};
termios gameInput_{};
termios gameOutput_{};
Sequence enter_;
Sequence reassert_;
Sequence leave_;
std::atomic<bool> inGame_{false};

void store(Sequence& to, const std::string& from) {
    to.length = std::min(from.size(), maxSequence);
    std::memcpy(to.bytes.data(), from.data(), to.length);
}

bool sameTerminal(int a, int b) {
    struct stat sa {};
    struct stat sb {};
    return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_rdev == sb.st_rdev;
}

void setModes(int fd, const termios& modes) noexcept {
    while (tcsetattr(fd, TCSANOW, &modes) != 0 && errno == EINTR) {
    }
}

}  // namespace

bool writeAll(int fd, const char* bytes, std::size_t length) noexcept {
    while (length > 0) {
        const ssize_t n = write(fd, bytes, length);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

void capture(int inputFd, int outputFd, const Sequences& sequences) {
    inputFd_ = inputFd;
    outputFd_ = outputFd;
    separateOutput_ = !sameTerminal(inputFd, outputFd);
    tcgetattr(inputFd, &originalInput_);
    tcgetattr(outputFd, &originalOutput_);
    store(enter_, sequences.enter);
    store(reassert_, sequences.reassert);
    store(leave_, sequences.leave);

    gameInput_ = originalInput_;
    // Bytes as typed: no line editing, no echo, no CR/NL changes and no
    // XON/XOFF, but the interrupt, quit and suspend keys still signal.
    gameInput_.c_iflag &=
        ~static_cast<tcflag_t>(IGNBRK | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    gameInput_.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    gameInput_.c_lflag |= ISIG;
    gameInput_.c_cc[VMIN] = 1;
    gameInput_.c_cc[VTIME] = 0;
    // The presenter moves the cursor knowing every byte arrives as sent.
    gameOutput_ = separateOutput_ ? originalOutput_ : gameInput_;
    gameOutput_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    if (!separateOutput_) {
        gameInput_ = gameOutput_;
    }
}

void enterTerminal() {
    setModes(inputFd_, gameInput_);
    if (separateOutput_) {
        setModes(outputFd_, gameOutput_);
    }
    const Sequence& sequence = inGame_ ? reassert_ : enter_;
    writeAll(outputFd_, sequence.bytes.data(), sequence.length);
    inGame_ = true;
}

void leaveTerminal() noexcept {
    if (!inGame_.exchange(false)) {
        return;
    }
    writeAll(outputFd_, leave_.bytes.data(), leave_.length);
    setModes(inputFd_, originalInput_);
    if (separateOutput_) {
        setModes(outputFd_, originalOutput_);
    }
}

bool inGame() noexcept {
    return inGame_;
}

}  // namespace terminal_modes
