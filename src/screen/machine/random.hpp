#pragma once

#include <cstdint>

// The shuffle's generator: a 24-bit linear congruential sequence.
class RandomGenerator {
  public:
    static constexpr std::uint32_t startState = 5;

    // s := (214013 s + 1744579) mod 2^24; the result is s / 2^24.
    double next();
    // The seed's 16-bit pattern goes into bits 8..23; bits 0..7 stay.
    void reseed(std::int16_t seed);

    std::uint32_t state() const { return state_; }

  private:
    std::uint32_t state_ = startState;
};
