#include "strategy/draw_counts.hpp"

#include <algorithm>

namespace {

// Where the sets of each size start in the table of small sets.
constexpr std::array<std::int64_t, 4> sizeOffset{0, 1, 1 + 52, 1 + 52 + 1326};
constexpr std::int64_t smallSets = 1 + 52 + 1326 + 22100;

// The highest card of each keep mask, by its position.
constexpr std::array<int, holdCount> topOfMaskTable() {
    std::array<int, holdCount> top{};
    for (std::size_t mask = 2; mask < top.size(); ++mask) {
        top[mask] = top[mask >> 1] + 1;
    }
    return top;
}
constexpr std::array<int, holdCount> topOfMask = topOfMaskTable();

// The set number of every subset of five rising codes, by mask: the highest
// card of a subset of k cards adds C(code, k) to the rest's number.
std::array<std::int32_t, holdCount> subsetNumbers(const std::array<int, handSize>& rising) {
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

}  // namespace

DrawCounts::DrawCounts(const Scoring& scoring)
    : scoring_(scoring),
      upToThree_(static_cast<std::size_t>(smallSets)),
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
                        const auto number = subsetNumbers(c);
                        const auto slot = static_cast<std::size_t>(category - 1);
                        for (unsigned mask = 0; mask + 1 < holdCount; ++mask) {
                            const int size = cardsIn(mask);
                            if (size == 4) {
                                ++fours_[static_cast<std::size_t>(number[mask])][slot];
                            } else {
                                ++upToThree_[static_cast<std::size_t>(sizeOffset[size] +
                                                                      number[mask])][slot];
                            }
                        }
                    }
                }
            }
        }
    }
}

void DrawCounts::holdCounts(const std::array<int, handSize>& rising, HoldCounts& out) const {
    const auto number = subsetNumbers(rising);
    for (unsigned mask = 0; mask + 1 < holdCount; ++mask) {
        CategoryCounts& counts = out[mask];
        counts = {};
        const auto n = static_cast<std::size_t>(number[mask]);
        if (cardsIn(mask) == 4) {
            std::copy(fours_[n].begin(), fours_[n].end(), counts.begin() + 1);
        } else {
            const auto& small = upToThree_[static_cast<std::size_t>(sizeOffset[cardsIn(mask)]) + n];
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
                const CategoryCounts with = out[mask | bit];
                CategoryCounts& without = out[mask];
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
