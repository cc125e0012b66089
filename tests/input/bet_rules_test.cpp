/*
 * Checks that the purse, the number of coins and the panel move together when a stake is taken or
 * returned, a coin is added or the coin value changes. takeStake opens a hand and pays for the
 * coins bet so far; raiseBet then adds a coin and tells by its result whether betting goes on, the
 * hand is dealt or the player starts over past the credit limit. The tests set the purse directly
 * and queue an answer key before the call that asks for it.
 */
#include "input/bet_rules.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "input/prompts.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/machine/keys.hpp"
#include "table_fixture.hpp"

namespace {

Money c(std::int64_t cents) {
    return Money::cents(cents);
}

// What one raise must leave behind: the purse, the same amount as shown on the table, and the
// result.
struct Raise {
    Money purse;
    const char* shown;
    RaiseResult result;
};

// A chain of raises on one table. Each step starts from the purse the step before it left, so the
// order of the raises counts.
struct RaiseRun {
    const char* name;
    Money purseBeforeStake;
    Money afterStake;
    std::vector<Raise> raises;
};

// gtest finds this by argument lookup and prints the name in place of the bytes of the struct.
void PrintTo(const RaiseRun& run, std::ostream* os) {
    *os << run.name;
}

class RaiseRuns : public ::testing::TestWithParam<RaiseRun> {};

TEST_P(RaiseRuns, EachRaiseTakesOneCoinAndShowsThePurse) {
    const RaiseRun& run = GetParam();
    TableFixture t;
    t.game.purse = run.purseBeforeStake;
    takeStake(t.game, t.screen);
    EXPECT_EQ(t.game.purse, run.afterStake);

    // The stake has already paid for the first coin, so the first raise makes two.
    int coins = 1;
    for (const Raise& step : run.raises) {
        ++coins;
        EXPECT_EQ(raiseBet(t.game, t.screen), step.result) << coins << " coins";
        EXPECT_EQ(t.game.coinsBet, coins);
        EXPECT_EQ(t.game.purse, step.purse) << coins << " coins";
        EXPECT_EQ(t.pursePlace(), step.shown);
        EXPECT_TRUE(t.rowAttrs(17, 31, 38, 0x1F));
        EXPECT_EQ(t.highlightedColumn(), coins);
    }
    // None of these runs goes past the limit, so no prompt may have asked for a key.
    EXPECT_EQ(t.device.keysRead, 0);
}

using R = RaiseResult;
INSTANTIATE_TEST_SUITE_P(
    Quarters, RaiseRuns,
    ::testing::Values(
        // The fifth coin deals by itself.
        RaiseRun{"FromTheStartPurse",
                 c(1000),
                 c(975),
                 {{c(950), "   $9.50", R::keepBetting},
                  {c(925), "   $9.25", R::keepBetting},
                  {c(900), "   $9.00", R::keepBetting},
                  {c(875), "   $8.75", R::dealNow}}},
        // A purse of exactly nothing deals with four coins.
        RaiseRun{"DownToZero",
                 c(100),
                 c(75),
                 {{c(50), "   $0.50", R::keepBetting},
                  {c(25), "   $0.25", R::keepBetting},
                  {c(0), "   $0.00", R::dealNow}}},
        // Debt is allowed and does not deal.
        RaiseRun{"IntoDebt",
                 c(25),
                 c(0),
                 {{c(-25), "  -$0.25", R::keepBetting}, {c(-50), "  -$0.50", R::keepBetting}}},
        // The credit limit itself is still allowed.
        RaiseRun{"ToTheCreditLimit", c(-9850), c(-9875), {{c(-9900), " -$99.00", R::keepBetting}}}),
    [](const auto& param) { return param.param.name; });

TEST(RaiseBet, PastTheCreditLimitAsksAndDeclinedStartsAFreshPurse) {
    TableFixture t;
    t.game.coinValue = Money::dollars(1);
    // The coin value is set before the table is drawn, so the panel starts out in dollars.
    drawTableScreen(t.game, t.screen);
    t.game.purse = c(-9750);
    takeStake(t.game, t.screen);  // -98.50
    // Something in the open area, to see the table drawn again.
    t.screen.placeCursor(16, 2);
    t.screen.writeText("XXXXX");
    // Queued before the raise, because the prompt reads its answer inside raiseBet.
    t.device.pushKey("n");

    EXPECT_EQ(raiseBet(t.game, t.screen), RaiseResult::overLimitRestart);  // -99.50
    // The prompt is looked up on the device, not on the page: when raiseBet returns, row 24 of the
    // page is blank again, as checked below.
    EXPECT_EQ(shownRow(t.device, 24, 2, 24), "  OVER LIMIT  QUIT? Y/N");
    EXPECT_EQ(t.game.purse, freshPurse);
    EXPECT_EQ(t.game.coinsBet, 1);
    // Starting over resets the purse and the number of coins but keeps the coin value.
    EXPECT_EQ(t.game.coinValue, Money::dollars(1));
    EXPECT_EQ(t.row(16, 2, 6), "     ");
    EXPECT_EQ(t.row(24, 2, 38), std::string(lineBlanks));
    EXPECT_EQ(t.row(2, 2, 10), "  DOLLARS");
    EXPECT_EQ(t.highlightedColumn(), 1);

    // The next hand takes its dollar from the fresh purse.
    takeStake(t.game, t.screen);
    // The fresh purse is $10.00, so one dollar coin leaves $9.00; the restart itself has taken no
    // stake.
    EXPECT_EQ(t.game.purse, c(900));
}

// The stake lands on -$99.00, which is still allowed; the raise would make it -$99.25 and asks.
// Enter counts as a no, and one key is enough to answer.
TEST(RaiseBet, OneQuarterPastTheCreditLimitAsks) {
    TableFixture t;
    t.game.purse = c(-9875);
    takeStake(t.game, t.screen);  // -99.00
    t.device.pushKey(keys::enter);
    EXPECT_EQ(raiseBet(t.game, t.screen), RaiseResult::overLimitRestart);
    EXPECT_EQ(t.device.keysRead, 1);
    EXPECT_EQ(t.game.purse, freshPurse);
}

TEST(RaiseBet, YesAtTheOverLimitPromptEndsTheProgram) {
    TableFixture t;
    t.game.purse = c(-9900);
    t.device.pushKey("Y");
    EXPECT_THROW(raiseBet(t.game, t.screen), ProgramEnded);
}

// One wrap from five coins back to one, with the purse on both sides of it.
struct WrapCase {
    const char* name;
    Money afterStake;  // five coins already taken
    Money afterRaise;
    RaiseResult result;
};

void PrintTo(const WrapCase& wrap, std::ostream* os) {
    *os << wrap.name;
}

class FrozenFiveCoinWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(FrozenFiveCoinWrap, FallsBackToOneCoinAndGivesFourBack) {
    const WrapCase& w = GetParam();
    TableFixture t;
    t.game.freezeBet = true;
    t.game.coinsBet = 5;
    drawTableScreen(t.game, t.screen);
    // Five quarters are 125 cents. They are added here so that takeStake, which keeps all five
    // coins while the bet is frozen, brings the purse down to exactly afterStake.
    t.game.purse = w.afterStake + c(125);
    takeStake(t.game, t.screen);
    ASSERT_EQ(t.game.purse, w.afterStake);
    ASSERT_EQ(t.highlightedColumn(), 5);

