// The trainer through the real cycle of hands on the scripted Device: what
// it keeps of each hand, when, and what it says when it cannot.
#include "trainer/trainer.hpp"

#include <gtest/gtest.h>

#include "game/main_cycle.hpp"
#include "memory_store.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/hand_text.hpp"
#include "support/scripted_deals.hpp"
#include "support/scripted_device.hpp"

namespace {

// Notes the store's text as it stood at every key the game took.
struct StoreWatch : ScriptedDevice {
    const MemoryStore* store = nullptr;
    std::vector<std::string> atKeys;
    std::string readKey() override {
        std::string key = ScriptedDevice::readKey();
        atKeys.push_back(store->text);
        return key;
    }
};

class TrainedGame : public ::testing::Test {
  protected:
    MemoryStore store;
    StoreWatch device;
    TextScreen screen{device};
    ScriptedDeals deals{screen};
    GameState game;
    Coach coach{device, CoachMode::quiz};

    void SetUp() override { device.store = &store; }

    // Three hands on one coin, the cards all held: a flush (best), four to
    // a straight flush stood pat on (a mistake), and nothing (a mistake).
    void playThreeHands(TrainerSetup setup) {
        setup.store = setup.store != nullptr ? setup.store : &store;
        setup.clock = [] { return Stamp{2025, 1, 4, 11, 7, 5, 60}; };
        Trainer trainer(coach, TrainerMode::quiz, setup);
        deals.dealCards(cardsFromText("TS JS 3S QS KS"));
        deals.dealCards(cardsFromText("TS JS QS KS 2H"));
        deals.dealCards(cardsFromText("2H 7D 9C JS 4H"));
        device.pushKeys({keys::enter});
        for (int hand = 0; hand < 3; ++hand) {
            device.pushKeys({keys::enter, keys::enter, "x"});
        }
        EXPECT_THROW(
            {
                startGame(game, screen);
                runMainCycle(game, screen, &trainer, &deals);
            },
            ScriptExhausted);
        afterword = trainer.afterword();
        kept = trainer.history();
    }

    std::string afterword;
    History kept;
};

// Each hand is in the store when its end-of-hand prompt waits, before the
// next is dealt; the first brings the header.
TEST_F(TrainedGame, KeepsEveryHandBeforeTheNextIsDealt) {
    playThreeHands({});
    const History history = readHistory(store.text);
    ASSERT_EQ(history.hands.size(), 3u);
    EXPECT_EQ(history.skipped, 0);
    EXPECT_TRUE(
        store.text.starts_with("drawpoker progress 1\nhand 2025-01-04 11:07:05 +0100 | "
                               "quiz high 1 | Ts Js 3s Qs Ks | best | kept 12345 11/1 "
                               "PAT FLUSH | best 12345 11/1 PAT FLUSH | "))
        << store.text;
    EXPECT_EQ(history.hands[1].judged, Judged::mistake);
    EXPECT_EQ(history.hands[1].best.line, "4 TO A STRAIGHT FLUSH, OPEN");
    EXPECT_EQ(store.appends, 3);
    // The keys: help, then per hand deal, draw, the prompt's.
    ASSERT_EQ(device.atKeys.size(), 10u);
    for (int hand = 0; hand < 3; ++hand) {
        EXPECT_EQ(readHistory(device.atKeys[static_cast<std::size_t>(3 + 3 * hand)]).hands.size(),
                  static_cast<std::size_t>(hand + 1));
    }
    EXPECT_EQ(afterword, "");
}

// A file cut off mid-line by a crash: the torn end stays a line of its own
// (skipped when read), and the hands after it read whole.
TEST_F(TrainedGame, AfterATornEndTheNextHandStartsALineOfItsOwn) {
    store.text = progressHeader() + "hand 2025-01-03 22:00:00 +0100 | quiz hi";
    playThreeHands({});
    const History history = readHistory(store.text);
    EXPECT_EQ(history.hands.size(), 3u);
    EXPECT_EQ(history.skipped, 1);
    EXPECT_FALSE(history.tornEnd);
}

TEST_F(TrainedGame, AFileOfANewerVersionIsLeftAsItIs) {
    store.text = "drawpoker progress 2\nhand of a kind yet to come\n";
    const std::string before = store.text;
    playThreeHands({});
    EXPECT_EQ(store.text, before);
    EXPECT_EQ(store.appends + store.replaces, 0);
    EXPECT_EQ(afterword,
              "drawpoker: no progress was kept: the progress file is of version 2, newer than "
              "this drawpoker's; it was left as it is.\n");
}

// The game plays on, and says once what was lost.
TEST_F(TrainedGame, WhenTheStoreFailsTheGamePlaysOnAndSaysSoOnce) {
    store.appendsLeft = 1;
    playThreeHands({});
    EXPECT_EQ(readHistory(store.text).hands.size(), 1u);
    EXPECT_EQ(game.handsDealt, 4);  // and the next one dealt
    EXPECT_EQ(afterword,
              "drawpoker: progress was kept for 1 hand of this game, then no more: the disk is "
              "full.\n");

    MemoryStore unreadable;
    unreadable.readable = false;
    TrainerSetup setup;
    setup.store = &unreadable;
    Trainer trainer(coach, TrainerMode::coach, setup);
    EXPECT_EQ(trainer.afterword(), "drawpoker: no progress was kept: the disk is full.\n");
}

TEST_F(TrainedGame, NoHistoryKeepsNothing) {
    TrainerSetup setup;
    setup.keep = false;
    playThreeHands(setup);
    EXPECT_EQ(store.text, "");
    EXPECT_EQ(afterword, "");
    EXPECT_EQ(kept.hands.size(), 3u);  // the drill still counts them
}

// Past its limit the file is written anew at the start, the figures and
// the drill's hands kept; where that fails the file stays and grows.
TEST_F(TrainedGame, ALongFileIsCompactedAtTheStart) {
    TrainerSetup setup;
    setup.limits = {4, 2, 1};
    store.text = progressHeader();
    HandRecord old;
    old.cards = *parseCards("Ah Kh Qh Jh 9c");
    for (int i = 0; i < 5; ++i) {
        store.text += recordLine(old);
    }
    playThreeHands(setup);
    EXPECT_EQ(store.replaces, 1);
    const History history = readHistory(store.text);
    EXPECT_EQ(history.hands.size(), 2u + 3u);
    ASSERT_EQ(history.days.size(), 1u);
    EXPECT_EQ(history.days[0].hands, 3);
}

}  // namespace
