#pragma once

// The exact return of a pay table under the best play, over every deal.
//
//   const TableOdds& t = tableOdds(PlayMode::high, game.coinsBet);
//   t.optimalReturn          coins paid per coin bet; 1 breaks even
//   t.probability[c]         how often the final hand is category c
//   t.share[c]               the part of the return that category c brings
//
// Every deal is played as analyseHand would play it: its first hold, chosen
// among equal holds by the order of hold_order.hpp. Holds that are still
// equal there end alike in every category, so the probabilities belong to
// that one play. A mode's first call works out its tables (about 0.1 s, see
// bench/odds_bench.cpp) and keeps them; later calls return at once. Call it
// ahead, off the game's path, where a pause would show.

#include <array>
#include <span>
#include <vector>

#include "strategy/draw_counts.hpp"
#include "strategy/fraction.hpp"
#include "strategy/pays.hpp"

struct TableOdds {
    Pays pays{};
    Fraction optimalReturn;
    std::array<Fraction, Scoring::maxCategory + 1> probability{};
    // The part of the return each category brings: probability times pay,
    // over the return.
    std::array<Fraction, Scoring::maxCategory + 1> share{};
};

// 1..5 coins bet; one to four coins share a table. Throws
// std::invalid_argument for other coins.
const TableOdds& tableOdds(PlayMode mode, int coins);

// Every deal once for several pay tables of one scoring, which share the
// draw counts; the answers come in the order of the tables.
std::vector<TableOdds> solveTables(const DrawCounts& counts, std::span<const Pays> tables);
