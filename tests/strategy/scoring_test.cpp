/*
 * Goes through all five-card hands to check that the Scoring objects put each in the same category
 * as the game's own classifiers, in high poker and lowball. It then checks that dealClasses
 * divides those same deals into distinct classes whose counts add up to the full number.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

#include "cards/evaluate.hpp"
#include "cards/lowball.hpp"
#include "strategy/deal_classes.hpp"
#include "strategy/scoring.hpp"

namespace {

TEST(Scoring, AgreesWithTheGameOnEveryHandInBothModes) {
    const Scoring& high = highScoring();
    const Scoring& lowball = lowballScoring();
    HandInPlay game;
    std::int64_t hands = 0;
    std::int64_t wrong = 0;
    std::array<Card, 5> h{};
    // Each card starts above the one before, so every set of five comes once: 52 choose 5 =
    // 2,598,960.
    for (h[0] = 0; h[0] < 52; ++h[0]) {
        for (h[1] = h[0] + 1; h[1] < 52; ++h[1]) {
            for (h[2] = h[1] + 1; h[2] < 52; ++h[2]) {
                for (h[3] = h[2] + 1; h[3] < 52; ++h[3]) {
                    for (h[4] = h[3] + 1; h[4] < 52; ++h[4]) {
                        game.handCards = h;
                        evaluateHand(game);
                        const bool same = high.category(h) == classifyHighHand(game) &&
                                          lowball.category(h) == classifyLowballHand(game);
                        // Counts every mismatch but reports only the first five.
                        if (!same && ++wrong <= 5) {
                            ADD_FAILURE() << "hand " << h[0] << ' ' << h[1] << ' ' << h[2] << ' '
                                          << h[3] << ' ' << h[4];
                        }
                        ++hands;
                    }
                }
            }
        }
    }
    EXPECT_EQ(hands, 2'598'960);
    EXPECT_EQ(wrong, 0);
}

TEST(DealClasses, CoverEveryDealOnceUpToTheSuits) {
    const auto classes = dealClasses();
    EXPECT_EQ(classes.size(), 134'459u);
    std::int64_t deals = 0;
    std::set<std::array<int, 5>> seen;
    for (const DealClass& c : classes) {
        deals += c.deals;
        ASSERT_TRUE(seen.insert(c.rising).second);
        // Strictly rising cards give a hand one spelling, without which the set could miss a
        // repeat.
        for (std::size_t i = 1; i < c.rising.size(); ++i) {
            ASSERT_LT(c.rising[i - 1], c.rising[i]);
        }
    }
    EXPECT_EQ(deals, 2'598'960);
}

}  // namespace
