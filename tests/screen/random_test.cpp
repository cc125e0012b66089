#include "screen/machine/random.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr double twoTo24 = 16777216.0;

TEST(RandomGenerator, FirstValueFromTheStartState) {
    RandomGenerator generator;
    EXPECT_EQ(generator.next(), ((214013 * 5 + 1744579) % (1 << 24)) / twoTo24);
    // The product leaves 32 bits long before the state grows large.
    std::uint32_t s = generator.state();
    EXPECT_EQ(generator.next(),
              static_cast<double>((214013ULL * s + 1744579) % (1 << 24)) / twoTo24);
}

TEST(RandomGenerator, ReseedWritesTheSeedPatternIntoBits8To23) {
    struct Case {
        std::int16_t seed;
        std::uint32_t high;
    };
    for (Case c :
         {Case{0x1234, 0x123400}, Case{-1, 0xFFFF00}, Case{-32768, 0x800000}, Case{0, 0}}) {
        RandomGenerator generator;
        generator.next();
        std::uint32_t low = generator.state() & 0xFF;
        generator.reseed(c.seed);
        EXPECT_EQ(generator.state(), c.high | low) << c.seed;
    }
}

TEST(RandomGenerator, SameSeedTwiceNeedNotRestartTheSequence) {
    RandomGenerator generator;
    generator.reseed(42);
    double first = generator.next();
    generator.reseed(42);
    // Bits 0..7 are what the last draw left, not what the first reseed left.
    EXPECT_NE(generator.next(), first);
}

}  // namespace
