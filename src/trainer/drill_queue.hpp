#pragma once

// Which recorded hands the drill still has to deal: the deals the player
// got wrong, until answered right twice in a row. A deal is the same deal
// whatever its suits are called and in whatever order its cards lie, on
// the same pay table.

#include <array>
#include <cstddef>
#include <vector>

#include "trainer/record.hpp"

// The pay tables whose best holds differ: high poker on one to four coins
// and on five (the royal's bonus), and lowball, which pays alike per coin
// on every bet.
enum class PayTable { highOneToFour, highFive, lowball };
PayTable payTableOf(PlayMode game, int coins);

struct DealKey {
    PayTable table = PayTable::highOneToFour;
    std::array<Card, 5> cards{};  // the least of the deal's suit renamings, sorted
    // Spelt out: the browser build's library has no <=> for arrays.
    bool operator==(const DealKey& other) const {
        return table == other.table && cards == other.cards;
    }
    bool operator<(const DealKey& other) const {
        return table != other.table ? table < other.table : cards < other.cards;
    }
};
DealKey dealKey(PlayMode game, int coins, const std::array<Card, 5>& cards);

struct DueDeal {
    DealKey key;
    std::size_t lastMistake = 0;   // index of its latest mistake among the hands
    Fraction cost;                 // that mistake's, per coin bet
    int rightSince = 0;            // answered right since then: 0 or 1
    std::vector<std::size_t> all;  // every hand of the deal, oldest first
};

// The deals still due, costliest first (of equal ones the later mistake).
std::vector<DueDeal> dueDeals(const std::vector<HandRecord>& hands);

// Right twice in a row retires a deal.
inline constexpr int rightToRetire = 2;
