/*
 * Checks the text sessionReview builds from a Session: a line of totals, then the mistakes ranked
 * by cost, or a plain sentence when there are none. The hands are priced by analyseHand, so the
 * expected figures follow from the odds.
 */
#include "coach/review.hpp"

#include <gtest/gtest.h>

#include "strategy/hold_odds.hpp"
#include "support/hand_text.hpp"

namespace {

// Bit i of held keeps card i as dealt, so 31 keeps all five and 0b01000 only the fourth. The best
// hold is read from odds[0], which relies on analyseHand putting the highest value first.
PlayedHand played(const char* cards, int coins, unsigned held) {
    PlayedHand one;
    one.coins = coins;
    one.cards = hand(cards);
    const HandOdds odds = analyseHand(one.cards, PlayMode::high, coins);
    one.held = held;
    one.best = odds[0].keep;
    one.heldValue = oddsOfHold(odds, held).ev;
    one.bestValue = odds[0].ev;
    return one;
}

TEST(Review, NamesEachMistakesHandHoldsAndCost) {
    Session session;
    session.record(played("TS JS 3S QS KS", 1, 31), 11);      // the flush: best on one coin
    session.record(played("TS JS 3S QS KS", 5, 31), 55);      // on five the royal draw is
    session.record(played("2H 7D 9C JS KH", 1, 0b01000), 0);  // the jack alone
    const std::string review = sessionReview(session);
    EXPECT_TRUE(review.starts_with("The coach's review: 3 hands, 2 mistakes, ")) << review;
    // The costlier one first: 5 x (996 - 517) / 47 coins.
    const std::size_t royal = review.find(
        "1. Hand 2, high poker, 5 coins: 10♠ J♠ 3♠ Q♠ K♠\n"
        "   your hold  10♠ J♠ 3♠ Q♠ K♠      11.0000  PAT FLUSH\n"
        "   best hold  10♠ J♠ -- Q♠ K♠      21.1915  4 TO A ROYAL\n"
        "   cost 10.1915 a coin bet, 50.9574 coins\n");
    EXPECT_NE(royal, std::string::npos) << review;
    // The leading 2 is the rank by cost and Hand 3 the order of play; hand 1 was a best hold and
    // takes no rank.
    const std::size_t jack = review.find("2. Hand 3, high poker, 1 coin:");
    EXPECT_NE(jack, std::string::npos) << review;
    EXPECT_LT(royal, jack);
}

TEST(Review, SaysSoWhenThereIsNothingToReview) {
    EXPECT_EQ(sessionReview(Session{}),
              "The coach's review: 0 hands, 0 mistakes, 0.0000 coins given up.\n");
    Session best;
    best.record(played("TS JS 3S QS KS", 1, 31), 11);
    EXPECT_NE(sessionReview(best).find("Every hold was a best hold.\n"), std::string::npos);
}

}  // namespace
