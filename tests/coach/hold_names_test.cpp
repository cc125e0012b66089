/*
 * Checks how cards and keep masks become text, with bit 0 of a mask standing for the first card
 * and bit 4 for the fifth.
 */
#include "coach/hold_names.hpp"

#include <gtest/gtest.h>

#include "support/hand_text.hpp"

namespace {

TEST(HoldNames, CardsAsTheirFacesShowThem) {
    const std::array<Card, 5> cards = hand("AH TD JC QS 2S");
    EXPECT_EQ(cardName(cards[0]), "A♥");
    EXPECT_EQ(cardName(cards[1]), "10♦");
    EXPECT_EQ(cardName(cards[2]), "J♣");
    EXPECT_EQ(cardName(cards[3]), "Q♠");
    // Bits 1, 2 and 4 are set, so the queen at bit 3 is left out.
    EXPECT_EQ(keptCards(cards, 0b10110, " "), "10♦ J♣ 2♠");
    EXPECT_EQ(keptCards(cards, 0, " "), "");
}

// Five places, so the position of every card reads off its column, and
// the cards never run together.
TEST(HoldNames, HoldsAsTheFivePlacesOfTheHand) {
    EXPECT_EQ(holdSlots(hand("TS JS 3S QS KS"), 0b11011), "10♠ J♠ -- Q♠ K♠");
    EXPECT_EQ(holdSlots(hand("TS JS 3S QS KS"), 0), "-- -- -- -- --");
    EXPECT_EQ(holdSlots(hand("TH TD TC TS KH"), 31), "10♥ 10♦ 10♣ 10♠ K♥");
}

TEST(HoldNames, HoldsByTheKeysThatMarkThem) {
    // Bits count from 0 but keys from 1: bits 0, 1, 3 and 4 read as 1 2 4 5.
    EXPECT_EQ(holdHeading(0b11011), "keep 1 2 4 5:");
    EXPECT_EQ(holdHeading(0b00100), "keep 3:");
    EXPECT_EQ(holdHeading(31), "stand pat:");
    EXPECT_EQ(holdHeading(0), "draw five");
}

}  // namespace
