#include "screen/linux/audio/square_wave.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TEST(SquareWave, UnitsToFramesAtCommonRates) {
    // One clock tick is 65536 / 1193180 s.
    EXPECT_EQ(unitsToFrames(32, 48000), 2636);
    EXPECT_EQ(unitsToFrames(126, 48000), 10381);
    EXPECT_EQ(unitsToFrames(126, 44100), 9537);
    EXPECT_EQ(unitsToFrames(65535, 48000), 5399313);
}

TEST(SquareWave, NewNoteReplacesTheSoundingOneWithoutAClick) {
    constexpr int rate = 48000;
    SquareWave wave(rate, 0.25);
    wave.begin(100, rate);
    std::vector<float> before(1000);
    wave.render(before);

    wave.begin(4186, 500);
    std::vector<float> after(600);
    wave.render(after);

    // No jump at the change beyond what an edge of the square makes anyway.
    EXPECT_LT(std::abs(after[0] - before.back()), 0.5f);
    // It starts at full level (no gap, no new opening ramp) ...
    double loud = 0.0;
    for (int i = 0; i < 20; ++i) {
        loud = std::max(loud, static_cast<double>(std::abs(after[static_cast<std::size_t>(i)])));
    }
    EXPECT_GT(loud, 0.2);
    // ... and lasts its own length, not what was left of the old note.
    float nearEnd = 0.0f;
    for (std::size_t i = 420; i < 460; ++i) {
        nearEnd = std::max(nearEnd, std::abs(after[i]));
    }
    EXPECT_GT(nearEnd, 0.1f);
    for (std::size_t i = 499; i < after.size(); ++i) {
        ASSERT_EQ(after[i], 0.0f) << i;
    }
    EXPECT_FALSE(wave.sounding());
}

TEST(SquareWave, SilenceClosesASoundingNoteWithItsRamp) {
    constexpr int rate = 48000;
    SquareWave wave(rate, 0.25);
    wave.begin(100, rate);
    // Stop well clear of the square's own edges, which would dip too.
    std::vector<float> out(100);
    wave.render(out);
    wave.begin(0, 1000);
    wave.render(out);
    auto ramp = static_cast<std::size_t>(std::lround(SquareWave::rampSeconds * rate));
    // Falls steadily to nothing over the ramp, not at once.
    for (std::size_t i = 1; i < ramp; ++i) {
        EXPECT_LE(std::abs(out[i]), std::abs(out[i - 1]) + 1e-6f) << i;
    }
    EXPECT_GT(std::abs(out[ramp / 2]), 0.05f);
    EXPECT_EQ(out[ramp], 0.0f);
}

}  // namespace
