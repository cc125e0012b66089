#pragma once

// The game's charts made shorter, for a learner choosing how much to learn:
// the best chart found of at most N lines for a table, and what charts of
// each length listed give up (short_charts.hpp says how they were found).

#include <vector>

#include "strategy/chart.hpp"
#include "strategy/fraction.hpp"

struct ChartLength {
    int lines = 0;  // the chart's own
    Fraction gap;   // below the best play, per coin bet
};

// The lengths the machine's table has charts of, shortest first, the
// game's own chart last.
std::vector<ChartLength> chartLengths(PlayMode mode, int coins);

// The longest chart listed of at most `lines` lines (the game's own where
// `lines` reaches it), built on first use and kept; lines at least 1.
const Chart& chartOfAtMost(PlayMode mode, int coins, int lines);
