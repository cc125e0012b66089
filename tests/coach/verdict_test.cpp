#include "coach/verdict.hpp"

#include <gtest/gtest.h>

#include "support/hand_text.hpp"

namespace {

CoachedHand coached(const char* cards, PlayMode mode, unsigned held) {
    CoachedHand hand;
    hand.mode = mode;
    hand.cards = ::hand(cards);
    hand.odds = analyseHand(hand.cards, mode, 1);
    hand.chart = strategyChart(mode, 1).play(hand.cards);
    hand.held = held;
    return hand;
}

// Why, in the chart's words, for each way a hold can stand against the
// best and the chart's: a line above the player's, no line at all, the
// same line with the chart's choice of cards, the chart's own hold beaten
// on this deal (its exception), and neither the chart nor the player best.
TEST(Verdict, SaysWhyInTheChartsWords) {
    const struct {
        const char* cards;
        PlayMode mode;
        unsigned held;
        HoldKind kind;
        const char* reason;
    } cases[] = {
        {"6S 6D TH 3D TC", PlayMode::high, 0b00011, HoldKind::mistake, "TWO PAIR ranks above PAIR"},
        {"7D KH 5D 5C 4H", PlayMode::high, 0b10011, HoldKind::mistake,
         "PAIR is chart line 13; your hold is on no line"},
        {"2S QC 3D 6D KC", PlayMode::high, 0b01100, HoldKind::mistake,
         "2 TO A STRAIGHT FLUSH, 2 WAYS: the chart keeps Q♣ K♣"},
        {"2S 6H 7S 6C 7H", PlayMode::lowball, 0b00011, HoldKind::chartException,
         "chart line 30; on this deal 2♠ 6♥ 7♠ is worth 0.0099 more"},
        {"QS 3D 6D 2D 7H", PlayMode::lowball, 0b01011, HoldKind::mistake,
         "chart line 15 keeps 3♦ 6♦ 2♦; on this deal 3♦ 6♦ 2♦ 7♥ is worth 0.0768 more"},
        {"6S AS 7D 3D QC", PlayMode::high, 0b01100, HoldKind::best, ""},
    };
    for (const auto& c : cases) {
        const CoachedHand hand = coached(c.cards, c.mode, c.held);
        EXPECT_EQ(holdKindOf(hand), c.kind) << c.cards;
        EXPECT_EQ(holdReason(hand), c.reason) << c.cards;
    }
}

}  // namespace
