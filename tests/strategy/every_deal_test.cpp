#include "strategy/every_deal.hpp"

#include <gtest/gtest.h>

#include <array>

#include "strategy/chart_odds.hpp"
#include "strategy/fraction_print.hpp"
#include "strategy/hold_odds.hpp"
#include "strategy/table_odds.hpp"

namespace {

// However the deals are split over threads, every table and chart comes
// out the same, to the last digit: 1, 2 and 7 threads (a count that leaves
// the last thread a smaller share) against the goldens' own run.
TEST(EveryDeal, AnyNumberOfThreadsGivesTheSameAnswers) {
    const std::array<Pays, 2> high{paysFor(PlayMode::high, 1), paysFor(PlayMode::high, 5)};
    const std::array<Pays, 1> lowball{paysFor(PlayMode::lowball, 1)};
    const Chart& chart = strategyChart(PlayMode::lowball, 1);
    const ChartOdds& expected = chartOdds(PlayMode::lowball, 1);
    for (int threads : {1, 2, 7}) {
        SCOPED_TRACE(threads);
        const auto highOdds = solveTables(drawCounts(PlayMode::high), high, threads);
        const auto lowballOdds = solveTables(drawCounts(PlayMode::lowball), lowball, threads);
        for (const auto& [got, want] :
             {std::pair{&highOdds[0], &tableOdds(PlayMode::high, 1)},
              std::pair{&highOdds[1], &tableOdds(PlayMode::high, 5)},
              std::pair{&lowballOdds[0], &tableOdds(PlayMode::lowball, 1)}}) {
            EXPECT_EQ(got->optimalReturn, want->optimalReturn);
            EXPECT_EQ(got->probability, want->probability);
            EXPECT_EQ(got->share, want->share);
        }
        const ChartOdds odds = chartOdds(chart, drawCounts(PlayMode::lowball), lowball[0], threads);
        EXPECT_EQ(odds.chartReturn, expected.chartReturn);
        EXPECT_EQ(odds.agreement, expected.agreement);
        for (std::size_t line = 0; line < chart.size(); ++line) {
            EXPECT_EQ(odds.lines[line].played, expected.lines[line].played) << line;
            EXPECT_EQ(odds.lines[line].ev, expected.lines[line].ev) << line;
        }
    }
}

}  // namespace
