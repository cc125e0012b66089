#include "strategy/table_odds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "strategy/figures.hpp"
#include "strategy/fraction_print.hpp"
#include "strategy/hold_odds.hpp"
#include "strategy/jacks_or_better.hpp"

namespace {

TEST(TableOdds, JacksOrBetterNineSixReturnsThePublishedFigure) {
    const Scoring scoring(jacksOrBetter);
    const DrawCountsUpTo<jacksOrBetterTop> counts(scoring);
    const std::array<PaysUpTo<jacksOrBetterTop>, 1> tables{jacksOrBetterPays};
    const TableOddsUpTo<jacksOrBetterTop> odds = solveTables(counts, tables)[0];
    // 99.5439 %, as every video-poker reference gives it; the exact value
    // comes from this run and pins it down.
    EXPECT_EQ(odds.optimalReturn.percent(4), "99.5439");
    EXPECT_EQ(odds.optimalReturn.text(), "1653526326983/1661102543100");
    // Its published standard deviation, 4.42, and variance, 19.51.
    const WideRatio variance = handVariance(odds.probability, odds.pays);
    EXPECT_EQ(variance.decimal(2), "19.51");
    EXPECT_EQ(variance.rootDecimal(2), "4.42");
}

// The categories of a table account for every deal and for the whole return.
void expectConsistent(const TableOdds& odds) {
    std::int64_t common = 1;
    for (const Fraction& p : odds.probability) {
        common = std::lcm(common, p.denominator());
    }
    std::int64_t total = 0;
    std::int64_t paid = 0;
    for (std::size_t c = 0; c < odds.probability.size(); ++c) {
        const Fraction& p = odds.probability[c];
        total += p.numerator() * (common / p.denominator());
        paid += p.numerator() * (common / p.denominator()) * odds.pays[c];
    }
    EXPECT_EQ(total, common);
    EXPECT_EQ(Fraction(paid, common), odds.optimalReturn);
    std::int64_t shares = 1;
    for (const Fraction& s : odds.share) {
        shares = std::lcm(shares, s.denominator());
    }
    std::int64_t sum = 0;
    for (const Fraction& s : odds.share) {
        sum += s.numerator() * (shares / s.denominator());
    }
    EXPECT_EQ(sum, shares);
}

TEST(TableOdds, GameTablesAddUp) {
    for (PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
        for (int coins : {1, 5}) {
            expectConsistent(tableOdds(mode, coins));
        }
    }
    // The bonus raises the five-coin return; lowball has none.
    EXPECT_GT(tableOdds(PlayMode::high, 5).optimalReturn,
              tableOdds(PlayMode::high, 4).optimalReturn);
    EXPECT_EQ(tableOdds(PlayMode::lowball, 5).optimalReturn,
              tableOdds(PlayMode::lowball, 1).optimalReturn);
    EXPECT_THROW(tableOdds(PlayMode::high, 0), std::invalid_argument);
}

}  // namespace
