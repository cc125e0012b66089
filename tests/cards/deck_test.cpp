/*
 * Checks how cards are numbered, dealt and replaced, and how the clock seeds the generator. The
 * Deal fixture joins a scripted clock, a screen and a queue of scripted fractions to one hand in
 * play. A test queues the cards it wants before it deals or draws; with nothing queued, the
 * numbers come from the screen's own generator. The checks then compare the hand, the deck's
 * availability flags and what is left of the queue or the generator's state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "cards/deck.hpp"
#include "screen/machine/random.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/scripted_deals.hpp"
#include "support/scripted_device.hpp"

namespace {

int cardsInDeck(const HandInPlay& game) {
    return static_cast<int>(std::count(game.deckAvailable.begin(), game.deckAvailable.end(), true));
}

// The member order matters: the screen is built on the device and the deals on the screen. The
// fixed clock makes unscripted deals repeatable.
struct Deal : testing::Test {
    ScriptedDevice device;
    TextScreen screen{device};
    ScriptedDeals deals{screen};
    HandInPlay game;
    Deal() { device.setTimeOfDay(10, 7, 5); }
    void deal() { newDeckAndDeal(game, deals, screen.timeOfDay()); }
};

TEST(CardDecoding, SuitRankAndColour) {
    struct Case {
        Card card;
        int suit;
        int rank;
        bool red;
    };
    // The cases sit at the edges of the suits, 13 cards each from zero: card 25 is 1 * 13 + 12, so
    // suit 1 and rank 13. Suits 0 and 1 are red.
    for (const Case& c : {Case{0, 0, 1, true}, Case{9, 0, 10, true}, Case{12, 0, 13, true},
                          Case{13, 1, 1, true}, Case{25, 1, 13, true}, Case{26, 2, 1, false},
                          Case{38, 2, 13, false}, Case{39, 3, 1, false}, Case{51, 3, 13, false}}) {
        EXPECT_EQ(suitOf(c.card), c.suit) << c.card;
        EXPECT_EQ(rankOf(c.card), c.rank) << c.card;
        EXPECT_EQ(isRed(c.card), c.red) << c.card;
    }
}

// The fields start out opposite to what is expected, so a deal that forgot to reset one would
// fail. Five cards out of 52 leave 47.
TEST_F(Deal, FreshDeckFiveCardsCountedAndAllToBeShown) {
    game.deckAvailable.fill(false);  // leftovers of the last hand
    game.discardFlags.fill(false);
    game.initialDeal = false;
    game.handsDealt = 41;
    deals.dealCards({0, 51, 13, 26, 39});

    deal();

    EXPECT_EQ(game.handCards, (std::array<Card, 5>{0, 51, 13, 26, 39}));
    EXPECT_EQ(cardsInDeck(game), 47);
    for (Card c : game.handCards) {
        EXPECT_FALSE(game.deckAvailable[c]) << c;
    }
    EXPECT_EQ(game.discardFlags, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_TRUE(game.initialDeal);
    EXPECT_EQ(game.handsDealt, 42);
}

TEST_F(Deal, FractionsMapToCardsByFloor) {
    struct Case {
        double fraction;
        Card card;
    };
    // The fractions lie just beside the borders between cards: 0.99 / 52 still gives card 0 and
    // 1.01 / 52 gives card 1. The largest double below 1 must give 51, as 52 would be outside the
    // deck.
    for (const Case& c : {Case{0.0, 0}, Case{0.99 / 52, 0}, Case{1.01 / 52, 1},
                          Case{25.99 / 52, 25}, Case{std::nextafter(1.0, 0.0), 51}}) {
        // The first two cases both expect card 0, so the deck has to be full again before each
        // pick.
        game.deckAvailable.fill(true);
        deals.pushFraction(c.fraction);
        EXPECT_EQ(pickCard(game, deals), c.card) << c.fraction;
    }
}

TEST_F(Deal, ACardAlreadyTakenCostsAnotherDraw) {
    deals.dealCards({5, 5, 7, 5, 8, 9, 10});
    deal();
    EXPECT_EQ(game.handCards, (std::array<Card, 5>{5, 7, 8, 9, 10}));
    // Seven fractions for five cards: an empty queue shows that both repeated 5s were drawn and
    // rejected.
    EXPECT_EQ(deals.fractionsLeft(), 0u);
}

TEST_F(Deal, TheGeneratorIsReseededFromTheClockBeforeTheDeal) {
    // Replay the deal on a generator seeded by hand: 07 x 05 = 35.
    RandomGenerator expectedRandom;
    expectedRandom.reseed(35);
    std::array<bool, 52> taken{};
    std::array<Card, 5> expected{};
    for (Card& card : expected) {
        do {
            card = static_cast<Card>(expectedRandom.next() * 52);
        } while (taken[card]);
        taken[card] = true;
    }

    deal();

    EXPECT_EQ(game.handCards, expected);
    // Equal states show that the deal took as many numbers as the replay, rejected ones included.
    EXPECT_EQ(screen.generator().state(), expectedRandom.state());
}

TEST_F(Deal, NothingDiscardedDrawsNothing) {
    deal();
    game.discardFlags.fill(false);
    const HandInPlay before = game;
    // A spare fraction is queued and the generator's state saved, so a needless draw from either
    // source would show.
    deals.pushFraction(ScriptedDeals::fractionFor(0));
    const auto generatorBefore = screen.generator().state();

    drawReplacements(game, deals);

    EXPECT_EQ(game.handCards, before.handCards);
    EXPECT_EQ(game.deckAvailable, before.deckAvailable);
    EXPECT_EQ(deals.fractionsLeft(), 1u);
    EXPECT_EQ(screen.generator().state(), generatorBefore);
}

TEST_F(Deal, DiscardedCardsNeverComeBack) {
    deals.dealCards({1, 2, 3, 4, 5});
    deal();
    game.discardFlags = {false, true, false, true, false};
    // 2 was discarded and 3 is held: neither can be drawn.
    deals.dealCards({2, 3, 20, 2, 30});

    // The second and fourth places are refilled in order: 2 and 3 are refused, 20 is taken, 2 is
    // refused again, 30 is taken. The deck goes from 47 to 45.
    drawReplacements(game, deals);

    EXPECT_EQ(game.handCards, (std::array<Card, 5>{1, 20, 3, 30, 5}));
    EXPECT_EQ(cardsInDeck(game), 45);
}

TEST_F(Deal, AllFiveDiscardedGivesTenDifferentCards) {
    for (int minute : {0, 7, 33, 59}) {
        device.setTimeOfDay(9, minute, 41);
        deal();
        std::set<Card> seen(game.handCards.begin(), game.handCards.end());
        // The deal leaves all five discard flags set, so this replaces the whole hand; ten cards
        // gone leave 42.
        drawReplacements(game, deals);
        seen.insert(game.handCards.begin(), game.handCards.end());

        EXPECT_EQ(seen.size(), 10u) << minute;
        EXPECT_EQ(cardsInDeck(game), 42) << minute;
        for (Card c : seen) {
            EXPECT_FALSE(game.deckAvailable[c]) << c;
        }
    }
}

// The hour has no part in the seed, and a zero minute or second makes it 0. The largest is 59 * 59
// = 3481.
TEST(SeedFromClock, MinutesTimesSeconds) {
    struct Case {
        int h, m, s;
        int seed;
    };
    for (const Case& c :
         {Case{12, 0, 37, 0}, Case{10, 7, 5, 35}, Case{12, 59, 59, 3481}, Case{23, 30, 0, 0}}) {
        ScriptedDevice device;
        TextScreen screen{device};
        device.setTimeOfDay(c.h, c.m, c.s, 0);
        EXPECT_EQ(seedFromClock(screen.timeOfDay()), c.seed) << c.h << ":" << c.m << ":" << c.s;
    }
}

}  // namespace
