/*
 * Checks the values a freshly made GameState holds and samples the card pictures that
 * buildCardFaces fills in.
 */
#include "game/game_state.hpp"

#include <gtest/gtest.h>

TEST(GameState, StartValues) {
    GameState g;
    EXPECT_EQ(g.purse, Money::dollars(10));
    EXPECT_EQ(g.coinValue, Money::cents(25));
    EXPECT_EQ(g.coinsBet, 1);
    EXPECT_TRUE(g.highPoker);
    EXPECT_TRUE(g.soundOn);
    EXPECT_FALSE(g.freezeBet);
    EXPECT_EQ(g.backgroundColour, 1);
    EXPECT_EQ(g.cardBackColour, 4);
    EXPECT_EQ(g.normalColumnAttr, 30);
    EXPECT_EQ(g.betColumnAttr, 78);
    EXPECT_EQ(g.dealSpeed, 1);
    EXPECT_EQ(g.handsDealt, 0);
    EXPECT_EQ(g.biggestWin, Money());
}

// cardFace takes the suit, then the rank. In these samples the suit's sign is its number plus 3:
// spades, 3, give \x06 and clubs, 2, give \x05.
TEST(GameState, CardFacesFollowTheRankTemplates) {
    GameState g;
    buildCardFaces(g);
    const CardPicture& tenOfSpades = g.cardFace(3, 10);
    EXPECT_EQ(tenOfSpades[0], "10   ");
    EXPECT_EQ(tenOfSpades[6], "   10");
    EXPECT_EQ(tenOfSpades[2], " \x06\x06\x06 ");
    EXPECT_EQ(g.cardFace(0, 12)[3], " \x03Q\x03 ");  // queen of hearts
    EXPECT_EQ(g.cardFace(2, 1)[3], "  \x05  ");      // ace of clubs
}
