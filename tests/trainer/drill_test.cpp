#include "trainer/drill.hpp"

#include <gtest/gtest.h>

#include "coach/chart_names.hpp"
#include "game/main_cycle.hpp"
#include "memory_store.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/hand_text.hpp"
#include "support/scripted_deals.hpp"
#include "support/scripted_device.hpp"
#include "trainer/trainer.hpp"

namespace {

// Four to a royal stood pat on at five coins: a mistake of 10.19 a coin.
HandRecord royalMistake() {
    HandRecord hand;
    hand.mode = TrainerMode::quiz;
    hand.coins = 5;
    hand.cards = *parseCards("Th Js 3s Qs Ks");
    hand.judged = Judged::mistake;
    hand.kept = {31, Fraction(11, 1), "FLUSH"};
    hand.best = {0b11011, Fraction(996, 47), "4 TO A ROYAL"};
    hand.chart = hand.best;
    return hand;
}

HandRecord answered(const std::array<Card, 5>& cards, bool right) {
    HandRecord hand = royalMistake();
    hand.mode = TrainerMode::drill;
    hand.cards = cards;
    hand.judged = right ? Judged::best : Judged::mistake;
    return hand;
}

bool isTheMistake(const std::array<Card, 5>& cards) {
    return dealKey(PlayMode::high, 5, cards) == dealKey(PlayMode::high, 5, royalMistake().cards);
}

// The recorded mistake comes back, its suits renamed, never two hands
// running; answered right twice in a row it is done with; hard hands
// stand between.
TEST(Drill, DealsARecordedMistakeUntilItIsRightTwiceInARow) {
    Drill drill({royalMistake()}, 7);
    EXPECT_TRUE(drill.fromRecord());
    std::vector<int> dealtAt;
    bool renamed = false;
    int rights = 0;
    for (int hand = 1; hand <= 20; ++hand) {
        const std::array<Card, 5> cards = drill.deal(PlayMode::high, 5);
        const bool mistake = isTheMistake(cards);
        if (mistake) {
            dealtAt.push_back(hand);
            renamed = renamed || cards != royalMistake().cards;
        } else {
            EXPECT_TRUE(isHardDeal(cards, PlayMode::high, 5)) << cardsText(cards);
        }
        // Wrong the first time it comes back, then right twice.
        const bool right = !mistake || dealtAt.size() > 1;
        rights += mistake && right ? 1 : 0;
        drill.answered(answered(cards, right));
    }
    EXPECT_EQ(dealtAt.size(), 3u);
    for (std::size_t i = 1; i < dealtAt.size(); ++i) {
        EXPECT_GT(dealtAt[i] - dealtAt[i - 1], Drill::spacing);
    }
    EXPECT_EQ(rights, 2);
    EXPECT_TRUE(renamed);
    EXPECT_EQ(drill.due(), 0u);
}

// A mistake of another table waits for its table; none at all, hard hands.
TEST(Drill, WithoutAMistakeOfTheTableItDealsHardHands) {
    Drill drill({royalMistake()}, 11);
    for (int hand = 0; hand < 6; ++hand) {
        const std::array<Card, 5> cards = drill.deal(PlayMode::high, 1);
        EXPECT_FALSE(isTheMistake(cards));
        EXPECT_TRUE(isHardDeal(cards, PlayMode::high, 1)) << cardsText(cards);
    }
    Drill fresh({}, 3);
    EXPECT_FALSE(fresh.fromRecord());
    EXPECT_TRUE(isHardDeal(fresh.deal(PlayMode::lowball, 1), PlayMode::lowball, 1));
    EXPECT_EQ(fresh.left(), Drill::roundHands);
}

// Through the machine: the drill puts its cards in the hand once the bet is
// made, whatever the clock seeds the machine with; the draw comes from the
// machine's own generator as without the drill; the record marks the hand
// as the drill's, and the margin counts the round down.
TEST(Drill, DealsThroughTheMachineWithoutTouchingItsGenerator) {
    std::vector<std::array<Card, 5>> shown;
    std::vector<std::array<Card, 5>> drawn;
    for (const int minute : {7, 31}) {
        ScriptedDevice device;
        TextScreen screen(device);
        ScriptedDeals deals(screen);
        device.setTimeOfDay(10, minute, 5);
        GameState game;
        Coach coach(device, CoachMode::quiz);
        MemoryStore store;
        store.text = progressHeader() + recordLine(royalMistake());
        Trainer trainer(coach, TrainerMode::drill,
                        {&store, true, [] { return Stamp{2025, 1, 5, 9, 0, 0, 0}; }, 5, {}});
        // The machine's five, then its draw for the cards thrown.
        deals.dealCards(cardsFromText("2C 3C 4C 5C 6C 9D 9H"));
        screen.setBeforePresent([&] { coach.refresh(game); });
        device.pushKeys({keys::enter, "S", "B", "B", "B", "B", "3", "4", keys::enter});
        EXPECT_THROW(
            {
                startGame(game, screen);
                runMainCycle(game, screen, &trainer, &deals);
            },
            ScriptExhausted);
        const History kept = readHistory(store.text);
        ASSERT_EQ(kept.hands.size(), 2u);
        const HandRecord& drilled = kept.hands[1];
        EXPECT_EQ(drilled.mode, TrainerMode::drill);
        EXPECT_TRUE(isTheMistake(drilled.cards)) << cardsText(drilled.cards);
        shown.push_back(drilled.cards);
        drawn.push_back(game.handCards);
        EXPECT_EQ(device.panels.back()[1], "DRILL  9 LEFT");
        EXPECT_EQ(trainer.history().hands.size(), 2u);
    }
    EXPECT_EQ(shown[0], shown[1]);
    // The two thrown drawn from the machine: the fractions after its five
    // (the hand is sorted once evaluated).
    for (const auto& hand : drawn) {
        for (const Card nine : cardsFromText("9D 9H")) {
            EXPECT_NE(std::find(hand.begin(), hand.end(), nine), hand.end());
        }
    }
}

}  // namespace
