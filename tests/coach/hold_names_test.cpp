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
    EXPECT_EQ(keptCards(cards, 0b10110, " "), "10♦ J♣ 2♠");
    EXPECT_EQ(keptCards(cards, 0, " "), "");
}

TEST(HoldNames, HoldsByTheKeysThatMarkThem) {
    const std::array<Card, 5> cards = hand("TS JS 3S QS KS");
    struct Case {
        unsigned keep;
        const char* heading;
        const char* brief;
    };
    const Case cases[] = {
        {0b11011, "keep 1 2 4 5:", "10♠J♠Q♠K♠"},
        {0b00100, "keep 3:", "3♠"},
        {0b11111, "stand pat:", "stand pat"},
        {0, "draw five", "draw five"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holdHeading(c.keep), c.heading) << c.keep;
        EXPECT_EQ(holdShort(cards, c.keep), c.brief) << c.keep;
    }
}

}  // namespace
