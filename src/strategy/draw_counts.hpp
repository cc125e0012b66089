#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "strategy/card_sets.hpp"
#include "strategy/scoring.hpp"

// How many draws end in each category, by category 0..maxCategory; the two
// slots after them stay 0, so that whole vector registers cover the counts.
using CategoryCounts = std::array<std::int32_t, Scoring::maxCategory + 3>;
// The counts of all 32 holds of one hand, by keep mask: bit i set keeps the
// hand's i-th card.
using HoldCounts = std::array<CategoryCounts, holdCount>;

// For every set of up to four cards, how many five-card hands that hold it
// fall in each paying category; from these the draws of any hold follow by
// inclusion and exclusion over the discarded cards. The tables depend on the
// scoring only, never on what a category pays.
class DrawCounts {
  public:
    explicit DrawCounts(const Scoring& scoring);

    const Scoring& scoring() const { return scoring_; }

    // The final categories of every hold of a hand given as five codes in
    // rising order; the masks count positions in that order. The unseen
    // cards are the 47 not in the hand.
    void holdCounts(const std::array<int, handSize>& rising, HoldCounts& out) const;

  private:
    static constexpr int paying = Scoring::maxCategory;  // categories 1.. at slot 0..
    const Scoring& scoring_;
    // Sets of 0 to 3 cards (at most 2,598,960 hands each) and sets of 4
    // (at most 48 hands each, so a byte a count keeps the table small).
    std::vector<std::array<std::uint32_t, paying>> upToThree_;
    std::vector<std::array<std::uint8_t, paying>> fours_;
};
