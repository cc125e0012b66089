/*
 * Sounds tones through a control callback and ends them on time. start() sets the pitch on the
 * caller's thread and records a deadline in until_; run() sleeps on its own thread until then and
 * calls the control with 0. mutex_ guards the deadline and both flags, and wake_ tells run() that
 * a flag changed.
 */
#include "screen/linux/audio/console_speaker.hpp"

#include <linux/kd.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cstdint>

#include "screen/linux/audio/sound_thread.hpp"
#include "screen/machine/pc_timer.hpp"

namespace {

std::chrono::nanoseconds unitsToDuration(int units) {
    return std::chrono::nanoseconds(static_cast<std::int64_t>(units) * pcTimer::countsPerUnit *
                                    1'000'000'000 / pcTimer::hz);
}

}  // namespace

ConsoleSpeaker::ConsoleSpeaker(Control control) : control_(std::move(control)) {
    thread_ = startSoundThread([this] { run(); });
}

ConsoleSpeaker::~ConsoleSpeaker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
    // The speaker would go on sounding after the game has gone.
    control_(0);
}

void ConsoleSpeaker::start(int hz, int units) {
    std::lock_guard lock(mutex_);
    if (hz > 0 && units > 0) {
        // 440 Hz gives divisor 2711. Above 1193180 Hz the division yields 0, which would mean
        // silence, so it is raised to 1; 18 Hz yields 66287 and is cut to 65535.
        control_(static_cast<int>(std::clamp<std::int64_t>(pcTimer::hz / hz, 1, 65535)));
        until_ = std::chrono::steady_clock::now() + unitsToDuration(units);
    } else {
        control_(0);
        until_.reset();
    }
    changed_ = true;
    wake_.notify_one();
}

void ConsoleSpeaker::stop() {
    start(0, 0);
}

void ConsoleSpeaker::run() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
        changed_ = false;
        if (!until_) {
            wake_.wait(lock, [this] { return changed_ || quit_; });
            continue;
        }
        // True means a new start() or the destructor came before the deadline, so the loop reads
        // until_ afresh and a replaced tone's deadline cannot cut off its successor.
        if (wake_.wait_until(lock, *until_, [this] { return changed_ || quit_; })) {
            continue;
        }
        control_(0);
        until_.reset();
    }
}

bool ConsoleSpeaker::isConsole(int fd) {
    // Only a virtual console knows its display mode; a pseudo-terminal or a
    // pipe refuses the question. Silencing the speaker shows that we may
    // drive it.
    int mode = 0;
    return fd >= 0 && ioctl(fd, KDGETMODE, &mode) == 0 && ioctl(fd, KIOCSOUND, 0UL) == 0;
}

ConsoleSpeaker::Control ConsoleSpeaker::consoleControl(int fd) {
    return [fd](int divisor) { ioctl(fd, KIOCSOUND, static_cast<unsigned long>(divisor)); };
}
