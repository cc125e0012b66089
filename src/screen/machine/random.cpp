/*
 * Steps a 24-bit state to give fractions from 0 up to, but not including, 1.
 */
#include "screen/machine/random.hpp"

namespace {
constexpr std::uint32_t stateMask = 0xFFFFFF;  // 24 bits
constexpr double stateRange = 16777216.0;      // 2^24
}  // namespace

double RandomGenerator::next() {
    std::uint64_t s = 214013ULL * state_ + 1744579ULL;
    state_ = static_cast<std::uint32_t>(s & stateMask);
    return static_cast<double>(state_) / stateRange;
}

void RandomGenerator::reseed(std::int16_t seed) {
    // Through uint16_t first, so that -1 becomes FFFF and is not sign-extended to 32 bits.
    auto pattern = static_cast<std::uint32_t>(static_cast<std::uint16_t>(seed));
    state_ = (state_ & 0xFFu) | (pattern << 8);
}
