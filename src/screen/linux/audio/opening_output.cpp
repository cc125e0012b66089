#include "screen/linux/audio/opening_output.hpp"

#include <cmath>
#include <exception>
#include <system_error>
#include <utility>

#include "screen/linux/audio/sound_thread.hpp"
#include "screen/machine/pc_timer.hpp"

namespace {

// The units of a tone asked for at `asked` that are still to sound now.
int unitsLeft(int units, std::chrono::steady_clock::time_point asked) {
    const std::chrono::duration<double> gone = std::chrono::steady_clock::now() - asked;
    return units - static_cast<int>(std::ceil(gone.count() / pcTimer::secondsPerUnit));
}

}  // namespace

OpeningOutput::OpeningOutput(Opener open) {
    try {
        thread_ = startSoundThread([this, open = std::move(open)] { finishOpening(open); });
    } catch (const std::system_error&) {
        // No thread to open it on (a process limit, little memory): the game
        // plays on in silence, as without a sound device.
        output_ = silentOutput();
    }
}

void OpeningOutput::finishOpening(const Opener& open) {
    std::unique_ptr<ToneOutput> output;
    try {
        output = open();
    } catch (const std::exception&) {
        // The device's own thread could not start, or memory ran out.
    }
    if (!output) {
        output = silentOutput();
    }
    {
        std::lock_guard lock(mutex_);
        if (asked_) {
            const int left = unitsLeft(asked_->units, asked_->when);
            if (left > 0) {
                output->start(asked_->hz, left);
            }
            asked_.reset();
        }
        output_ = std::move(output);
    }
    opened_.notify_all();
}

OpeningOutput::~OpeningOutput() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void OpeningOutput::start(int hz, int units) {
    std::lock_guard lock(mutex_);
    if (output_) {
        output_->start(hz, units);
    } else {
        asked_ = Asked{hz, units, std::chrono::steady_clock::now()};
    }
}

void OpeningOutput::stop() {
    std::lock_guard lock(mutex_);
    if (output_) {
        output_->stop();
    } else {
        asked_.reset();
    }
}

void OpeningOutput::waitUntilOpen() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return output_ != nullptr; });
}
