/*
 * Plays square-wave tones on an ALSA device from a single background thread. The constructor opens
 * and configures the device, then starts the thread, which loops in run(): take the pending stop
 * or tone under the mutex, render one period, and push it out through write(). start() and stop()
 * leave flags under that mutex and wake the thread, while the atomic interrupt_ cuts short a write
 * in progress. A stream that has been silent long enough is dropped, and the thread sleeps until
 * the next request.
 */
#include "screen/linux/audio/alsa_output.hpp"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "screen/linux/audio/sound_thread.hpp"
#include "screen/linux/audio/square_wave.hpp"

namespace {

// At this rate a period of 8000 microseconds is 384 frames and the buffer of 32000 is 1536; the
// device may settle on other values.
constexpr unsigned wantedRate = 48000;
constexpr unsigned wantedPeriodMicros = 8000;
constexpr unsigned wantedBufferMicros = 32000;
// Loud enough to hear, well below full scale: a square wave is loud.
constexpr double level = 0.25;
// How long one wait for room in the buffer may last before the thread looks
// at its requests again.
constexpr int waitMillis = 50;

// ALSA reports its errors on stderr, which is the game's terminal.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// The handler is set for the whole process, so once is enough however many outputs are created.
void silenceAlsaErrors() {
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(quietAlsa); });
}

}  // namespace

AlsaOutput::AlsaOutput(const std::string& device) {
    silenceAlsaErrors();
    // Non-blocking: a device that another program holds fails at once
    // instead of holding up the start of the game.
    if (snd_pcm_open(&pcm_, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm_ = nullptr;
        return;
    }
    try {
        if (setUp()) {
            // setUp() has filled in the rate, channels and sizes by now, so the thread can read
            // them without the lock.
            thread_ = startSoundThread([this] { run(); });
            return;
        }
    } catch (const std::system_error&) {
        // No thread for it: the device is of no use.
    }
    // A null pcm_ is what isOpen() tests, so after a failure start(), stop() and drain() return at
    // once.
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
}

AlsaOutput::~AlsaOutput() {
    if (thread_.joinable()) {
        {
            // quit_ changes under the lock, so the thread cannot miss it between testing its
            // condition and going to sleep; interrupt_ ends a write that is waiting for room.
            std::lock_guard lock(mutex_);
            quit_ = true;
            interrupt_ = true;
        }
        wake_.notify_all();
        // The thread uses pcm_ until it ends, so the join has to come before the close.
        thread_.join();
    }
    if (pcm_ != nullptr) {
        snd_pcm_close(pcm_);
    }
}

bool AlsaOutput::setUp() {
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    unsigned rate = wantedRate;
    unsigned channels = 1;
    unsigned bufferMicros = wantedBufferMicros;
    unsigned periodMicros = wantedPeriodMicros;
    snd_pcm_uframes_t period = 0;
    snd_pcm_uframes_t buffer = 0;
    // The "near" calls overwrite their arguments with what the device grants, so the rate and
    // channel count stored below are the real ones. Period and buffer sizes are read back in
    // frames once the parameters are installed.
    if (snd_pcm_hw_params_any(pcm_, hw) < 0 ||
        snd_pcm_hw_params_set_access(pcm_, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
        snd_pcm_hw_params_set_format(pcm_, hw, SND_PCM_FORMAT_S16) < 0 ||
        snd_pcm_hw_params_set_channels_near(pcm_, hw, &channels) < 0 ||
        snd_pcm_hw_params_set_rate_resample(pcm_, hw, 1) < 0 ||
        snd_pcm_hw_params_set_rate_near(pcm_, hw, &rate, nullptr) < 0 ||
        snd_pcm_hw_params_set_buffer_time_near(pcm_, hw, &bufferMicros, nullptr) < 0 ||
        snd_pcm_hw_params_set_period_time_near(pcm_, hw, &periodMicros, nullptr) < 0 ||
        snd_pcm_hw_params(pcm_, hw) < 0 ||
        snd_pcm_hw_params_get_period_size(hw, &period, nullptr) < 0 ||
        snd_pcm_hw_params_get_buffer_size(hw, &buffer) < 0 || period == 0 || channels == 0) {
        return false;
    }
    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    // Start as soon as one period is there, so a tone is heard at once.
    if (snd_pcm_sw_params_current(pcm_, sw) < 0 ||
        snd_pcm_sw_params_set_start_threshold(pcm_, sw, period) < 0 ||
        snd_pcm_sw_params_set_avail_min(pcm_, sw, period) < 0 || snd_pcm_sw_params(pcm_, sw) < 0) {
        return false;
    }
    rate_ = static_cast<int>(rate);
    channels_ = static_cast<int>(channels);
    period_ = static_cast<long>(period);
    bufferFrames_ = static_cast<long>(buffer);
    return true;
}

void AlsaOutput::start(int hz, int units) {
    if (!isOpen()) {
        return;
    }
    {
        // There is one slot: a tone the thread has not yet taken is replaced by a newer one.
        std::lock_guard lock(mutex_);
        request_ = Request{hz, units};
        hasRequest_ = true;
        busy_ = true;
    }
    wake_.notify_one();
}

void AlsaOutput::stop() {
    if (!isOpen()) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Withdraws a tone not yet taken; a start() after this sets the flag again and is played
        // after the stop.
        hasRequest_ = false;
        stopRequested_ = true;
        busy_ = true;
        interrupt_ = true;
    }
    wake_.notify_one();
}

void AlsaOutput::drain() {
    if (!isOpen()) {
        return;
    }
    std::unique_lock lock(mutex_);
    // busy_ goes false only when the thread finds no stream, request, stop or quit pending.
    idle_.wait(lock, [this] { return !busy_; });
}

bool AlsaOutput::write(const std::int16_t* frames, long count) {
    while (count > 0) {
        // Returning true leaves the rest of the period unplayed without reporting a device error;
        // run() then goes back to read its flags.
        if (interrupt_) {
            return true;
        }
        snd_pcm_sframes_t written =
            snd_pcm_writei(pcm_, frames, static_cast<snd_pcm_uframes_t>(count));
        // The buffer is full. The wait ends when there is room or after waitMillis, and the loop
        // then checks interrupt_ again.
        if (written == -EAGAIN) {
            int waited = snd_pcm_wait(pcm_, waitMillis);
            if (waited < 0 && snd_pcm_recover(pcm_, waited, 1) < 0) {
                return false;
            }
            continue;
        }
        if (written < 0) {
            // An underrun or a suspend: set the stream up again and go on.
            if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) {
                return false;
            }
            continue;
        }
        // A write may take part of the frames. The pointer moves by samples, the count by frames:
        // 100 stereo frames are 200 samples.
        frames += written * channels_;
        count -= static_cast<long>(written);
    }
    return true;
}

