/*
 * Checks a tone output that takes orders while the real device is still being opened: early tones
 * must not block the caller, and once the device is open it gets only what is left of the latest
 * tone. SlowOpening supplies an opener that blocks on a promise. A test asks for tones, releases
 * the promise, calls waitUntilOpen and then compares the recorded calls.
 */
#include "screen/linux/audio/opening_output.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Call {
    int hz;
    int units;  // -1 for stop()
};

class RecordingOutput : public ToneOutput {
  public:
    explicit RecordingOutput(std::vector<Call>& calls) : calls_(calls) {}
    void start(int hz, int units) override { calls_.push_back({hz, units}); }
    void stop() override { calls_.push_back({0, -1}); }

  private:
    std::vector<Call>& calls_;
};

// An output whose opening takes until the test lets it finish, as a sound
// server that answers late.
struct SlowOpening {
    std::promise<void> release;
    std::atomic<bool> opened = false;
    std::vector<Call> calls;  // read only once the output is open

    OpeningOutput::Opener opener() {
        // A promise gives out its future once, so opener() can be called once per SlowOpening. The
        // shared future lets the closure be copied.
        return [this, released = release.get_future().share()] {
            released.wait_for(10s);
            opened = true;
            return std::make_unique<RecordingOutput>(calls);
        };
    }
};

TEST(OpeningOutput, TonesDoNotWaitForTheDeviceToOpen) {
    SlowOpening slow;
    // Declared after slow, and so destroyed before it: the opener and the RecordingOutput both
    // refer into slow.
    OpeningOutput output(slow.opener());
    output.start(100, 32);
    output.stop();
    output.start(4186, 126);
    EXPECT_FALSE(slow.opened) << "the game waited for the device";
    slow.release.set_value();
    output.waitUntilOpen();
}

TEST(OpeningOutput, ALongToneAskedForWhileOpeningPlaysWhatIsLeft) {
    SlowOpening slow;
    OpeningOutput output(slow.opener());
    output.start(100, 65535);  // nearly two minutes
    std::this_thread::sleep_for(20ms);
    slow.release.set_value();
    output.waitUntilOpen();
    ASSERT_EQ(slow.calls.size(), 1u);
    EXPECT_EQ(slow.calls[0].hz, 100);
    EXPECT_LT(slow.calls[0].units, 65535 - 10);  // 20 ms are about 12 units
    // The lower bound leaves a slow machine about 9.5 s: 5535 units of roughly 1.7 ms each.
    EXPECT_GT(slow.calls[0].units, 60000);

    // Open: everything passes straight through.
    output.start(4186, 126);
    output.stop();
    ASSERT_EQ(slow.calls.size(), 3u);
    EXPECT_EQ(slow.calls[1].units, 126);
    EXPECT_EQ(slow.calls[2].units, -1);
}

TEST(OpeningOutput, ToneOverOrStoppedBeforeTheOpeningIsNotPlayed) {
    {
        SlowOpening slow;
        OpeningOutput output(slow.opener());
        output.start(100, 1);  // under 2 ms
        std::this_thread::sleep_for(20ms);
        slow.release.set_value();
        output.waitUntilOpen();
        EXPECT_TRUE(slow.calls.empty());
    }
    SlowOpening slow;
    OpeningOutput output(slow.opener());
    output.start(100, 65535);
    output.stop();
    slow.release.set_value();
    output.waitUntilOpen();
    EXPECT_TRUE(slow.calls.empty());
}

}  // namespace
