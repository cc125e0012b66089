#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "screen/linux/audio/tone_output.hpp"

// An output that opens on a thread of its own. Opening the sound device can
// take half a second (a sound server to reach), and the game must not stand
// still meanwhile: start() and stop() never wait for it. A tone asked for
// before the output is open starts once it is, for what is left of its
// length, or not at all when its time has passed. Without a thread to open
// it on, or when opening fails, the output is silence.
class OpeningOutput : public ToneOutput {
  public:
    using Opener = std::function<std::unique_ptr<ToneOutput>()>;

    explicit OpeningOutput(Opener open);
    // Waits for the opening to end, so that nothing outlives the output.
    ~OpeningOutput() override;
    OpeningOutput(const OpeningOutput&) = delete;
    OpeningOutput& operator=(const OpeningOutput&) = delete;

    void start(int hz, int units) override;
    void stop() override;

    // Waits until the output is open. For tests.
    void waitUntilOpen();

  private:
    void finishOpening(const Opener& open);

    struct Asked {
        int hz;
        int units;
        std::chrono::steady_clock::time_point when;
    };

    std::mutex mutex_;
    std::condition_variable opened_;
    std::unique_ptr<ToneOutput> output_;
    std::optional<Asked> asked_;
    std::thread thread_;
};
