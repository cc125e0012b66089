#pragma once

#include <array>
#include <cstdint>
#include <numeric>

#include "strategy/card_sets.hpp"
#include "strategy/draw_counts.hpp"
#include "strategy/pays.hpp"

// Holds that draw different numbers of cards are compared on one scale: the
// least common multiple of the draw counts C(47, 0..5), so every expected
// pay is a whole number of 1 / drawScale coins. A hold's value on this scale
// is at most 800 * drawScale, far inside 63 bits.
constexpr std::int64_t drawScaleOf() {
    std::int64_t scale = 1;
    for (int kept = 0; kept <= handSize; ++kept) {
        scale = std::lcm(scale, drawsFor(kept));
    }
    return scale;
}
inline constexpr std::int64_t drawScale = drawScaleOf();

constexpr std::array<std::int64_t, handSize + 1> drawWeightTable() {
    std::array<std::int64_t, handSize + 1> w{};
    for (std::size_t kept = 0; kept < w.size(); ++kept) {
        w[kept] = drawScale / drawsFor(static_cast<int>(kept));
    }
    return w;
}
inline constexpr std::array<std::int64_t, handSize + 1> drawWeights = drawWeightTable();
constexpr std::int64_t drawWeight(int kept) {
    return drawWeights[kept];
}

// The expected pay of a hold's draws, in 1 / drawScale coins per coin bet.
template <std::size_t Slots, std::size_t Categories>
std::int64_t scaledValue(const std::array<std::int32_t, Slots>& counts, int kept,
                         const std::array<int, Categories>& pays) {
    std::int64_t paid = 0;
#pragma GCC unroll 10
    for (std::size_t category = 1; category < pays.size(); ++category) {
        paid += std::int64_t{counts[category]} * pays[category];
    }
    return paid * drawWeight(kept);
}

// The order in which holds are played, best first. A higher expected pay
// comes first. Where two holds pay the same, the one with the better chance
// of the top category is played, then of the next one down, and so on: the
// figures of a table then follow from the pay alone, never from where cards
// happen to lie. Holds that still tie end the same way in every category, and
// only then do more cards kept come first, then the lower keep mask.
template <std::size_t Slots>
bool playsBefore(const std::array<std::int32_t, Slots>& a, unsigned maskA, std::int64_t valueA,
                 const std::array<std::int32_t, Slots>& b, unsigned maskB, std::int64_t valueB) {
    if (valueA != valueB) {
        return valueA > valueB;
    }
    const int keptA = cardsIn(maskA);
    const int keptB = cardsIn(maskB);
    // The slots past the top category are 0 in both.
    for (std::size_t category = 1; category < Slots; ++category) {
        const std::int64_t chanceA = std::int64_t{a[category]} * drawWeight(keptA);
        const std::int64_t chanceB = std::int64_t{b[category]} * drawWeight(keptB);
        if (chanceA != chanceB) {
            return chanceA > chanceB;
        }
    }
    if (keptA != keptB) {
        return keptA > keptB;
    }
    return maskA < maskB;
}
