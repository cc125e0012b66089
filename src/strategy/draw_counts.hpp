#pragma once

#include <array>
#include <cstdint>

#include "strategy/card_sets.hpp"
#include "strategy/scoring.hpp"
#include "strategy/set_sums.hpp"

// How many draws end in each category, by category 0..Top; the slots after
// them, up to a multiple of four, stay 0, so that whole vector registers
// cover the counts.
template <int Top>
using CategoryCountsUpTo = std::array<std::int32_t, std::size_t{(Top + 4) / 4} * 4>;
// The counts of all 32 holds of one hand, by keep mask: bit i set keeps the
// hand's i-th card.
template <int Top>
using HoldCountsUpTo = std::array<CategoryCountsUpTo<Top>, holdCount>;

// The final categories of every hold of any deal, from the sums over the
// hands holding each set of cards (set_sums.hpp), which depend on the
// scoring only, never on what a category pays. The game's own categories
// are DrawCounts; a test's scoring may count more.
template <int Top>
class DrawCountsUpTo {
    static_assert(Top >= 1 && Top <= maxPaying);

  public:
    explicit DrawCountsUpTo(const Scoring& scoring) : sets_(scoring, Top) {}
    // Built in steps, for a crew, as SetCounts is.
    DrawCountsUpTo(const Scoring& scoring, SetCounts::InSteps steps) : sets_(scoring, Top, steps) {}
    void build(int step, std::size_t piece) { sets_.build(step, piece); }

    const Scoring& scoring() const { return sets_.scoring(); }
    const SetCounts& sets() const { return sets_; }

    // The final categories of every hold of a hand given as five codes in
    // rising order; the masks count positions in that order. The unseen
    // cards are the 47 not in the hand.
    void holdCounts(const std::array<int, handSize>& rising, HoldCountsUpTo<Top>& out) const {
        DealSets deal;
        numberDeal(rising, deal);
        sets_.allHoldCounts(deal, out);
    }

  private:
    SetCounts sets_;
};

using CategoryCounts = CategoryCountsUpTo<Scoring::maxCategory>;
using HoldCounts = HoldCountsUpTo<Scoring::maxCategory>;
using DrawCounts = DrawCountsUpTo<Scoring::maxCategory>;