    // Four of the five quarters come back: 875 + 100 = 975. From -100 the same refund gives 0, and
    // a purse of exactly nothing deals.
    EXPECT_EQ(raiseBet(t.game, t.screen), w.result);
    EXPECT_EQ(t.game.coinsBet, 1);
    EXPECT_EQ(t.game.purse, w.afterRaise);
    EXPECT_EQ(t.highlightedColumn(), 1);
}

INSTANTIATE_TEST_SUITE_P(Quarters, FrozenFiveCoinWrap,
                         ::testing::Values(WrapCase{"KeepsBetting", c(875), c(975), R::keepBetting},
                                           WrapCase{"DealsAtZero", c(-100), c(0), R::dealNow}),
                         [](const auto& param) { return param.param.name; });

TEST(ChangeCoin, RepricesTheStakeAndRewritesThePanelAsTheTableDrawsIt) {
    struct Step {
        Money coin;
        Money purse;
        const char* label;
    };
    // With three coins bet, the old stake comes back and the new one is taken: 925 + 75 - 150 =
    // 850, then 850 + 150 - 300 = 700, then 700 + 300 - 75 = 925. A full round therefore ends on
    // the purse it began with.
    const Step cycle[] = {{c(50), c(850), "   HALVES"},
                          {Money::dollars(1), c(700), "  DOLLARS"},
                          {c(25), c(925), " QUARTERS"}};
    TableFixture t;
    t.game.coinsBet = 3;
    drawTableScreen(t.game, t.screen);
    t.game.purse = c(925);

    for (const Step& s : cycle) {
        changeCoin(t.game, t.screen);
        EXPECT_EQ(t.game.coinValue, s.coin);
        EXPECT_EQ(t.game.purse, s.purse);
        // Nine characters of label and eight of " BET    " fill the 17 columns from 2 to 18, so
        // nothing of a longer label can stay behind.
        EXPECT_EQ(t.row(2, 2, 18), std::string(s.label) + " BET    ");

        // The panel reads exactly as a fresh drawing for this coin.
        TableFixture fresh;
        fresh.game.coinValue = s.coin;
        fresh.game.coinsBet = 3;
        drawTableScreen(fresh.game, fresh.screen);
        // Only the panel rows are compared. The purse stands further down, on row 17, and differs
        // between the two tables.
        for (int r = 1; r <= 12; ++r) {
            EXPECT_EQ(t.row(r), fresh.row(r)) << "row " << r;
            for (int col = 1; col <= 40; ++col) {
                EXPECT_EQ(t.attr(r, col), fresh.attr(r, col)) << "row " << r << " col " << col;
            }
        }
    }
    EXPECT_EQ(t.device.keysRead, 0);
}

// Three coins go from quarters to halves: -98.50 + 0.75 - 1.50 = -99.25. That is past the limit,
// yet changeCoin itself reads no key; the question comes with the next raise.
TEST(ChangeCoin, BelowTheCreditLimitAsksOnlyAtTheNextRaise) {
    TableFixture t;
    t.game.coinsBet = 3;
    t.game.purse = c(-9850);
    changeCoin(t.game, t.screen);
    EXPECT_EQ(t.game.purse, c(-9925));
    EXPECT_EQ(t.device.keysRead, 0);

    t.device.pushKey("n");
    EXPECT_EQ(raiseBet(t.game, t.screen), RaiseResult::overLimitRestart);
    EXPECT_EQ(t.game.coinValue, c(50));
}

TEST(Stake, ReturnedAndTakenAgainByTheFreezeSwitch) {
    struct Case {
        bool freeze;
        int coins;
        Money coin;
        Money purseAfter;
        int columnAfter;
    };
    // The second case traced: 500 + 3 * 25 = 575 is returned, then without the freeze only one
    // coin is taken, which leaves 550 and moves the highlight to column 1. With the freeze the
    // same three coins go again and the purse is back at 500.
    const Case cases[] = {
        {true, 3, c(25), c(500), 3},
        {false, 3, c(25), c(550), 1},
        {false, 5, Money::dollars(1), c(900), 1},
        {false, 1, c(50), c(500), 1},
    };
    for (const Case& k : cases) {
        TableFixture t;
        t.game.freezeBet = k.freeze;
        t.game.coinsBet = k.coins;
        t.game.coinValue = k.coin;
        drawTableScreen(t.game, t.screen);
        t.game.purse = c(500);

        returnStake(t.game);
        EXPECT_EQ(t.game.purse, c(500) + k.coin * k.coins);
        takeStake(t.game, t.screen);
        EXPECT_EQ(t.game.purse, k.purseAfter) << k.freeze << " " << k.coins;
        EXPECT_EQ(t.highlightedColumn(), k.columnAfter);
    }
}

}  // namespace
