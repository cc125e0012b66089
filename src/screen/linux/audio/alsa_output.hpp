#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "screen/linux/audio/tone_output.hpp"

struct _snd_pcm;  // NOLINT(bugprone-reserved-identifier): ALSA names it so

// Tones through an ALSA playback device. The device is opened here, without
// waiting for it if it is busy; a background thread then owns it: start()
// and stop() only hand a request over and return. The thread renders each
// tone by sample count (so its length is exact whatever the device's
// clock), then silence for a while, and then stops the stream until the
// next tone so that an idle game costs nothing.
class AlsaOutput : public ToneOutput {
  public:
    // `device` is an ALSA PCM name; the game uses "default".
    explicit AlsaOutput(const std::string& device);
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    // Whether the device could be opened and set up; if not, the output
    // plays nothing.
    bool isOpen() const { return pcm_ != nullptr; }
    int rate() const { return rate_; }

    void start(int hz, int units) override;
    void stop() override;

    // Wait until every request so far has been rendered and the stream has
    // stopped again. For tests: on a real device this takes the tone's
    // length and the silence after it.
    void drain();

    // How long the stream runs on in silence after a tone, so that the
    // notes of a count-up follow one another on a running stream.
    static constexpr double keepAliveSeconds = 0.5;

  private:
    struct Request {
        int hz = 0;
        int units = 0;
    };

    bool setUp();
    void run();
    bool write(const std::int16_t* frames, long count);

    _snd_pcm* pcm_ = nullptr;
    int rate_ = 0;
    int channels_ = 1;
    long period_ = 0;
    long bufferFrames_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool hasRequest_ = false;
    Request request_;
    bool stopRequested_ = false;
    bool quit_ = false;
    // Set from outside the lock: the thread gives up a write it waits on.
    std::atomic<bool> interrupt_ = false;
    bool busy_ = false;  // the thread has work or a running stream
    std::thread thread_;
};
