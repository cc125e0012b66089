#include "coach/final_hands.hpp"

#include <gtest/gtest.h>

#include <random>

#include "strategy/hold_odds.hpp"
#include "support/hand_text.hpp"

namespace {

// The final hands of every hold, priced by the pay table, are the value
// the odds give that hold: the counts belong to the right keep mask.
TEST(FinalHands, EveryHoldsCountsPayWhatTheOddsSay) {
    std::mt19937 random(7U);
    for (int n = 0; n < 200; ++n) {
        const std::array<Card, 5> cards = randomHand(random);
        const PlayMode mode = n % 2 == 0 ? PlayMode::high : PlayMode::lowball;
        const FinalHands finals = finalHands(cards, mode);
        const HandOdds odds = analyseHand(cards, mode, 1);
        const Pays pays = paysFor(mode, 1);
        for (unsigned keep = 0; keep < holdCount; ++keep) {
            std::int64_t paid = 0;
            std::int64_t draws = 0;
            for (std::size_t category = 0; category < pays.size(); ++category) {
                paid += std::int64_t{finals[keep][category]} * pays[category];
                draws += finals[keep][category];
            }
            ASSERT_EQ(draws, drawsFor(cardsIn(keep)));
            ASSERT_EQ(Fraction(paid, draws), oddsOfHold(odds, keep).ev) << keep;
        }
    }
}

TEST(FinalHands, TheLikeliestWinsBetterHandsFirstAmongEqualChances) {
    // Four to the royal in spades, the 3 thrown: 6 spades for a flush and 6
    // aces and nines for a straight, 1 card each for the royal and the
    // straight flush.
    const FinalHands finals = finalHands(hand("TS JS 3S QS KS"), PlayMode::high);
    const std::vector<FinalChance> wins = likeliestWins(finals, 0b11011, 3);
    ASSERT_EQ(wins.size(), 3u);
    EXPECT_EQ(wins[0].category, 5);  // flush
    EXPECT_EQ(wins[0].chance, Fraction(6, 47));
    EXPECT_EQ(wins[1].category, 6);  // straight
    EXPECT_EQ(wins[1].chance, Fraction(6, 47));
    EXPECT_EQ(wins[2].category, 1);  // the royal, before the straight flush
    EXPECT_EQ(wins[2].chance, Fraction(1, 47));
    // Standing pat on the flush: that and nothing else.
    const std::vector<FinalChance> pat = likeliestWins(finals, 31, 3);
    ASSERT_EQ(pat.size(), 1u);
    EXPECT_EQ(pat[0].chance, Fraction(1, 1));
    // A pat hand that pays nothing.
    EXPECT_TRUE(likeliestWins(finalHands(hand("2H 7D 9C JS KH"), PlayMode::high), 31, 3).empty());
}

}  // namespace
