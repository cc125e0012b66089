#include "strategy/short_chart.hpp"

#include <gtest/gtest.h>

#include <future>

#include "strategy/chart_odds.hpp"
#include "strategy/fraction_print.hpp"
#include "strategy/hold_odds.hpp"

namespace {

// Every shorter chart gives up what its table says, worked out again over
// every deal; a longer one never more than a shorter one, and at most N
// lines for N.
TEST(ShortChart, EachLengthGivesUpWhatItsTableSays) {
    for (const auto& [mode, coins] : {std::pair{PlayMode::high, 1}, std::pair{PlayMode::high, 5},
                                      std::pair{PlayMode::lowball, 1}}) {
        const std::vector<ChartLength> lengths = chartLengths(mode, coins);
        std::vector<std::future<Fraction>> worked;
        for (const ChartLength& length : lengths) {
            worked.push_back(std::async(std::launch::async, [mode, coins, length] {
                const Chart& chart = chartOfAtMost(mode, coins, length.lines);
                EXPECT_EQ(static_cast<int>(chart.size()), length.lines);
                const ChartOdds odds = chartOdds(chart, drawCounts(mode), paysFor(mode, coins));
                return odds.optimalReturn - odds.chartReturn;
            }));
        }
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            SCOPED_TRACE(std::to_string(lengths[i].lines) + " lines");
            EXPECT_EQ(worked[i].get(), lengths[i].gap);
            if (i > 0) {
                EXPECT_LE(lengths[i].gap, lengths[i - 1].gap);
            }
        }
        EXPECT_EQ(&chartOfAtMost(mode, coins, 40), &strategyChart(mode, coins));
        EXPECT_LE(chartOfAtMost(mode, coins, 7).size(), 7u);
        EXPECT_LE(chartOfAtMost(mode, coins, 1).size(), 2u);  // the shortest there is
    }
}

}  // namespace
