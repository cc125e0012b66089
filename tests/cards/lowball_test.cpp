/*
 * Runs single hands through evaluateHand and then classifyLowballHand, and compares the category
 * with a table. The rows are grouped by what decides the result: straights and flushes, repeated
 * ranks, then the two highest ranks, ending with hands too high to pay.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "cards/evaluate.hpp"
#include "cards/lowball.hpp"
#include "support/hand_text.hpp"

namespace {

struct LowHand {
    const char* cards;
    HandCategory category;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of LowHand;
// failures then show the cards and category instead of raw bytes.
void PrintTo(const LowHand& h, std::ostream* os) {
    *os << h.cards << " -> " << h.category;
}

class LowballHand : public testing::TestWithParam<LowHand> {};

TEST_P(LowballHand, Classifies) {
    HandInPlay game;
    game.handCards = hand(GetParam().cards);
    evaluateHand(game);
    EXPECT_EQ(classifyLowballHand(game), GetParam().category);
}

// Test names come from the card text and gtest rejects duplicates, so no hand may be listed twice.
INSTANTIATE_TEST_SUITE_P(
    Hands, LowballHand,
    testing::Values(
        // Straights and flushes lose, the suited 6-4 alone excepted.
        LowHand{"5S 4S 3S 2S AS", 0}, LowHand{"5H 4D 3C 2S AH", 0}, LowHand{"6H 5D 4C 3S 2H", 0},
        LowHand{"7H 6D 5C 4S 3H", 0}, LowHand{"TH JD QC KS AH", 0}, LowHand{"6H 4H 3H 2H AH", 1},
        LowHand{"7C 4C 3C 2C AC", 0},
        // Any repeated rank loses.
        LowHand{"4H 4D 4C 4S AH", 0}, LowHand{"4H 4D 4C AS AH", 0}, LowHand{"6H 4D 4C 4S AH", 0},
        LowHand{"6H 4D 4C AS AH", 0}, LowHand{"AH AD 4C 3S 2H", 0},
        // The top two ranks place the rest.
        LowHand{"6H 4D 3C 2S AH", 2}, LowHand{"6H 5D 4C 3S AH", 3}, LowHand{"6H 5D 3C 2S AH", 3},
        LowHand{"7H 4D 3C 2S AH", 3}, LowHand{"7H 5D 4C 3S 2H", 4}, LowHand{"7H 5D 3C 2S AH", 4},
        LowHand{"7H 6D 5C 4S 2H", 5}, LowHand{"7H 6D 3C 2S AH", 5}, LowHand{"8H 4D 3C 2S AH", 6},
        LowHand{"8H 5D 4C 3S AH", 7}, LowHand{"8H 6D 5C 4S 3H", 8}, LowHand{"8H 6D 3C 2S AH", 8},
        LowHand{"8H 7D 4C 3S 2H", 0}, LowHand{"9H 4D 3C 2S AH", 0}, LowHand{"KH JD 9C 5S 3H", 0}),
    [](const testing::TestParamInfo<LowHand>& param) { return handTestName(param.param.cards); });

}  // namespace
