/*
 * Plays a chart over every class of deals in parallel and turns the totals into exact fractions.
 * Each piece of work adds whole numbers to its own Sums, everyDealSums merges the pieces, and
 * answer divides only at the end, so no rounding enters. chartOdds runs that chain once for each
 * of its four tables and keeps the results.
 */
#include "strategy/chart_odds.hpp"

#include "strategy/every_deal.hpp"
#include "strategy/hold_odds.hpp"
#include "strategy/table_odds.hpp"

namespace chartOddsDetail {

Sums everyDealSums(Crew& crew, const Chart& chart, const PayLane& lane) {
    const SetPays pays({&lane, 1});
    const std::vector<Sums> parts =
        overEveryDeal<Sums>(crew, [&](Sums& sums, const DealClass& deal) {
            // A piece sizes its vectors on its first deal. One that saw no deal stays empty, which
            // the merge below allows for by looping to the part's own size.
            if (sums.deals.empty()) {
                sums.deals.resize(chart.size());
                sums.paid.resize(chart.size());
            }
            DealSets sets;
            numberDeal(deal.rising, sets);
            std::array<Lanes, holdCount> paid;
            pays.holdPays(sets, paid);
            const std::int64_t best = bestValue(mostBySize(paid), 0);
            const ChartPlay play = chart.playCodes(deal.rising);
            // Holds of different sizes have different numbers of draws, 47 when four cards are
            // kept but one when all five are, so the raw sum is weighted to units of 1 / drawScale
            // before it is compared with best.
            const std::int64_t value =
                std::int64_t{paid[play.keep][0]} * drawWeight(cardsIn(play.keep));
            sums.deals[play.line] += deal.deals;
            sums.paid[play.line] += value * deal.deals;
            sums.optimal += best * deal.deals;
            // A different hold of equal value counts as agreeing; whole numbers make the test
            // exact.
            sums.agreeing += value == best ? deal.deals : 0;
        });
    Sums total;
    total.deals.resize(chart.size());
    total.paid.resize(chart.size());
    for (const Sums& part : parts) {
        for (std::size_t line = 0; line < part.deals.size(); ++line) {
            total.deals[line] += part.deals[line];
            total.paid[line] += part.paid[line];
        }
        total.optimal += part.optimal;
        total.agreeing += part.agreeing;
    }
    return total;
}

ChartOdds answer(const Sums& sums) {
    const std::int64_t all = tableOddsDetail::allDeals;
    ChartOdds odds;
    std::int64_t total = 0;
    for (std::size_t line = 0; line < sums.deals.size(); ++line) {
        // A line that is never played would give a zero denominator, so its EV stays the default
        // Fraction.
        odds.lines.push_back({Fraction(sums.deals[line], all),
                              sums.deals[line] == 0
                                  ? Fraction()
                                  : Fraction(sums.paid[line], sums.deals[line] * drawScale)});
        total += sums.paid[line];
    }
    odds.chartReturn = Fraction(total, all * drawScale);
    odds.optimalReturn = Fraction(sums.optimal, all * drawScale);
    odds.agreement = Fraction(sums.agreeing, all);
    return odds;
}

}  // namespace chartOddsDetail

const ChartOdds& chartOdds(PlayMode mode, int coins) {
    requireCoinsBet(coins);
    // The crew builds the mode's sums, the chart among their pieces, then
    // makes the pass.
    auto work = [](PlayMode m, int c) {
        Crew crew;
        const PlayMode modes[] = {m};
        prepareDeals(crew, modes, [&] { strategyChart(m, c); });
        const Pays pays = paysFor(m, c);
        return chartOddsDetail::answer(chartOddsDetail::everyDealSums(
            crew, strategyChart(m, c), {&drawCounts(m).sets(), pays}));
    };
    if (mode == PlayMode::high) {
        if (coins == 5) {
            static const ChartOdds highFive = work(mode, 5);
            return highFive;
        }
        // One to four coins share the odds worked out at one coin. Each table needs its own
        // static, since a static is initialised only by the first call to reach it.
        static const ChartOdds high = work(mode, 1);
        return high;
    }
    if (coins == 5) {
        static const ChartOdds lowballFive = work(mode, 5);
        return lowballFive;
    }
    static const ChartOdds lowball = work(mode, 1);
    return lowball;
}
