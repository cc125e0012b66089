#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "strategy/card_sets.hpp"
#include "strategy/scoring.hpp"

// How many draws end in each category, by category 0..Top; the slots after
// them, up to a multiple of four, stay 0, so that whole vector registers
// cover the counts.
template <int Top>
using CategoryCountsUpTo = std::array<std::int32_t, std::size_t{(Top + 4) / 4} * 4>;
// The counts of all 32 holds of one hand, by keep mask: bit i set keeps the
// hand's i-th card.
template <int Top>
using HoldCountsUpTo = std::array<CategoryCountsUpTo<Top>, holdCount>;

// For every set of up to four cards, how many five-card hands that hold it
// fall in each paying category 1..Top; from these the draws of any hold
// follow by inclusion and exclusion over the discarded cards. The tables
// depend on the scoring only, never on what a category pays. The game's own
// categories are DrawCounts; a test's scoring may count more.
template <int Top>
class DrawCountsUpTo {
  public:
    explicit DrawCountsUpTo(const Scoring& scoring);

    const Scoring& scoring() const { return scoring_; }

    // The final categories of every hold of a hand given as five codes in
    // rising order; the masks count positions in that order. The unseen
    // cards are the 47 not in the hand.
    void holdCounts(const std::array<int, handSize>& rising, HoldCountsUpTo<Top>& out) const;

  private:
    static constexpr int paying = Top;  // categories 1.. at slot 0..
    const Scoring& scoring_;
    // Sets of 0 to 3 cards (at most 2,598,960 hands each) and sets of 4
    // (at most 48 hands each, so a byte a count keeps the table small).
    std::vector<std::array<std::uint32_t, paying>> upToThree_;
    std::vector<std::array<std::uint8_t, paying>> fours_;
};

using CategoryCounts = CategoryCountsUpTo<Scoring::maxCategory>;
using HoldCounts = HoldCountsUpTo<Scoring::maxCategory>;
using DrawCounts = DrawCountsUpTo<Scoring::maxCategory>;
// Built once in the library for the game's categories.
extern template class DrawCountsUpTo<Scoring::maxCategory>;

namespace drawCountsDetail {

// Where the sets of each size start in the table of small sets.
inline constexpr std::array<std::int64_t, 4> sizeOffset{0, 1, 1 + 52, 1 + 52 + 1326};
inline constexpr std::int64_t smallSets = 1 + 52 + 1326 + 22100;

// The highest card of each keep mask, by its position.
constexpr std::array<int, holdCount> topOfMaskTable() {
    std::array<int, holdCount> top{};
    for (std::size_t mask = 2; mask < top.size(); ++mask) {
        top[mask] = top[mask >> 1] + 1;
    }
    return top;
}
inline constexpr std::array<int, holdCount> topOfMask = topOfMaskTable();

// The set number of every subset of five rising codes, by mask: the highest
// card of a subset of k cards adds C(code, k) to the rest's number.
inline std::array<std::int32_t, holdCount> subsetNumbers(const std::array<int, handSize>& rising) {
    std::array<std::array<std::int32_t, handSize + 1>, handSize> term{};
    for (int i = 0; i < handSize; ++i) {
        for (int k = 1; k <= handSize; ++k) {
            term[i][k] = static_cast<std::int32_t>(binomial[rising[i]][k]);
        }
    }
    std::array<std::int32_t, holdCount> number{};
    for (unsigned mask = 1; mask < holdCount; ++mask) {
        const int top = topOfMask[mask];
        number[mask] = number[mask ^ (1U << top)] + term[top][cardsIn(mask)];
    }
    return number;
}

}  // namespace drawCountsDetail

