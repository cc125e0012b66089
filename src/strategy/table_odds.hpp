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
// that one play. A table's first call works it out over every core (some
// tens of milliseconds on one, see bench/odds_floor.py) and keeps it; later
// calls return at once. Call it ahead, off the game's path, where a pause
// would show.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "strategy/crew.hpp"
#include "strategy/draw_counts.hpp"
#include "strategy/fraction.hpp"
#include "strategy/hold_order.hpp"
#include "strategy/pays.hpp"

// By category 0..Top: the game's own categories are TableOdds.
template <int Top>
struct TableOddsUpTo {
    PaysUpTo<Top> pays{};
    Fraction optimalReturn;
    std::array<Fraction, Top + 1> probability{};
    // The part of the return each category brings: probability times pay,
    // over the return.
    std::array<Fraction, Top + 1> share{};
};
using TableOdds = TableOddsUpTo<Scoring::maxCategory>;

// 1..5 coins bet; one to four coins share a table. Throws
// std::invalid_argument for other coins. Works out only the table asked.
const TableOdds& tableOdds(PlayMode mode, int coins);

// The game's tables of these modes and coins worked out at once, in one
// pass over the deals for all of them (those already worked out are kept).
struct GameTable {
    PlayMode mode;
    int coins;
};
void workOutTables(std::span<const GameTable> tables);

// Every deal once for several pay tables of one scoring, which share the
// draw counts; the answers come in the order of the tables. Over `threads`
// threads, 0 for every core this process may use: the answers are the same
// for any number.
template <int Top>
std::vector<TableOddsUpTo<Top>> solveTables(
    const DrawCountsUpTo<Top>& counts, std::span<const std::type_identity_t<PaysUpTo<Top>>> tables,
    int threads = 0);

namespace tableOddsDetail {

inline constexpr std::int64_t allDeals = 2'598'960;

// What one table adds up over the deals, in deals times 1 / drawScale.
struct Sums {
    std::int64_t paid = 0;
    std::array<std::int64_t, maxPaying + 1> categories{};
};

// The sums of every lane, in one pass; with `probabilities` the final
// hands of the played holds too.
std::vector<Sums> everyDealSums(Crew& crew, std::span<const PayLane> lanes, bool probabilities);

template <int Top>
TableOddsUpTo<Top> answer(const PaysUpTo<Top>& pays, const Sums& sums) {
    TableOddsUpTo<Top> odds;
    odds.pays = pays;
    odds.optimalReturn = Fraction(sums.paid, allDeals * drawScale);
    for (std::size_t category = 0; category <= static_cast<std::size_t>(Top); ++category) {
        odds.probability[category] = Fraction(sums.categories[category], allDeals * drawScale);
        if (sums.paid > 0) {
            odds.share[category] = Fraction(sums.categories[category] * pays[category], sums.paid);
        }
    }
    return odds;
}

}  // namespace tableOddsDetail

template <int Top>
std::vector<TableOddsUpTo<Top>> solveTables(
    const DrawCountsUpTo<Top>& counts, std::span<const std::type_identity_t<PaysUpTo<Top>>> tables,
    int threads) {
    std::vector<TableOddsUpTo<Top>> answers;
    Crew crew(threads);
    // Four lanes a pass.
    for (std::size_t first = 0; first < tables.size(); first += maxLanes) {
        std::vector<PayLane> lanes;
        for (std::size_t t = first; t < std::min(tables.size(), first + maxLanes); ++t) {
            lanes.push_back({&counts.sets(), tables[t]});
        }
        const auto sums = tableOddsDetail::everyDealSums(crew, lanes, true);
        for (std::size_t t = 0; t < lanes.size(); ++t) {
            answers.push_back(tableOddsDetail::answer<Top>(tables[first + t], sums[t]));
        }
    }
    return answers;
}