void AlsaOutput::run() {
    SquareWave wave(rate_, level);
    std::vector<float> mono(static_cast<std::size_t>(period_));
    std::vector<std::int16_t> frames(static_cast<std::size_t>(period_ * channels_));
    // Run on at least a buffer's length, so that stopping the stream drops
    // nothing but silence.
    const long keepAlive =
        std::max(bufferFrames_, static_cast<long>(std::lround(keepAliveSeconds * rate_)));
    bool streaming = false;
    long silentFrames = 0;

    for (;;) {
        bool stopNow = false;
        std::optional<Request> request;
        {
            std::unique_lock lock(mutex_);
            // While a stream runs this wait is skipped, so the loop keeps feeding periods and is
            // paced by write().
            if (!streaming && !hasRequest_ && !stopRequested_ && !quit_) {
                busy_ = false;
                idle_.notify_all();
                wake_.wait(lock, [this] { return hasRequest_ || stopRequested_ || quit_; });
            }
            if (quit_) {
                break;
            }
            stopNow = std::exchange(stopRequested_, false);
            if (hasRequest_) {
                request = request_;
                hasRequest_ = false;
            }
            // Cleared under the same lock that stop() sets it under, together with taking
            // stopRequested_, so a later stop cannot be lost.
            interrupt_ = false;
        }
        // The stop is handled before the request: when both are pending, the tone was asked for
        // after the stop and must survive it.
        if (stopNow) {
            if (streaming) {
                // Drop discards what is still buffered, so the sound ends at once instead of
                // playing out.
                snd_pcm_drop(pcm_);
                streaming = false;
            }
            wave = SquareWave(rate_, level);
        }
        if (request) {
            wave.begin(request->hz, unitsToFrames(request->units, rate_));
            // A tone that arrives on a running stream skips the prepare and continues in the next
            // period.
            if (!streaming && wave.sounding()) {
                streaming = snd_pcm_prepare(pcm_) >= 0;
                silentFrames = 0;
            }
        }
        if (!streaming) {
            continue;
        }

        // Counts silence in whole periods. With 384 frames at 48000 Hz the limit is 24000, reached
        // after 63 periods (24192 frames).
        silentFrames = wave.render(mono) ? 0 : silentFrames + period_;
        for (std::size_t i = 0; i < mono.size(); ++i) {
            // A sample of 0.25 becomes 8192, copied to each channel of its frame.
            auto sample = static_cast<std::int16_t>(std::lround(mono[i] * 32767.0f));
            std::fill_n(frames.begin() + static_cast<long>(i) * channels_, channels_, sample);
        }
        if (!write(frames.data(), period_) || silentFrames >= keepAlive) {
            snd_pcm_drop(pcm_);
            streaming = false;
            wave = SquareWave(rate_, level);
        }
    }
    snd_pcm_drop(pcm_);
}
