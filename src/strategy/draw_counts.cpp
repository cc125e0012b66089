#include "strategy/draw_counts.hpp"

#include <bit>

namespace {

// Where the sets of each size start in the table of small sets.
constexpr std::array<std::int64_t, 4> sizeOffset{0, 1, 1 + 52, 1 + 52 + 1326};
constexpr std::int64_t smallSets = 1 + 52 + 1326 + 22100;

// The set number of every subset of five rising codes, by mask: the highest
// card of a subset of k cards adds C(code, k) to the rest's number.
std::array<std::int64_t, holdCount> subsetNumbers(const std::array<int, handSize>& rising) {
    std::array<std::int64_t, holdCount> number{};
    for (unsigned mask = 1; mask < holdCount; ++mask) {
        const int top = std::bit_width(mask) - 1;
        number[mask] = number[mask ^ (1U << top)] +
                       binomial[rising[top]][static_cast<std::size_t>(std::popcount(mask))];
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
                            const int size = std::popcount(mask);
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
        const int size = std::popcount(mask);
        CategoryCounts& counts = out[mask];
        counts[0] = 0;
        for (int slot = 0; slot < paying; ++slot) {
            counts[slot + 1] = static_cast<std::int32_t>(
                size == 4
                    ? fours_[static_cast<std::size_t>(number[mask])][slot]
                    : upToThree_[static_cast<std::size_t>(sizeOffset[size] + number[mask])][slot]);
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
                for (int category = 1; category <= paying; ++category) {
                    out[mask][category] -= out[mask | bit][category];
                }
            }
        }
    }
    for (unsigned mask = 0; mask < holdCount; ++mask) {
        std::int32_t paid = 0;
        for (int category = 1; category <= paying; ++category) {
            paid += out[mask][category];
        }
        out[mask][0] = static_cast<std::int32_t>(drawsFor(std::popcount(mask))) - paid;
    }
}
