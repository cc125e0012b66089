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
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "strategy/deal_classes.hpp"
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
// std::invalid_argument for other coins.
const TableOdds& tableOdds(PlayMode mode, int coins);

// Every deal once for several pay tables of one scoring, which share the
// draw counts; the answers come in the order of the tables.
template <int Top>
std::vector<TableOddsUpTo<Top>> solveTables(
    const DrawCountsUpTo<Top>& counts, std::span<const std::type_identity_t<PaysUpTo<Top>>> tables);
extern template std::vector<TableOdds> solveTables(const DrawCounts& counts,
                                                   std::span<const Pays> tables);

namespace tableOddsDetail {

inline constexpr std::int64_t allDeals = 2'598'960;

// What one table adds up over the deals, in deals times 1 / drawScale.
template <int Top>
struct Sums {
    std::int64_t paid = 0;
    std::array<std::int64_t, Top + 1> categories{};
};

}  // namespace tableOddsDetail

template <int Top>
std::vector<TableOddsUpTo<Top>> solveTables(
    const DrawCountsUpTo<Top>& counts,
    std::span<const std::type_identity_t<PaysUpTo<Top>>> tables) {
    // At most 2,598,960 deals times 800 * drawScale: below 2^54.
    std::vector<tableOddsDetail::Sums<Top>> sums(tables.size());
    HoldCountsUpTo<Top> holds{};
    for (const DealClass& deal : dealClasses()) {
        counts.holdCounts(deal.rising, holds);
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const PaysUpTo<Top>& pays = tables[t];
            unsigned best = 0;
            std::int64_t bestValue = scaledValue(holds[0], 0, pays);
            for (unsigned keep = 1; keep < holdCount; ++keep) {
                const std::int64_t value = scaledValue(holds[keep], cardsIn(keep), pays);
                if (playsBefore(holds[keep], keep, value, holds[best], best, bestValue)) {
                    best = keep;
                    bestValue = value;
                }
            }
            tableOddsDetail::Sums<Top>& s = sums[t];
            s.paid += bestValue * deal.deals;
            const std::int64_t weight = drawWeight(cardsIn(best)) * deal.deals;
            for (std::size_t category = 0; category < s.categories.size(); ++category) {
                s.categories[category] += holds[best][category] * weight;
            }
        }
    }

    std::vector<TableOddsUpTo<Top>> answers(tables.size());
    for (std::size_t t = 0; t < tables.size(); ++t) {
        answers[t].pays = tables[t];
        answers[t].optimalReturn = Fraction(sums[t].paid, tableOddsDetail::allDeals * drawScale);
        for (std::size_t category = 0; category < sums[t].categories.size(); ++category) {
            answers[t].probability[category] =
                Fraction(sums[t].categories[category], tableOddsDetail::allDeals * drawScale);
            if (sums[t].paid > 0) {
                answers[t].share[category] =
                    Fraction(sums[t].categories[category] * tables[t][category], sums[t].paid);
            }
        }
    }
    return answers;
}
