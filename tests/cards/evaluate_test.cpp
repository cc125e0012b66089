#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "cards/deck.hpp"
#include "cards/evaluate.hpp"
#include "cards/lowball.hpp"
#include "support/hand_text.hpp"

namespace {

HandInPlay evaluated(const std::string& text) {
    HandInPlay game;
    game.handCards = hand(text);
    evaluateHand(game);
    return game;
}

struct NamedHand {
    const char* cards;
    HandCategory category;
    bool threeOfAKind;
    bool twoPair;
    bool pair;
};

void PrintTo(const NamedHand& h, std::ostream* os) {
    *os << h.cards << " -> " << h.category;
}

class HighHand : public testing::TestWithParam<NamedHand> {};

TEST_P(HighHand, ClassifiesAndKeepsTheOverlappingFlags) {
    const NamedHand& c = GetParam();
    const HandInPlay game = evaluated(c.cards);
    EXPECT_EQ(classifyHighHand(game), c.category);
    EXPECT_EQ(game.handFlags.threeOfAKind, c.threeOfAKind);
    EXPECT_EQ(game.handFlags.twoPair, c.twoPair);
    EXPECT_EQ(game.handFlags.pair, c.pair);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, HighHand,
    testing::Values(
        // Royal flush only for ten to ace; the wheel and nine to king are straight flushes.
        NamedHand{"AS KS QS JS TS", 1, false, false, false},
        NamedHand{"3D AD 5D 2D 4D", 2, false, false, false},
        NamedHand{"9C TC JC QC KC", 2, false, false, false},
        // Ace high and ace low straights; nothing wraps past the ace.
        NamedHand{"TH JD QC KS AH", 6, false, false, false},
        NamedHand{"AH 2D 3C 4S 5H", 6, false, false, false},
        NamedHand{"QH KD AC 2S 3H", 0, false, false, false},
        NamedHand{"JH QD KC AS 2H", 0, false, false, false},
        // Fours and full houses satisfy the lower flags too.
        NamedHand{"KH KD KC KS 5H", 3, true, true, true},
        NamedHand{"5H 5D 5C 5S KH", 3, true, true, true},
        NamedHand{"KH KD KC 5S 5H", 4, true, true, true},
        NamedHand{"5H 5D 5C KS KH", 4, true, true, true},
        // Two pair in all three places.
        NamedHand{"KH KD 9C 9S 2H", 8, false, true, true},
        NamedHand{"KH 9D 9C 2S 2H", 8, false, true, true},
        NamedHand{"KH KD 9C 2S 2H", 8, false, true, true},
        // Trips at the top, middle and bottom.
        NamedHand{"KH KD KC 9S 2H", 7, true, false, true},
        NamedHand{"KH 9D 9C 9S 2H", 7, true, false, true},
        NamedHand{"KH 9D 2C 2S 2H", 7, true, false, true},
        // A pair pays nothing, aces included.
        NamedHand{"AH AD KC 9S 2H", 0, false, false, true},
        NamedHand{"2S 4S 6S 8S TS", 5, false, false, false}),
    [](const testing::TestParamInfo<NamedHand>& param) { return handTestName(param.param.cards); });

TEST(EvaluateHand, SortsByRankThenCardNumberHighestFirst) {
    // Every input order gives the same result: ranks falling, and within a
    // rank the higher card number (the later suit) first.
    struct Case {
        const char* cards;
        const char* sorted;
        std::array<int, 5> ranks;
    };
    for (const Case& c : {Case{"9H AS 9S AH 9D", "9S 9D 9H AS AH", {9, 9, 9, 1, 1}},
                          Case{"KH 5S KS 3C 2H", "KS KH 5S 3C 2H", {13, 13, 5, 3, 2}},
                          Case{"7D 7C QH QS 4H", "QS QH 7C 7D 4H", {12, 12, 7, 7, 4}},
                          Case{"5H 5D 5C 5S KH", "KH 5S 5C 5D 5H", {13, 5, 5, 5, 5}},
                          Case{"AH 2D 2H 3H AD", "3H 2D 2H AD AH", {3, 2, 2, 1, 1}}}) {
        std::array<Card, 5> cards = hand(c.cards);
        std::sort(cards.begin(), cards.end());
        do {
            HandInPlay game;
            game.handCards = cards;
            evaluateHand(game);
            ASSERT_EQ(game.handCards, hand(c.sorted)) << c.cards;
            ASSERT_EQ(game.handRanks, c.ranks) << c.cards;
        } while (std::next_permutation(cards.begin(), cards.end()));
    }
}

TEST(EvaluateHand, FlagsFromAnEarlierHandDoNotLinger) {
    HandInPlay game = evaluated("AS KS QS JS TS");
    game.handCards = hand("2H 7D 9C JS KH");
    evaluateHand(game);
    EXPECT_FALSE(game.handFlags.flush);
    EXPECT_FALSE(game.handFlags.straight);
    EXPECT_EQ(classifyHighHand(game), 0);
}

TEST(EvaluateHand, AllHandsSortAndGiveTheKnownCounts) {
    std::array<long, 9> high{};
    std::array<long, 9> low{};
    HandInPlay game;
    for (Card a = 0; a < 52; ++a) {
        for (Card b = a + 1; b < 52; ++b) {
            for (Card c = b + 1; c < 52; ++c) {
                for (Card d = c + 1; d < 52; ++d) {
                    for (Card e = d + 1; e < 52; ++e) {
                        const std::uint64_t dealt =
                            (std::uint64_t{1} << a) | (std::uint64_t{1} << b) |
                            (std::uint64_t{1} << c) | (std::uint64_t{1} << d) |
                            (std::uint64_t{1} << e);
                        game.handCards = {a, b, c, d, e};
                        evaluateHand(game);
                        const auto& h = game.handCards;
                        std::uint64_t cardsHeld = 0;
                        bool inOrder = true;
                        for (std::size_t i = 0; i < 5; ++i) {
                            cardsHeld |= std::uint64_t{1} << h[i];
                            if (i < 4) {
                                const int above = rankOf(h[i]);
                                const int below = rankOf(h[i + 1]);
                                inOrder &= above > below || (above == below && h[i] > h[i + 1]);
                            }
                        }
                        if (!inOrder || cardsHeld != dealt) {
                            ADD_FAILURE() << "order after " << a << " " << b << " " << c << " " << d
                                          << " " << e;
                            return;
                        }
                        ++high[static_cast<std::size_t>(classifyHighHand(game))];
                        ++low[static_cast<std::size_t>(classifyLowballHand(game))];
                    }
                }
            }
        }
    }
    // Category 0 is one pair (1,098,240) or nothing better (1,302,540).
    EXPECT_EQ(high,
              (std::array<long, 9>{2'400'780, 4, 36, 624, 3'744, 5'108, 10'200, 54'912, 123'552}));

    // Lowball: each paying set of five ranks comes in 4^5 - 4 = 1020 suit
    // patterns that are not all one suit. The sets per category:
    //   2: 6-4-3-2-A                               1
    //   3: 7-4-3-2-A, 6-5-4-3-A, 6-5-4-2-A, 6-5-3-2-A 4
    //   4: 7-5 and three of 4,3,2,A                C(4,3) = 4
    //   5: 7-6 and three of 5,4,3,2,A, not 5-4-3   C(5,3) - 1 = 9
    //   6: 8-4-3-2-A                               1
    //   7: 8-5 and three of 4,3,2,A                4
    //   8: 8-6 and three of 5,4,3,2,A              10
    // Category 1 is 6-4-3-2-A in one of four suits.
    constexpr long mixed = 1024 - 4;
    const std::array<long, 9> rankSets{0, 0, 1, 4, 4, 9, 1, 4, 10};
    long paying = 4;
    EXPECT_EQ(low[1], 4);
    for (std::size_t category = 2; category <= 8; ++category) {
        EXPECT_EQ(low[category], rankSets[category] * mixed) << "category " << category;
        paying += rankSets[category] * mixed;
    }
    EXPECT_EQ(low[0], 2'598'960 - paying);
}

}  // namespace
