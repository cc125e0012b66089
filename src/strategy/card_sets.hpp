#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards/card.hpp"

// Inside the odds code a card is a rank-major code, (rank - 1) * 4 + suit,
// so that sorting codes sorts ranks and a set of cards ordered by code has its
// ranks in order too. Sets of cards are numbered by the combinatorial number
// system: the sorted codes c0 < c1 < ... give sum of C(c_i, i + 1), a number
// below C(52, size) that no other set of that size shares.

inline constexpr int deckSize = 52;
inline constexpr int handSize = 5;
inline constexpr int holdCount = 1 << handSize;  // the 32 ways to keep cards
// Holds keep 0..5 cards: six sizes, written out for cppcheck, which takes
// handSize + 1 in an array's size for five.
inline constexpr std::size_t holdSizes = 6;
static_assert(holdSizes == handSize + 1);
inline constexpr int rankCount = 13;

constexpr int codeOf(Card card) {
    return (card % 13) * 4 + card / 13;
}
constexpr Card cardOfCode(int code) {
    return (code % 4) * 13 + code / 4;
}
constexpr int rankOfCode(int code) {
    return code / 4;  // 0 for the ace .. 12 for the king
}
constexpr int suitOfCode(int code) {
    return code % 4;
}

// C(n, k) for n up to 56 and k up to 5: enough for card sets (n < 52) and for
// multisets of five ranks (n < 17).
using BinomialTable = std::array<std::array<std::int64_t, 6>, 57>;
constexpr BinomialTable binomialTable() {
    BinomialTable c{};
    for (std::size_t n = 0; n < c.size(); ++n) {
        c[n][0] = 1;
        for (std::size_t k = 1; k < c[n].size() && k <= n; ++k) {
            c[n][k] = c[n - 1][k - 1] + (k < n ? c[n - 1][k] : 0);
        }
    }
    return c;
}
inline constexpr BinomialTable binomial = binomialTable();

// How many cards a keep mask keeps: a table, as a plain build of the game
// has no popcount instruction to lean on.
constexpr std::array<int, holdCount> cardsInMaskTable() {
    std::array<int, holdCount> n{};
    for (std::size_t mask = 1; mask < n.size(); ++mask) {
        n[mask] = n[mask >> 1] + static_cast<int>(mask & 1);
    }
    return n;
}
inline constexpr std::array<int, holdCount> cardsInMask = cardsInMaskTable();
constexpr int cardsIn(unsigned mask) {
    return cardsInMask[mask];
}

// The highest card of each keep mask, by its position.
constexpr std::array<int, holdCount> topOfMaskTable() {
    std::array<int, holdCount> top{};
    for (std::size_t mask = 2; mask < top.size(); ++mask) {
        top[mask] = top[mask >> 1] + 1;
    }
    return top;
}
inline constexpr std::array<int, holdCount> topOfMask = topOfMaskTable();

// Bit m of subsetsOf[s] is set when keep mask m lies within mask s.
constexpr std::array<std::uint32_t, holdCount> subsetsOfTable() {
    std::array<std::uint32_t, holdCount> within{};
    for (unsigned s = 0; s < holdCount; ++s) {
        for (unsigned m = 0; m < holdCount; ++m) {
            if ((m & ~s) == 0) {
                within[s] |= 1U << m;
            }
        }
    }
    return within;
}
inline constexpr std::array<std::uint32_t, holdCount> subsetsOf = subsetsOfTable();

// Work over runs of ranks is split by their two lowest ranks: the p-th
// pair r0 <= r1, or r0 < r1 when `distinct`, in rising order.
inline constexpr std::size_t rankPairs = 91;          // C(14, 2)
inline constexpr std::size_t distinctRankPairs = 78;  // C(13, 2)
constexpr std::array<int, 2> rankPair(std::size_t p, bool distinct) {
    const int gap = distinct ? 1 : 0;
    for (int low = 0; low < rankCount; ++low) {
        const auto here = static_cast<std::size_t>(rankCount - low - gap);
        if (p < here) {
            return {low, low + gap + static_cast<int>(p)};
        }
        p -= here;
    }
    return {rankCount, rankCount};
}

// The 5 - k cards that replace a hold of k come from the 47 unseen cards.
constexpr std::int64_t drawsFor(int kept) {
    return binomial[deckSize - handSize][handSize - kept];
}

// The number of a multiset of five ranks 0..12 given in rising order, below
// C(17, 5): the combinatorial number of r0 < r1 + 1 < r2 + 2 < ...
constexpr int rankPatternIndex(const std::array<int, handSize>& rising) {
    std::int64_t index = 0;
    for (int i = 0; i < handSize; ++i) {
        index += binomial[rising[i] + i][i + 1];
    }
    return static_cast<int>(index);
}
inline constexpr int rankPatternCount = 6188;  // C(17, 5)
