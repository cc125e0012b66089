#include "strategy/figures.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// A coin flip that pays 2 for 1 on a win (category 1) and nothing on a loss
// (category 0): the gambler's ruin, whose answers are known in closed form.
// With q / p the odds against a win, from b units before reaching 2b:
//   ((q/p)^b - (q/p)^2b) / (1 - (q/p)^2b), or b / 2b at even odds;
// and ever, (q/p)^b when the game favours the player, 1 when it does not.
TEST(Ruin, ACoinFlipIsTheGamblersRuin) {
    const std::array<int, 2> pays{0, 2};
    const struct {
        Fraction win;
        int units;
    } cases[] = {
        {Fraction(1, 2), 1}, {Fraction(1, 2), 10}, {Fraction(1, 2), 1000},   {Fraction(3, 5), 1},
        {Fraction(3, 5), 7}, {Fraction(3, 5), 50}, {Fraction(51, 100), 200}, {Fraction(2, 5), 5},
    };
    for (const auto& c : cases) {
        const Fraction lose = Fraction(1, 1) - c.win;
        const std::array<Fraction, 2> probability{lose, c.win};
        const RuinOdds got = ruinOdds(probability, pays, c.units);
        const long double p = static_cast<long double>(c.win.numerator()) / c.win.denominator();
        const long double ratio = (1 - p) / p;
        const long double b = c.units;
        const long double before =
            c.win == Fraction(1, 2)
                ? 0.5L
                : (std::pow(ratio, b) - std::pow(ratio, 2 * b)) / (1 - std::pow(ratio, 2 * b));
        const long double ever = ratio < 1 ? std::pow(ratio, b) : 1.0L;
        EXPECT_NEAR(static_cast<double>(got.beforeDoubling), static_cast<double>(before), 1e-12)
            << c.win.text() << " from " << c.units;
        EXPECT_NEAR(static_cast<double>(got.ever), static_cast<double>(ever), 1e-6)
            << c.win.text() << " from " << c.units;
    }
}

// A win of two bets at once: from one bet the walk goes down one or up two.
// Ruin before reaching 2 from 1: lose at once, 1/2; winning jumps past 2.
// Ever: r = 1/2 + r^3 / 2, whose least root is (sqrt 5 - 1) / 2.
TEST(Ruin, WinsThatJumpPastTheTarget) {
    const std::array<int, 2> pays{0, 3};
    const std::array<Fraction, 2> probability{Fraction(1, 2), Fraction(1, 2)};
    const RuinOdds got = ruinOdds(probability, pays, 1);
    EXPECT_NEAR(static_cast<double>(got.beforeDoubling), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(got.ever), (std::sqrt(5.0) - 1) / 2, 1e-9);
    EXPECT_THROW(ruinOdds(probability, pays, 0), std::invalid_argument);
    EXPECT_THROW(ruinOdds(probability, pays, maxRuinUnits + 1), std::invalid_argument);
}

TEST(Variance, OfATwoWayBetAndItsRoot) {
    // Pays 2 half the time: mean 1, mean square 2, variance 1.
    const std::array<int, 2> pays{0, 2};
    const std::array<Fraction, 2> even{Fraction(1, 2), Fraction(1, 2)};
    EXPECT_EQ(handVariance(even, pays).text(), "1/1");
    // Pays 3 a third of the time: variance 9/3 - 1 = 2, root 1.4142.
    const std::array<int, 2> three{0, 3};
    const std::array<Fraction, 2> third{Fraction(2, 3), Fraction(1, 3)};
    const WideRatio v = handVariance(third, three);
    EXPECT_EQ(v.text(), "2/1");
    EXPECT_EQ(v.decimal(3), "2.000");
    EXPECT_EQ(v.rootDecimal(4), "1.4142");
    EXPECT_EQ((WideRatio{9, 4}).rootDecimal(1), "1.5");
}

}  // namespace
