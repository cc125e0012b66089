#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "screen/linux/audio/tone_output.hpp"

// The Linux console's own speaker, where the game runs on a virtual console
// and no ALSA device can be had. The speaker sounds a pitch until told
// otherwise, so a background thread silences it when the tone's time is up.
class ConsoleSpeaker : public ToneOutput {
  public:
    // The speaker's control: sound at the timer divisor given (1193180 / hz),
    // or fall silent on 0.
    using Control = std::function<void(int divisor)>;

    explicit ConsoleSpeaker(Control control);
    ~ConsoleSpeaker() override;
    ConsoleSpeaker(const ConsoleSpeaker&) = delete;
    ConsoleSpeaker& operator=(const ConsoleSpeaker&) = delete;

    void start(int hz, int units) override;
    void stop() override;

    // Whether `fd` is a virtual console whose speaker we may drive.
    static bool isConsole(int fd);
    // The speaker of the console on `fd` (which must be one).
    static Control consoleControl(int fd);

  private:
    void run();

    Control control_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::chrono::steady_clock::time_point> until_;
    bool changed_ = false;
    bool quit_ = false;
    std::thread thread_;
};
