/*
 * Checks the text screen's clock text, key waits, tunes, tones, random numbers and pauses against
 * a scripted device that keeps its own clock. The screen calls the device, which logs tones, shown
 * frames and sleeps with their reasons; the tests then compare those logs and the clock with
 * expected values. In the sound tests the order of calls matters, because a later tone queues
 * behind whatever is still sounding.
 */
#include "screen/machine/text_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/machine/keys.hpp"
#include "support/scripted_device.hpp"

namespace {

// One hundredth of a second in nanoseconds.
constexpr Instant hundredth = 10'000'000;

// The device is declared first because members are constructed in declaration order and the screen
// is built from it.
struct TextScreenTest : ::testing::Test {
    ScriptedDevice device;
    TextScreen screen{device};
};

TEST(FormatTimeOfDay, RoundsHalfASecondUpAndCarries) {
    struct Case {
        ClockReading reading;
        const char* text;
    };
    // Half a second added to 10:05:59.60 gives 10:06:00.10, cut to 10:06:00, while .49 falls just
    // short. At 23:59:59.50 the carry runs through minutes and hours and wraps to midnight.
    const std::vector<Case> cases = {
        {{10, 5, 59, 60}, "10:06:00"}, {{10, 5, 59, 49}, "10:05:59"},
        {{9, 59, 59, 50}, "10:00:00"}, {{23, 59, 59, 50}, "00:00:00"},
        {{0, 0, 0, 0}, "00:00:00"},    {{7, 3, 9, 99}, "07:03:10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatTimeOfDay(c.reading), c.text) << c.text;
    }
}

TEST_F(TextScreenTest, TimeOfDayReadsTheDeviceClock) {
    device.setTimeOfDay(10, 5, 59, 60);
    EXPECT_EQ(screen.timeOfDay(), "10:06:00");
}

TEST_F(TextScreenTest, WaitKeyShowsThePageFirst) {
    device.pushKeys({keys::function(1), keys::enter});
    screen.selectPage(helpPage);
    screen.writeText("press a key");
    // A function key arrives as two characters, the first a NUL, so the length is given; without
    // it the string would end before its first character.
    EXPECT_EQ(screen.waitKey(), std::string("\0;", 2));
    EXPECT_EQ(device.frames, 1);
    EXPECT_EQ(device.lastFrame, screen.video().page(helpPage));
    EXPECT_EQ(screen.waitKey(), "\r");
}

TEST_F(TextScreenTest, CoinTuneSoundsItsNoteAndReturnsWhileTheSilenceRuns) {
    screen.playTune("L8O6C");
    ASSERT_EQ(device.tones.size(), 2U);
    EXPECT_EQ(device.tones[0].start, 0);
    EXPECT_EQ(device.tones[0].hz, 4186);
    EXPECT_EQ(device.tones[0].units, 126);
    EXPECT_EQ(device.tones[1].start, unitsToNanos(126));
    EXPECT_EQ(device.tones[1].hz, 0);
    EXPECT_EQ(device.tones[1].units, 18);
    // The call returns when the 126 units of the note are over; the 18 units of silence are still
    // ahead.
    EXPECT_EQ(device.now(), unitsToNanos(126));
    EXPECT_EQ(device.sleepCount(SleepReason::soundHold), 1);
    EXPECT_EQ(device.frames, 1) << "the page is shown while the caller is held";
}

TEST_F(TextScreenTest, SecondTuneStartsWhenTheFirstSilenceEndsAndKeepsItsSettings) {
    screen.playTune("L8O6C");
    screen.playTune("L8O6C");
    ASSERT_EQ(device.tones.size(), 4U);
    // The first tune fills 126 + 18 = 144 units. The nanosecond of slack allows for rounding when
    // units are converted.
    EXPECT_NEAR(static_cast<double>(device.tones[2].start), static_cast<double>(unitsToNanos(144)),
                1.0);
    EXPECT_EQ(device.tones[2].hz, 4186);

    // Length and octave stay set for the tunes that follow.
    screen.playTune("C");
    ASSERT_EQ(device.tones.size(), 6U);
    EXPECT_EQ(device.tones[4].hz, 4186);
    EXPECT_EQ(device.tones[4].units, 126);
}

TEST_F(TextScreenTest, ToneDuringASilenceWaitsForItToEnd) {
    screen.playTune("L8O6C");
    const Instant silenceEnds = device.tones[1].start + unitsToNanos(18);
    screen.playTone(100, 1);
    ASSERT_EQ(device.tones.size(), 3U);
    EXPECT_EQ(device.tones[2].start, silenceEnds);
    EXPECT_EQ(device.tones[2].hz, 100);
    EXPECT_EQ(device.tones[2].units, 32);
}

TEST_F(TextScreenTest, LoneToneDoesNotHoldTheCaller) {
    // Unlike a tune, a single tone returns at once and leaves the clock at 0.
    screen.playTone(100, 1);
    EXPECT_EQ(device.now(), 0);
    EXPECT_TRUE(device.sleeps.empty());

    // Once the tone has run out, the next one does not wait either.
    screen.idle(1000);
    device.forgetHistory();
    screen.playTone(100, 1);
    EXPECT_EQ(device.sleepCount(SleepReason::soundHold), 0);
}

TEST_F(TextScreenTest, StopSoundEmptiesTheQueue) {
    screen.playTone(100, 18);
    screen.stopSound();
    EXPECT_EQ(device.silences, 1);
    // Had the 18 of the first tone stayed queued, this call would have to sleep until it ended.
    screen.playTone(100, 1);
    EXPECT_TRUE(device.sleeps.empty()) << "nothing was left to wait for";
}

TEST_F(TextScreenTest, RandomFractionsComeFromTheOneGenerator) {
    EXPECT_EQ(screen.randomFraction(), 2814644 / 16777216.0);

    screen.reseedRandom(0x0102);
    // The seed replaces the upper two bytes of the state and the low byte survives: 2814644 is
    // 0x2AF2B4, so seeding with 0x0102 gives 0x0102B4.
    EXPECT_EQ(screen.generator().state(), 0x010200U | (2814644U & 0xFF));
}

TEST_F(TextScreenTest, IdleShowsThePageAndSleepsItsDelayUnits) {
    screen.idle(755);
    ASSERT_EQ(device.sleeps.size(), 1U);
    EXPECT_EQ(device.sleeps[0].why, SleepReason::pacingPause);
    EXPECT_EQ(device.sleeps[0].until, 755 * TextScreen::delayUnit);
    EXPECT_EQ(device.frames, 1);

    // Zero and negative delays still show the page but add no sleep.
    screen.idle(0);
    screen.idle(-4);
    EXPECT_EQ(device.sleeps.size(), 1U);
    EXPECT_EQ(device.frames, 3);
}

TEST_F(TextScreenTest, WaitForClockChangeSleepsOnceUntilTheTextTurnsOver) {
    struct Case {
        int hundredths;
        const char* reading;
        int sleeps;
        Instant slept;
    };
    // 10:00:00 and some hundredths; the text turns over at 50 hundredths.
    const std::vector<Case> cases = {
        {20, "10:00:00", 1, 30 * hundredth}, {0, "10:00:00", 1, 50 * hundredth},
        {49, "10:00:00", 1, 1 * hundredth},  {50, "10:00:01", 1, 100 * hundredth},
        {70, "10:00:01", 1, 80 * hundredth}, {20, "09:59:58", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hundredths);
        ScriptedDevice clockDevice;
        TextScreen clockScreen(clockDevice);
        // From 10:00:00.20 the wait is 30 hundredths, to .50; from .70 it is 80, to 10:00:01.50.
        // The reading 09:59:58 already differs from the clock, so no sleep follows.
        clockDevice.setTimeOfDay(10, 0, 0, c.hundredths);
        clockScreen.waitForClockChange(c.reading);
        EXPECT_EQ(clockDevice.sleepCount(SleepReason::clockWait), c.sleeps);
        EXPECT_EQ(clockDevice.now(), c.slept);
        EXPECT_NE(clockScreen.timeOfDay(), c.reading);
        EXPECT_EQ(clockDevice.frames, 1);
    }
}

// A clock that is set back a second during the first wait.
struct SteppedClock : ScriptedDevice {
    // The step comes after the base class has slept, so the caller wakes to 10:00:00.60, which
    // still reads 10:00:01, and must wait again. The flag allows a single step; setting the clock
    // back after every sleep would keep the wait from ending.
    void sleepUntil(Instant when, SleepReason why) override {
        ScriptedDevice::sleepUntil(when, why);
        if (!stepped) {
            stepped = true;
            setTimeOfDay(10, 0, 0, 60);
        }
    }
    bool stepped = false;
};

TEST(WaitForClockChange, LooksAgainWhenTheClockIsStepped) {
    SteppedClock device;
    TextScreen screen(device);
    device.setTimeOfDay(10, 0, 0, 60);
    screen.waitForClockChange("10:00:01");
    EXPECT_EQ(device.sleepCount(SleepReason::clockWait), 2);
    EXPECT_EQ(screen.timeOfDay(), "10:00:02");
}

}  // namespace
