#pragma once

#include <cstdint>

// Where the deal's random numbers come from. The game hands it the machine's
// one generator, through the services it calls; a test hands it a script of
// its own, so that a hand deals exactly the cards the test needs.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // The next fraction, 0 <= f < 1.
    virtual double nextFraction() = 0;
    // Start the sequence again from a 16-bit seed.
    virtual void reseed(std::int16_t seed) = 0;
};
