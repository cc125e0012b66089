#include "screen/linux/terminal_modes.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace terminal_modes {
namespace {

int inputFd_ = -1;
int outputFd_ = -1;
// The same terminal opened once more, non-blocking, for the way out from a
// handler: a terminal that has stopped reading must not hold the game up.
// An opening of its own, so that the shell's never turns non-blocking.
int atOnceFd_ = -1;
bool separateOutput_ = false;
termios originalInput_{};
termios originalOutput_{};
termios gameInput_{};
termios gameOutput_{};
// Set once before the game enters and never changed afterwards, so a
// handler may read them.
std::string enter_;
std::string reassert_;
std::string leave_;
std::atomic<bool> inGame_{false};

int openAtOnce(int fd) {
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    int opened = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        const char* name = ttyname(fd);
        opened = name != nullptr ? open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
    }
    return opened;
}

void writeSome(int fd, const std::string& bytes) noexcept {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, at, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
}

// What the terminal takes now; the rest is dropped.
void writeWithoutWaiting(const std::string& bytes) noexcept {
    if (atOnceFd_ >= 0) {
        writeSome(atOnceFd_, bytes);
        return;
    }
    // The terminal could not be opened again (another user's, after su):
    // the shell's own opening, non-blocking only while the handler writes,
    // with every other signal held off meanwhile.
    const int flags = fcntl(outputFd_, F_GETFL);
    if (flags < 0 || fcntl(outputFd_, F_SETFL, flags | O_NONBLOCK) < 0) {
        return;
    }
    writeSome(outputFd_, bytes);
    fcntl(outputFd_, F_SETFL, flags);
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

void restoreModes() noexcept {
    setModes(inputFd_, originalInput_);
    if (separateOutput_) {
        setModes(outputFd_, originalOutput_);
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
            // Another program left the terminal non-blocking (the flag is
            // the open terminal's, shared with every process on it, so it
            // stays as it is): wait for room as a blocking write would.
            if (errno == EAGAIN) {
                pollfd room{fd, POLLOUT, 0};
                if (poll(&room, 1, -1) < 0 && errno != EINTR) {
                    return false;
                }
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
    enter_ = sequences.enter;
    reassert_ = sequences.reassert;
    leave_ = sequences.leave;
    if (atOnceFd_ >= 0) {
        close(atOnceFd_);
    }
    atOnceFd_ = openAtOnce(outputFd);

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
    const std::string& sequence = inGame_ ? reassert_ : enter_;
    writeAll(outputFd_, sequence.data(), sequence.size());
    inGame_ = true;
}

void leaveTerminal() noexcept {
    if (!inGame_.exchange(false)) {
        return;
    }
    writeAll(outputFd_, leave_.data(), leave_.size());
    restoreModes();
}

void leaveTerminalAtOnce() noexcept {
    if (!inGame_.exchange(false)) {
        return;
    }
    writeWithoutWaiting(leave_);
    restoreModes();
}

bool inGame() noexcept {
    return inGame_;
}

}  // namespace terminal_modes
