#include "coach/session.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/hand_text.hpp"

namespace {

// A hand whose hold was worth `held` and the best `best`, per coin bet.
PlayedHand played(int coins, Fraction held, Fraction best) {
    PlayedHand one;
    one.coins = coins;
    one.cards = hand("TS JS 3S QS KS");
    one.heldValue = held;
    one.bestValue = best;
    one.chartValue = best;  // the chart agrees with the best hold
    return one;
}

TEST(Session, CountsMistakesAndTheCoinsTheyGaveUp) {
    Session session;
    EXPECT_FALSE(session.bestReturn());
    session.record(played(1, Fraction(11, 1), Fraction(11, 1)), 11);  // best
    session.record(played(5, Fraction(1, 2), Fraction(3, 4)), 0);     // 1/4 a coin, 5 coins
    session.record(played(1, Fraction(0, 1), Fraction(1, 3)), 0);
    EXPECT_EQ(session.hands(), 3);
    EXPECT_EQ(session.mistakes(), 2);
    EXPECT_EQ(session.givenUp(), Fraction(5, 4) + Fraction(1, 3));
    EXPECT_EQ(*session.actualReturn(), Fraction(11, 7));
    // 11 + 5/2 + 0 coins worth, and 11 + 15/4 + 1/3 at best, over 7 coins.
    EXPECT_EQ(*session.expectedReturn(), Fraction(27, 14));
    EXPECT_EQ(*session.bestReturn(), Fraction(181, 84));
}

// The chart's own hold where another is best on that deal: the chart's
// exception, counted apart and giving up nothing of the player's; so is a
// hold worth as much as the chart's. A hint is counted whatever the hold.
TEST(Session, CountsTheChartsExceptionsAndHintsApartFromMistakes) {
    Session session;
    PlayedHand chartHold = played(1, Fraction(1, 2), Fraction(3, 4));
    chartHold.chartValue = Fraction(1, 2);
    chartHold.hinted = true;
    session.record(chartHold, 0);
    PlayedHand worse = chartHold;
    worse.heldValue = Fraction(1, 4);
    session.record(worse, 0);
    EXPECT_EQ(session.chartExceptions(), 1);
    EXPECT_EQ(session.mistakes(), 1);
    EXPECT_EQ(session.givenUp(), Fraction(1, 2));
    EXPECT_EQ(session.hinted(), 2);
    ASSERT_EQ(session.costliest().size(), 1u);
    EXPECT_EQ(session.costliest()[0].heldValue, Fraction(1, 4));
}

TEST(Session, KeepsTheFiveCostliestMistakesEarliestFirstAmongEqualOnes) {
    Session session;
    // Costs in coins: 3, 1, 3, 5, 2, 1, 4; the hands are numbered from 1.
    for (const int cost : {3, 1, 3, 5, 2, 1, 4}) {
        session.record(played(1, Fraction(0, 1), Fraction(cost, 1)), 0);
    }
    std::vector<std::int64_t> numbers;
    for (const PlayedHand& hand : session.costliest()) {
        numbers.push_back(hand.number);
    }
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{4, 7, 1, 3, 5}));
    EXPECT_EQ(session.mistakes(), 7);
}

}  // namespace
