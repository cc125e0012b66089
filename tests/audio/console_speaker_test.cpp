#include "screen/linux/audio/console_speaker.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// Records what the speaker is told, and lets a test wait for it.
class FakeSpeaker {
  public:
    ConsoleSpeaker::Control control() {
        return [this](int divisor) {
            std::lock_guard lock(mutex_);
            divisors_.push_back(divisor);
            changed_.notify_all();
        };
    }
    // Wait until `count` commands have come; the deadline only keeps a broken
    // speaker from hanging the test.
    std::vector<int> waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10),
                          [&] { return divisors_.size() >= count; });
        return divisors_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int> divisors_;
};

TEST(ConsoleSpeaker, SoundsTheTimerDivisorAndFallsSilentWhenTheToneEnds) {
    FakeSpeaker fake;
    ConsoleSpeaker speaker(fake.control());
    speaker.start(100, 32);
    EXPECT_EQ(fake.waitFor(2), (std::vector<int>{11931, 0}));

    // A new tone replaces a long one, deadline and all.
    speaker.start(100, 65535);
    speaker.start(4186, 1);
    EXPECT_EQ(fake.waitFor(5), (std::vector<int>{11931, 0, 11931, 285, 0}));

    speaker.start(100, 65535);
    speaker.stop();
    EXPECT_EQ(fake.waitFor(7), (std::vector<int>{11931, 0, 11931, 285, 0, 11931, 0}));
}

TEST(ConsoleSpeaker, FallsSilentWhenTheGameCloses) {
    FakeSpeaker fake;
    {
        ConsoleSpeaker speaker(fake.control());
        speaker.start(100, 65535);
    }
    EXPECT_EQ(fake.waitFor(2).back(), 0);
}

}  // namespace
