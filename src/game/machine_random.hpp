#pragma once

#include <cstdint>

#include "cards/random_source.hpp"
#include "screen/machine/text_screen.hpp"

// The deal's random numbers from the machine's one generator, by the
// services the game calls for them.
class MachineRandom final : public RandomSource {
  public:
    explicit MachineRandom(TextScreen& screen) : screen_(screen) {}
    double nextFraction() override { return screen_.randomFraction(); }
    void reseed(std::int16_t seed) override { screen_.reseedRandom(seed); }

  private:
    TextScreen& screen_;
};
