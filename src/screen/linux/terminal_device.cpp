#include "screen/linux/terminal_device.hpp"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "screen/linux/audio/tone_output.hpp"
#include "screen/linux/escape_wait.hpp"
#include "screen/linux/key_decoder.hpp"
#include "screen/linux/presenter.hpp"
#include "screen/linux/signals.hpp"
#include "screen/linux/terminal_modes.hpp"
#include "screen/linux/terminfo.hpp"
#include "text/safe_word.hpp"

namespace {

std::string localeCharset() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr ? codeset : "";
}

}  // namespace

bool utf8Locale() {
    const std::string codeset = localeCharset();
    return codeset == "UTF-8" || codeset == "utf8";
}

namespace {

constexpr int inputFd = STDIN_FILENO;
constexpr int outputFd = STDOUT_FILENO;

// What the table is drawn with: with NO_COLOR set to anything but nothing
// (no-color.org), no colours.
terminfo::Capabilities drawingCapabilities() {
    const char* noColour = std::getenv("NO_COLOR");
    const bool coloured = noColour == nullptr || *noColour == '\0';
    return coloured ? terminfo::capabilities() : terminfo::withoutColours(terminfo::capabilities());
}

// In, reasserted and out: what the terminal's own terminfo entry says.
terminal_modes::Sequences terminalSequences() {
    const std::string smcup = terminfo::output("smcup");
    const std::string rmcup = terminfo::output("rmcup");
    terminal_modes::Sequences sequences;
    sequences.reassert = terminfo::output("smkx") + terminfo::output("civis");
    sequences.enter = smcup + sequences.reassert;
    // Without an alternate screen the table would stay behind: clear it in
    // the terminal's own colours.
    sequences.leave = terminfo::output("op") + terminfo::output("sgr0") +
                      (rmcup.empty() ? terminfo::output("clear") : std::string()) +
                      terminfo::output("rmkx") + terminfo::output("cnorm") + rmcup;
    return sequences;
}

// How long a lone Esc waits for the rest of a key: DRAWPOKER_ESCDELAY when
// set, otherwise as the line's speed needs. Throws TerminalUnavailable for
// a setting it cannot use.
Instant escapeWait() {
    const char* setting = std::getenv("DRAWPOKER_ESCDELAY");
    if (setting != nullptr && *setting != '\0') {
        if (const std::optional<Instant> wait = escapeDelaySetting(setting)) {
            return *wait;
        }
        throw TerminalUnavailable("drawpoker: DRAWPOKER_ESCDELAY is '" + safeWord(setting) +
                                  "'; it takes a whole number of milliseconds from 0 to " +
                                  std::to_string(escapeDelayMostMs));
    }
    termios line{};
    if (tcgetattr(inputFd, &line) != 0) {
        return KeyDecoder::escTimeout;
    }
    // An input speed of 0 means the same as the output's.
    const speed_t speed = cfgetispeed(&line);
    return escapeWaitAtSpeed(speed != B0 ? speed : cfgetospeed(&line));
}

class TerminalDevice : public Device {
  public:
    TerminalDevice(bool ascii, Instant escWait);
    ~TerminalDevice() override;

    void present(const PageBytes& page) override;
    // Kept for the present() that always follows, so both go out in one write.
    void showCoachPanel(const std::vector<std::string>& lines) override {
        presenter_.showCoachPanel(lines);
    }
    std::string readKey() override;
    Instant now() override;
    void sleepUntil(Instant when, SleepReason why) override;
    ClockReading timeOfDay() override;
    void sound(int hz, int units) override;
    void silence() override;
    void restore() override;

  private:
    void handBack();
    void handleSignals();
    void fitToTerminal();
    void redraw();
    void send(const std::string& bytes);
    // Sleeps in poll() on the wake-up pipe and, when asked, the keyboard,
    // until one of them stirs or the deadline (nullopt: none) passes.
    // Returns true when the keyboard has bytes.
    bool waitFor(bool keyboard, std::optional<Instant> deadline);
    bool readInput();
    // Reads what the keyboard sends while the table waits for a bigger
    // window, until something stirs.
    void waitForKeys();
    [[noreturn]] void lost(const char* why);

