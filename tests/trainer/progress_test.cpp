#include "trainer/progress.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/screen_dump.hpp"

namespace {

// Nine hands over three days in each mode, a day and a confusion folded
// by an earlier compaction, a corrupt line and a torn end.
History fixture() {
    std::ifstream in(std::string(DRAWPOKER_SOURCE_DIR) + "/tests/trainer/fixtures/progress.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return readHistory(text.str());
}

TEST(Progress, TheFiguresOfAFixtureFile) {
    const Progress progress = progressOf(fixture());
    EXPECT_EQ(progress.skipped, 2);
    // 50 folded and 8 read; the mistakes' coins: 9/2 folded, 5 x (996/47 - 11)
    // for the royal draw, and a quarter coin for each of three 7-5 lows.
    EXPECT_EQ(progress.all,
              (Tally{58, 10, 2, 6, Fraction(9, 2) + Fraction(2395, 47) + Fraction(3, 4)}));
    EXPECT_EQ(progress.drill, (Tally{2, 1, 0, 0, Fraction(1, 4)}));
    EXPECT_EQ(progress.coach.hands, 3);
    EXPECT_EQ(progress.quiz.hands, 50 + 3);
    ASSERT_EQ(progress.days.size(), 4u);
    EXPECT_EQ(progress.days[0].date, "2025-03-03");
    EXPECT_EQ(progress.days[0].drill.hands, 2);
    EXPECT_EQ(progress.days[3].date, "2025-02-20");
    ASSERT_EQ(progress.confusions.size(), 2u);
    EXPECT_EQ(progress.confusions[0].kept, "2 TO A 7-5 LOW");
    EXPECT_EQ(progress.confusions[0].times, 11 + 3);
    EXPECT_EQ(progress.confusions[0].givenUp, Fraction(77, 10) + Fraction(3, 4));

    expectGolden(progressText(progress, "progress.txt"), "trainer/golden/progress.txt");
    expectGolden(progressJson(progress, "progress.txt"), "trainer/golden/progress.json");
}

// Compaction changes the lines, never the figures.
TEST(Progress, CompactionKeepsEveryFigure) {
    const History history = fixture();
    const History shorter = compacted(history, {3, 2, 0});
    ASSERT_EQ(shorter.hands.size(), 2u);
    History reread = readHistory(historyText(shorter));
    EXPECT_EQ(reread.skipped, 0);
    reread.skipped = history.skipped;
    EXPECT_EQ(progressText(progressOf(reread), "x"), progressText(progressOf(history), "x"));
}

TEST(Progress, NothingYet) {
    EXPECT_EQ(progressText(progressOf(History{}), "p.txt"),
              "drawpoker progress, kept in p.txt\n"
              "No hands kept yet: play with --coach, --quiz or --drill.\n");
}

}  // namespace
