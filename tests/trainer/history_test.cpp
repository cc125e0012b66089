#include "trainer/history.hpp"

#include <gtest/gtest.h>

#include "support/hand_text.hpp"

namespace {

HandRecord handOn(int day, Judged judged, const char* cards = "Th Js 3s Qs Ks") {
    HandRecord hand;
    hand.time = {2025, 1, day, 12, 0, 0, 0};
    hand.cards = *parseCards(cards);
    hand.judged = judged;
    hand.kept = {31, Fraction(judged == Judged::mistake ? 1 : 2, 1), "FLUSH"};
    hand.best = {15, Fraction(2, 1), "4 TO A FLUSH"};
    hand.chart = hand.best;
    return hand;
}

// Torn and corrupt lines are skipped and counted; the lines around them
// read, comments and blank lines are passed over, and a file from another
// system's editor reads the same.
TEST(History, SkipsAndCountsWhatItCannotRead) {
    const std::string a = recordLine(handOn(1, Judged::best));
    const std::string b = recordLine(handOn(2, Judged::mistake));
    std::string corrupt = b;
    corrupt[20] = '9';
    const History history =
        readHistory(progressHeader() + "# a note\n\n" + a + corrupt + "garbage\n" + b + "hand 20");
    ASSERT_EQ(history.hands.size(), 2u);
    EXPECT_EQ(history.hands[1], handOn(2, Judged::mistake));
    EXPECT_EQ(history.skipped, 3);
    EXPECT_TRUE(history.tornEnd);
    EXPECT_FALSE(history.fresh);

    std::string crlf = progressHeader() + a;
    crlf.insert(crlf.size() - 1, "\r");
    EXPECT_EQ(readHistory(crlf).hands.size(), 1u);
    // Without its header the lines still read.
    EXPECT_EQ(readHistory(a + b).hands.size(), 2u);
    EXPECT_TRUE(readHistory("").fresh);
    EXPECT_TRUE(readHistory("\n\n").fresh);
}

TEST(History, ANewerVersionIsNotRead) {
    const History history =
        readHistory("drawpoker progress 2\n" + recordLine(handOn(1, Judged::best)));
    EXPECT_EQ(history.newerVersion, 2);
    EXPECT_TRUE(history.hands.empty());
    EXPECT_FALSE(readHistory(progressHeader()).newerVersion);
}

// Compaction keeps the recent hands and the drill's, folds the rest by day
// and by confusion, and writes what reads back the same.
TEST(History, CompactionFoldsTheOldHandsAndKeepsTheDrills) {
    History history;
    history.hands.push_back(handOn(1, Judged::mistake, "2h 7d 9c Js 4h"));  // the drill's
    for (int i = 0; i < 6; ++i) {
        history.hands.push_back(handOn(1 + i / 3, i % 2 == 0 ? Judged::mistake : Judged::best));
    }
    // Right twice in a row: this deal is the drill's no more.
    history.hands.push_back(handOn(3, Judged::best));
    history.hands.push_back(handOn(3, Judged::best));
    const History shorter = compacted(history, {5, 2, 1});
    ASSERT_EQ(shorter.hands.size(), 3u);
    EXPECT_EQ(cardsText(shorter.hands[0].cards), "2h 7d 9c Js 4h");
    ASSERT_EQ(shorter.days.size(), 2u);
    EXPECT_EQ(shorter.days[0].date, "2025-01-01");
    EXPECT_EQ(shorter.days[0].hands, 3);
    EXPECT_EQ(shorter.days[0].mistakes, 2);
    EXPECT_EQ(shorter.days[1].hands, 3);
    EXPECT_EQ(shorter.days[1].givenUp, Fraction(1, 1));
    ASSERT_EQ(shorter.confusions.size(), 1u);
    EXPECT_EQ(shorter.confusions[0].kept, "FLUSH");
    EXPECT_EQ(shorter.confusions[0].times, 3);
    EXPECT_EQ(shorter.confusions[0].givenUp, Fraction(3, 1));

    const History again = readHistory(historyText(shorter));
    EXPECT_EQ(again.hands, shorter.hands);
    EXPECT_EQ(again.days, shorter.days);
    EXPECT_EQ(again.confusions, shorter.confusions);
    EXPECT_EQ(again.skipped, 0);
}

// A year of a hundred hands a day, one in ten a mistake on a deal of its
// own, compacted as the game does at a start.
TEST(History, AYearOfDailyPlayStaysSmall) {
    std::mt19937 random(2025);
    History history;
    for (int day = 0; day < 365; ++day) {
        for (int n = 0; n < 100; ++n) {
            HandRecord hand = handOn(1 + day % 28, n % 10 == 0 ? Judged::mistake : Judged::best);
            hand.cards = randomHand(random);
            hand.time.month = 1 + day / 31 % 12;
            hand.mode = n % 3 == 0 ? TrainerMode::drill : TrainerMode::quiz;
            history.hands.push_back(hand);
        }
        if (needsCompaction(history)) {
            history = compacted(history);
        }
    }
    const std::string text = historyText(history);
    EXPECT_LT(text.size(), 1'500'000u);
    EXPECT_GT(text.size(), 500'000u);
}

}  // namespace
