#pragma once

// What a chart returns, exactly: every deal (the suit classes, weighted) is
// played by the chart's first line, and the holds' values are summed as
// whole numbers of 1 / drawScale coins before they become fractions.
//
//   const ChartOdds odds = chartOdds(strategyChart(mode, coins), mode, coins);
//   odds.lines[i].played     how often line i is the line played
//   odds.lines[i].ev         its average EV per coin bet when played
//   odds.chartReturn         the chart's return; odds.optimalReturn the best play's
//
// One pass over the 134,459 classes, about as long as the table's own odds.

#include <cstdint>
#include <vector>

#include "strategy/chart.hpp"
#include "strategy/deal_classes.hpp"
#include "strategy/draw_counts.hpp"
#include "strategy/fraction.hpp"
#include "strategy/hold_order.hpp"
#include "strategy/pays.hpp"
#include "strategy/table_odds.hpp"

struct ChartOdds {
    struct Line {
        Fraction played;  // the share of deals this line plays
        Fraction ev;      // the mean EV per coin bet of those deals (0 if none)
    };
    std::vector<Line> lines;
    Fraction chartReturn;
    Fraction optimalReturn;
    // The share of deals on which the chart's hold is worth as much as the
    // best hold.
    Fraction agreement;
};

template <int Top>
ChartOdds chartOdds(const Chart& chart, const DrawCountsUpTo<Top>& counts,
                    const PaysUpTo<Top>& pays) {
    const std::int64_t all = tableOddsDetail::allDeals;
    std::vector<std::int64_t> deals(chart.size());
    std::vector<std::int64_t> paid(chart.size());
    std::int64_t optimal = 0;
    std::int64_t agreeing = 0;
    HoldCountsUpTo<Top> holds{};
    for (const DealClass& deal : dealClasses()) {
        counts.holdCounts(deal.rising, holds);
        std::int64_t best = 0;
        for (unsigned keep = 0; keep < holdCount; ++keep) {
            best = std::max(best, scaledValue(holds[keep], cardsIn(keep), pays));
        }
        const ChartPlay play = chart.playCodes(deal.rising);
        const std::int64_t value = scaledValue(holds[play.keep], cardsIn(play.keep), pays);
        deals[play.line] += deal.deals;
        paid[play.line] += value * deal.deals;
        optimal += best * deal.deals;
        agreeing += value == best ? deal.deals : 0;
    }
    ChartOdds odds;
    std::int64_t total = 0;
    for (std::size_t line = 0; line < chart.size(); ++line) {
        odds.lines.push_back(
            {Fraction(deals[line], all),
             deals[line] == 0 ? Fraction() : Fraction(paid[line], deals[line] * drawScale)});
        total += paid[line];
    }
    odds.chartReturn = Fraction(total, all * drawScale);
    odds.optimalReturn = Fraction(optimal, all * drawScale);
    odds.agreement = Fraction(agreeing, all);
    return odds;
}

// The game's chart of a mode and coins, with the draw tables and pays of that
// table; worked out once a table and kept.
const ChartOdds& chartOdds(PlayMode mode, int coins);