template <int Top>
DrawCountsUpTo<Top>::DrawCountsUpTo(const Scoring& scoring)
    : scoring_(scoring),
      upToThree_(static_cast<std::size_t>(drawCountsDetail::smallSets)),
      fours_(static_cast<std::size_t>(binomial[deckSize][4])) {
    // Every hand once, codes rising, so its ranks rise too and the rank
    // pattern's number builds up a card at a time. Only paying hands are
    // counted: the draws that pay nothing are what the others leave.
    std::array<int, handSize> c{};
    for (c[4] = 4; c[4] < deckSize; ++c[4]) {
        const auto p4 = binomial[rankOfCode(c[4]) + 4][5];
        for (c[3] = 3; c[3] < c[4]; ++c[3]) {
            const auto p3 = p4 + binomial[rankOfCode(c[3]) + 3][4];
            for (c[2] = 2; c[2] < c[3]; ++c[2]) {
                const auto p2 = p3 + binomial[rankOfCode(c[2]) + 2][3];
                const bool suited =
                    suitOfCode(c[2]) == suitOfCode(c[3]) && suitOfCode(c[3]) == suitOfCode(c[4]);
                for (c[1] = 1; c[1] < c[2]; ++c[1]) {
                    const auto p1 = p2 + binomial[rankOfCode(c[1]) + 1][2];
                    const bool suited1 = suited && suitOfCode(c[1]) == suitOfCode(c[2]);
                    for (c[0] = 0; c[0] < c[1]; ++c[0]) {
                        const bool flush = suited1 && suitOfCode(c[0]) == suitOfCode(c[1]);
                        const auto pattern = p1 + rankOfCode(c[0]);
                        const HandCategory category =
                            scoring_.byPattern(static_cast<int>(pattern), flush);
                        if (category == 0) {
                            continue;
                        }
                        const auto number = drawCountsDetail::subsetNumbers(c);
                        const auto slot = static_cast<std::size_t>(category - 1);
                        for (unsigned mask = 0; mask + 1 < holdCount; ++mask) {
                            const int size = cardsIn(mask);
                            if (size == 4) {
                                ++fours_[static_cast<std::size_t>(number[mask])][slot];
                            } else {
                                ++upToThree_[static_cast<std::size_t>(
                                    drawCountsDetail::sizeOffset[size] + number[mask])][slot];
                            }
                        }
                    }
                }
            }
        }
    }
}

template <int Top>
void DrawCountsUpTo<Top>::holdCounts(const std::array<int, handSize>& rising,
                                     HoldCountsUpTo<Top>& out) const {
    const auto number = drawCountsDetail::subsetNumbers(rising);
    for (unsigned mask = 0; mask + 1 < holdCount; ++mask) {
        CategoryCountsUpTo<Top>& counts = out[mask];
        counts = {};
        const auto n = static_cast<std::size_t>(number[mask]);
        if (cardsIn(mask) == 4) {
            std::copy(fours_[n].begin(), fours_[n].end(), counts.begin() + 1);
        } else {
            const auto& small =
                upToThree_[static_cast<std::size_t>(drawCountsDetail::sizeOffset[cardsIn(mask)]) +
                           n];
            std::copy(small.begin(), small.end(), counts.begin() + 1);
        }
    }
    out[holdCount - 1] = {};
    out[holdCount - 1][scoring_.categoryOfCodes(rising)] = 1;

    // Hands holding the kept cards, minus those that also hold a discarded
    // card: after one pass per card, a mask's counts are exactly the hands
    // holding its cards and none of the others, the draws of that hold.
    for (unsigned bit = 1; bit < holdCount; bit <<= 1) {
        for (unsigned mask = 0; mask < holdCount; ++mask) {
            if ((mask & bit) == 0) {
                // A copy, so the compiler sees that the two do not overlap
                // and subtracts whole vectors.
                const CategoryCountsUpTo<Top> with = out[mask | bit];
                CategoryCountsUpTo<Top>& without = out[mask];
                for (std::size_t slot = 0; slot < without.size(); ++slot) {
                    without[slot] -= with[slot];
                }
            }
        }
    }
    // The draws that pay nothing are what the paying ones leave.
    for (unsigned mask = 0; mask < holdCount; ++mask) {
        std::int32_t paid = 0;
        for (std::size_t slot = 1; slot < out[mask].size(); ++slot) {
            paid += out[mask][slot];
        }
        out[mask][0] = static_cast<std::int32_t>(drawsFor(cardsIn(mask))) - paid;
    }
}