    Presenter presenter_;
    KeyDecoder decoder_;
    std::unique_ptr<ToneOutput> tones_;
    PageBytes last_{};
    bool restored_ = false;
};

TerminalDevice::TerminalDevice(bool ascii, Instant escWait)
    : presenter_(drawingCapabilities(), !ascii && utf8Locale(), !ascii,
                 ascii ? std::string() : localeCharset()),
      decoder_(escWait) {
    terminal_modes::capture(inputFd, outputFd, terminalSequences());
    decoder_.addFunctionKeys([](const std::string& name) { return terminfo::text(name.c_str()); });
    // Opens in the background: the table does not wait for the sound device.
    tones_ = openToneOutput(outputFd);
    terminal_modes::enterTerminal();
    fitToTerminal();
    last_.fill(0);
    for (std::size_t at = 1; at < last_.size(); at += 2) {
        last_[at] = 7;
    }
}

TerminalDevice::~TerminalDevice() {
    handBack();
}

void TerminalDevice::present(const PageBytes& page) {
    if (restored_) {
        return;
    }
    handleSignals();
    last_ = page;
    redraw();
    // Too small to show the table: the game stands still until the window
    // is made big enough. Keys are still read as they come, so that an Esc
    // and the key after it keep their timing.
    while (!presenter_.fits()) {
        waitForKeys();
    }
}

std::string TerminalDevice::readKey() {
    for (;;) {
        if (restored_) {
            return {};
        }
        handleSignals();
        if (!presenter_.fits()) {
            waitForKeys();
            continue;
        }
        if (std::optional<std::string> key = decoder_.next(now())) {
            return *key;
        }
        if (waitFor(true, decoder_.deadline())) {
            readInput();
        }
    }
}

Instant TerminalDevice::now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<Instant>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void TerminalDevice::sleepUntil(Instant when, SleepReason /*why*/) {
    for (;;) {
        handleSignals();
        if (now() >= when) {
            return;
        }
        // Keys typed meanwhile are read as they come: when they arrived is
        // what tells Esc and then a key from Alt and that key.
        if (waitFor(!restored_ && presenter_.fits(), when)) {
            readInput();
        }
    }
}

ClockReading TerminalDevice::timeOfDay() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 10'000'000)};
}

void TerminalDevice::sound(int hz, int units) {
    tones_->start(hz, units);
}

void TerminalDevice::silence() {
    tones_->stop();
}

void TerminalDevice::restore() {
    handBack();
}

void TerminalDevice::handBack() {
    if (restored_) {
        return;
    }
    restored_ = true;
    tones_->stop();
    terminal_modes::leaveTerminal();
}

void TerminalDevice::handleSignals() {
    const signals::Pending pending = signals::take();
    if (pending.suspend) {
        terminal_modes::leaveTerminal();
        signals::suspendNow();
        signals::take();  // the continue and any resize: all redone below
    }
    if (pending.suspend || pending.resumed) {
        terminal_modes::enterTerminal();
        presenter_.repaintAll();
    }
    if (pending.suspend || pending.resumed || pending.resized) {
        fitToTerminal();
        redraw();
    }
}

void TerminalDevice::fitToTerminal() {
    winsize size{};
    int lines = 0;
    int columns = 0;
    if (ioctl(outputFd, TIOCGWINSZ, &size) == 0) {
        lines = size.ws_row;
        columns = size.ws_col;
    }
    if (lines <= 0 || columns <= 0) {
        lines = terminfo::number("lines") > 0 ? terminfo::number("lines") : 24;
        columns = terminfo::number("cols") > 0 ? terminfo::number("cols") : 80;
    }
    presenter_.resize(lines, columns);
}

void TerminalDevice::redraw() {
    presenter_.draw(last_);
    send(presenter_.takeOutput());
}

void TerminalDevice::send(const std::string& bytes) {
    if (!bytes.empty() && !terminal_modes::writeAll(outputFd, bytes.data(), bytes.size())) {
        lost("cannot write to the terminal");
    }
}

bool TerminalDevice::waitFor(bool keyboard, std::optional<Instant> deadline) {
    pollfd fds[2] = {{signals::wakeFd(), POLLIN, 0}, {inputFd, POLLIN, 0}};
    timespec timeout{};
    timespec* limit = nullptr;
    if (deadline) {
        const Instant left = std::max<Instant>(*deadline - now(), 0);
        timeout.tv_sec = static_cast<time_t>(left / 1'000'000'000);
        timeout.tv_nsec = static_cast<long>(left % 1'000'000'000);
        limit = &timeout;
    }
    const int ready = ppoll(fds, keyboard ? 2 : 1, limit, nullptr);
    if (ready < 0 && errno != EINTR) {
        lost("cannot wait for the terminal");
    }
    return ready > 0 && keyboard && fds[1].revents != 0;
}

void TerminalDevice::waitForKeys() {
    if (waitFor(!restored_, std::nullopt)) {
        readInput();
    }
    handleSignals();
}

bool TerminalDevice::readInput() {
    char buffer[4096];
    const ssize_t n = read(inputFd, buffer, sizeof buffer);
    if (n > 0) {
        decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), now());
        return true;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
        return false;
    }
    lost(n == 0 ? "the terminal closed" : "cannot read from the terminal");
}

void TerminalDevice::lost(const char* why) {
    restore();
    throw TerminalLost(std::string("drawpoker: ") + why);
}

}  // namespace

std::unique_ptr<Device> openTerminalDevice(bool ascii) {
    terminfo::checkTerminal(inputFd, outputFd);
    const Instant escWait = escapeWait();
    signals::install();
    return std::make_unique<TerminalDevice>(ascii, escWait);
}
