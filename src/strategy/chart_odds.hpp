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
// One pass over the 134,459 classes, split over the cores.

#include <cstdint>
#include <vector>

#include "strategy/chart.hpp"
#include "strategy/crew.hpp"
#include "strategy/draw_counts.hpp"
#include "strategy/fraction.hpp"
#include "strategy/pays.hpp"
#include "strategy/set_sums.hpp"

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

namespace chartOddsDetail {

struct Sums {
    std::vector<std::int64_t> deals;  // by line
    std::vector<std::int64_t> paid;   // by line, in deals times 1 / drawScale
    std::int64_t optimal = 0;
    std::int64_t agreeing = 0;
};
// Every deal played by the chart and by the best play of one lane.
Sums everyDealSums(Crew& crew, const Chart& chart, const PayLane& lane);
ChartOdds answer(const Sums& sums);

}  // namespace chartOddsDetail

// Over `threads` threads, 0 for every core this process may use; the same
// answer for any number.
template <int Top>
ChartOdds chartOdds(const Chart& chart, const DrawCountsUpTo<Top>& counts,
                    const PaysUpTo<Top>& pays, int threads = 0) {
    Crew crew(threads);
    return chartOddsDetail::answer(
        chartOddsDetail::everyDealSums(crew, chart, {&counts.sets(), pays}));
}

// The game's chart of a mode and coins, with the draw tables and pays of that
// table; worked out once a table and kept.
const ChartOdds& chartOdds(PlayMode mode, int coins);
