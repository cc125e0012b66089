/*
 * Drives the betting phase with scripted keys and checks the game state, the page and the outcome
 * it returns. The phase takes the stake on entry, then reads keys until one of them deals,
 * restarts the table or card area, or ends the program. A test either plays to an outcome or lets
 * the script run dry, which throws at the next wait and leaves the state there to be inspected.
 * Unless a test sets its own purse, the amounts start from $10.00, less a quarter for the first
 * coin.
 */
#include "input/betting.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/prompts.hpp"
#include "pacing/pacing.hpp"
#include "screen/drawings/card_drawing.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/machine/keys.hpp"
#include "table_fixture.hpp"

namespace {

Money c(std::int64_t cents) {
    return Money::cents(cents);
}

std::string f(int n) {
    return keys::function(n);
}

// An extended key has code 0 in front of its scan code, so a scan code that equals a letter is
// still a different key.
std::string ext(int scanCode) {
    return keys::extended(scanCode);
}

// Exactly 37 characters, the width of the message line between the frames; the blanks at both ends
// count in the comparisons.
const std::string hint = " C=Change Coin B=Raise Bet F10=Help  ";  // columns 2..38

// The first hand of a run: the table, the backs and one hand counted.
struct BettingFixture : TableFixture {
    // Cards are numbered by suit in steps of 13 from the ace, so these are the four aces and, as
    // 12, the king of hearts. The mode change test relies on these values to see that the hand is
    // kept.
    BettingFixture() {
        showCardBacks(game, screen);
        game.handsDealt = 1;
        game.handCards = {0, 13, 26, 39, 12};
    }

    // For scripts that bring the phase to an end. If the keys run out first, ScriptExhausted
    // escapes and the test fails.
    BettingOutcome play(std::initializer_list<std::string> keysToPress) {
        device.pushKeys(keysToPress);
        return runBettingPhase(game, screen);
    }
    // Press the keys and stop where the phase waits for the next one.
    void playUntilWaiting(std::initializer_list<std::string> keysToPress) {
        device.pushKeys(keysToPress);
        // The exception comes from the read after the last key, so by then that key has been
        // handled in full and the screen is as the player would see it.
        EXPECT_THROW(runBettingPhase(game, screen), ScriptExhausted);
    }
    std::string message() const { return row(24, 2, 38); }
};

// Lays an option message out over the full line: ten blanks, the text, then blanks up to 37. "FAST
// DEAL" has 9 characters and gets 27 - 9 = 18 behind it. The text must not be longer than 27,
// since the subtraction is unsigned.
std::string option(const std::string& text) {
    return std::string(10, ' ') + text + std::string(27 - text.size(), ' ');
}

TEST(BettingPhase, FirstHandShowsStakeTakenCountAndHint) {
    BettingFixture t;
    t.playUntilWaiting({});
    // The stored picture holds characters and attributes of the whole page. The single checks
    // after it name the places that matter, so a failure there can be read without comparing
    // pages.
    expectGolden(pageText(t.screen.video(), tablePage) + attributeGrid(t.screen.video(), tablePage),
                 "input/golden/betting_first_hand.txt");
    EXPECT_EQ(t.pursePlace(), "   $9.75");
    EXPECT_EQ(t.row(20, 35, 39), " 1  \u2502");
    EXPECT_EQ(t.row(23, 31, 38), "   $0.00");
    EXPECT_EQ(t.message(), hint);
}

TEST(BettingPhase, EnterDealsWhateverThePurseAndClearsTheMarkLine) {
    BettingFixture t;
    // Far in debt already: the quarter is still taken and no limit is asked about, because only a
    // raise checks it.
    t.game.purse = c(-5000);
    t.screen.placeCursor(markLine, 2);
    // Leftover marks are written first, as otherwise a blank line at the end would prove nothing.
    t.screen.writeText("HOLD  DROP");
    EXPECT_EQ(t.play({keys::enter}), BettingOutcome::dealHand);
    EXPECT_EQ(t.game.purse, c(-5025));
    EXPECT_EQ(t.row(markLine, 2, 38), std::string(lineBlanks));
    EXPECT_TRUE(t.rowAttrs(markLine, 2, 38, 0x17));
}

// One coin from the stake and four raises make five: 1000 - 5 * 25 = 875. There is no Enter in the
// script, so a phase that waited for one would throw.
TEST(BettingPhase, TheFifthCoinDealsWithoutEnter) {
    BettingFixture t;
    EXPECT_EQ(t.play({"B", "b", "B", "b"}), BettingOutcome::dealHand);
    EXPECT_EQ(t.game.coinsBet, 5);
    EXPECT_EQ(t.game.purse, c(875));
    EXPECT_EQ(t.device.keysLeft(), 0u);
}

// Keys that mean nothing here leave the screen and the game exactly as a
// plain deal would; several carry scan codes that read as option letters
// ("B", "C", "S", "b") or as Enter and Esc, which must not count.
TEST(BettingPhase, UnlistedKeysChangeNothing) {
    // The reference is a hand dealt with Enter alone; each idle key is then pressed before Enter
    // on a table of its own and must lead to the same page.
    BettingFixture plain;
    ASSERT_EQ(plain.play({keys::enter}), BettingOutcome::dealHand);

    const std::vector<std::string> idle = {
        f(8),  // scan 66, "B"
        f(9),  // scan 67, "C"
        ext(keys::scanUp),
        ext(keys::scanDown),
        ext(keys::scanLeft),
        ext(keys::scanRight),
        ext(keys::scanHome),
        ext(keys::scanEnd),
        ext(keys::scanPageUp),
        ext(keys::scanPageDown),
        ext(keys::scanInsert),
        ext(keys::scanDelete),       // scan 83, "S"
        ext(keys::scanCtrlF1 + 4),   // Ctrl+F5, scan 98, "b"
        ext(keys::scanCtrlF1 + 5),   // Ctrl+F6, scan 99, "c"
        ext(keys::scanShiftF1 + 9),  // Shift+F10
        ext(keys::scanAltF1),        // Alt+F1
        ext(13),
        ext(27),
        "x",
        "1",
        "Y",
        " ",
        keys::backspace,
    };
    for (const std::string& key : idle) {
        BettingFixture t;
        ASSERT_EQ(t.play({key, keys::enter}), BettingOutcome::dealHand)
            << "scan " << keys::scanCodeOf(key);
        // Compares the bytes of the whole page, so a changed attribute is noticed as well as a
        // changed character.
        EXPECT_TRUE(t.screen.video().page(tablePage) == plain.screen.video().page(tablePage))
            << "scan " << keys::scanCodeOf(key);
        EXPECT_EQ(t.game.purse, plain.game.purse);
        EXPECT_EQ(t.game.coinsBet, 1);
        EXPECT_EQ(t.game.coinValue, plain.game.coinValue);
        EXPECT_TRUE(t.game.soundOn);
        EXPECT_FALSE(t.game.freezeBet);
        EXPECT_TRUE(t.game.highPoker);
        EXPECT_EQ(t.game.dealSpeed, 1);
        EXPECT_EQ(t.game.cardBackColour, 4);
        EXPECT_EQ(t.game.backgroundColour, 1);
        EXPECT_TRUE(t.device.tones.empty());
    }
}

// Each case gives the keys, the deal speed before them and everything expected after them. All the
// switches are checked every time, so a key that also touches another option is caught.
TEST(BettingPhase, OptionKeysSwitchAndSay) {
    struct Case {
        std::vector<std::string> keys;
        int startSpeed;
        std::string message;
        bool soundOn;
        bool freezeBet;
        int dealSpeed;
    };
    // F5 adds 150, so two presses lead from 1 to 151 and 301. F6 then goes straight to 1 and not
    // one step back, which would be 151.
    const Case cases[] = {
        {{"S"}, 1, "SOUND OFF", false, false, 1},
        {{"S", "s"}, 1, "SOUND ON ", true, false, 1},
        {{f(7)}, 1, "FREEZE BET ON ", true, true, 1},
        {{f(7), f(7)}, 1, "FREEZE BET OFF", true, false, 1},
        {{f(5)}, 1, "SLOW DOWN DEAL", true, false, 151},
        {{f(5), f(5), f(6)}, 1, "FAST DEAL", true, false, 1},
        // The last step that still fits the pacing count, then no further.
        {{f(5)}, 6301, "SLOW DOWN DEAL", true, false, maxDealSpeed},
        {{f(5)}, maxDealSpeed, "SLOW DOWN DEAL", true, false, maxDealSpeed},
        // The message of one key goes with the next.
        {{"S", f(6)}, 1, "FAST DEAL", false, false, 1},
    };
    for (const Case& k : cases) {
        BettingFixture t;
        t.game.dealSpeed = k.startSpeed;
        for (const std::string& key : k.keys) {
            t.device.pushKey(key);
        }
        // The keys are queued already, one by one from the vector, so the list passed here is
        // empty.
        t.playUntilWaiting({});
        EXPECT_EQ(t.message(), option(k.message));
        EXPECT_TRUE(t.rowAttrs(24, 2, 38, 0x1E)) << k.message;
        EXPECT_EQ(t.game.soundOn, k.soundOn) << k.message;
        EXPECT_EQ(t.game.freezeBet, k.freezeBet) << k.message;
        EXPECT_EQ(t.game.dealSpeed, k.dealSpeed) << k.message;
        // One quarter from the start and no more: option keys neither return the stake nor take it
        // again.
        EXPECT_EQ(t.game.purse, c(975));
    }
}

// Two calls of the phase in a row. The first ends at 1000 - 75 = 925 with three coins; the second
// takes all three again on entry, 925 - 75 = 850, because the bet is frozen.
TEST(BettingPhase, FrozenBetCarriesIntoTheNextHand) {
    BettingFixture t;
    ASSERT_EQ(t.play({"B", "B", f(7), keys::enter}), BettingOutcome::dealHand);
    EXPECT_EQ(t.game.purse, c(925));
    t.playUntilWaiting({});
    EXPECT_EQ(t.game.coinsBet, 3);
    EXPECT_EQ(t.game.purse, c(850));
    EXPECT_EQ(t.highlightedColumn(), 3);
}

TEST(BettingPhase, CoinChangeWritesTheStatusAgain) {
    BettingFixture t;
    t.playUntilWaiting({"B", "B", "C"});
    EXPECT_EQ(t.game.coinValue, c(50));
    // Three coins have cost 75 cents. They come back and three halves are taken: 925 + 75 - 150 =
    // 850.
    EXPECT_EQ(t.game.purse, c(850));
    EXPECT_EQ(t.pursePlace(), "   $8.50");
    EXPECT_EQ(t.message(), hint);
    EXPECT_EQ(t.highlightedColumn(), 3);
}

TEST(BettingPhase, ModeChangeKeepsTheCardsAndTakesTheStakeAfresh) {
    BettingFixture t;
    t.playUntilWaiting({"B", "B", f(4)});
    EXPECT_FALSE(t.game.highPoker);
    EXPECT_EQ(t.game.coinsBet, 1);
    // After two raises the purse is 925. The mode change returns the 75 cents, falls back to one
    // coin and takes 25: 925 + 75 - 25 = 975.
    EXPECT_EQ(t.game.purse, c(975));
    // Taking the stake again is not a new hand, so the count stays and the same cards lie under
    // the backs.
    EXPECT_EQ(t.game.handsDealt, 1);
    EXPECT_EQ(t.game.handCards, (std::array<Card, 5>{0, 13, 26, 39, 12}));
    EXPECT_EQ(t.row(4, 2, 18), " 6-4321 SAME SUIT");
    EXPECT_EQ(t.row(16, 2, 30), "XXXXX XXXXX XXXXX XXXXX XXXXX");
    EXPECT_EQ(t.highlightedColumn(), 1);
    EXPECT_EQ(t.pursePlace(), "   $9.75");
    EXPECT_EQ(t.message(), hint);

    // And back again, still in the same call of the phase.
    BettingFixture again;
    // Five switches are an odd number and end in the other mode. The purse shows that each one
    // returned its stake: a quarter lost on any of them would leave less than 975.
    again.device.pushKeys({f(4), f(4), f(4), f(4), f(4), keys::enter});
    EXPECT_EQ(runBettingPhase(again.game, again.screen), BettingOutcome::dealHand);
    EXPECT_FALSE(again.game.highPoker);
    EXPECT_EQ(again.game.purse, c(975));
}

TEST(BettingPhase, TableColoursReturnTheStakeAndRestartAtTheTable) {
    struct Case {
        int startBackground;
        int key;
        int background, normal, bet, cardBack;
    };
    // F1 makes the table red and F2 blue, whatever it was before. The attributes for normal and
    // bet columns, 30 and 78, change places, and the card back takes the colour the table does not
    // have.
    const Case cases[] = {
        {1, 1, 4, 78, 30, 1},
        {4, 1, 4, 78, 30, 1},  // already red: the same values again
        {4, 2, 1, 30, 78, 4},
        {1, 2, 1, 30, 78, 4},
    };
    for (const Case& k : cases) {
        BettingFixture t;
        t.game.backgroundColour = k.startBackground;
        // Neither key sets 6, so the card back checked below must have been written by the key.
        t.game.cardBackColour = 6;
        EXPECT_EQ(t.play({"B", f(k.key)}), BettingOutcome::restartAtTable);
        // Two coins were paid, 1000 - 50 = 950, and both are returned before the restart. The
        // number of coins stays at two here.
        EXPECT_EQ(t.game.purse, freshPurse);
        EXPECT_EQ(t.game.coinsBet, 2);
        EXPECT_EQ(t.game.backgroundColour, k.background);
        EXPECT_EQ(t.game.normalColumnAttr, k.normal);
        EXPECT_EQ(t.game.betColumnAttr, k.bet);
        EXPECT_EQ(t.game.cardBackColour, k.cardBack);
    }
}

// The colours run from 0 to 7: two steps from 6 give 7 and then 0.
TEST(BettingPhase, CardBackColourStepsThroughEight) {
    BettingFixture t;
    t.game.cardBackColour = 6;
    t.playUntilWaiting({f(3), f(3)});
    EXPECT_EQ(t.game.cardBackColour, 0);
    // Colour 0 makes the back black on black. The X characters are still on the page, which is why
    // the row check below finds them; the two attributes are the first and last cells of the five
    // cards.
    EXPECT_EQ(t.attr(16, 2), 0x00);
    EXPECT_EQ(t.attr(22, 30), 0x00);
    EXPECT_EQ(t.row(22, 26, 30), "XXXXX");
}

TEST(BettingPhase, HelpPageGoesWithTheNextKeyWhichCounts) {
    BettingFixture t;
    t.screen.selectPage(helpPage);
    t.screen.placeCursor(22, 2);
    t.screen.writeText(" (Good Luck!! PRESS Any Key To Start)");
    // Back to the table before the phase runs, so that the help page is out of the way and can be
    // copied as the reference.
    t.screen.selectPage(tablePage);
    const PageBytes help = t.screen.video().page(helpPage);
    t.playUntilWaiting({f(10)});
    EXPECT_EQ(t.screen.video().shownPage(), helpPage);
    // Shown as it was drawn at start: nothing of the table is written on it.
    EXPECT_TRUE(t.screen.video().page(helpPage) == help);

    BettingFixture twice;
    // The second F10 both leaves the help page and counts as F10, so help is shown again.
    twice.playUntilWaiting({f(10), f(10)});
    EXPECT_EQ(twice.screen.video().shownPage(), helpPage);

    BettingFixture raise;
    raise.playUntilWaiting({f(10), "B"});
    EXPECT_EQ(raise.screen.video().shownPage(), tablePage);
    EXPECT_EQ(raise.game.coinsBet, 2);
    EXPECT_EQ(raise.pursePlace(), "   $9.50");
}

TEST(BettingPhase, QuitDeclinedGoesOnWaitingWithABlankMessageLine) {
    // Anything but yes declines, and the answer is used up by the question: F1 does not turn the
    // table red and a second Esc does not ask again.
    for (const std::string& answer : {std::string("n"), keys::esc, f(1)}) {
        BettingFixture t;
        t.playUntilWaiting({"B", keys::esc, answer});
        EXPECT_EQ(t.game.lastKey, answer);
        // The line stays blank after a refusal; the hint does not come back.
        EXPECT_EQ(t.message(), std::string(lineBlanks));
        EXPECT_EQ(t.game.coinsBet, 2);
        EXPECT_EQ(t.game.purse, c(950));
        EXPECT_EQ(t.game.backgroundColour, 1);
    }
    // Yes leaves the phase by an exception, so there is no outcome to compare.
    BettingFixture quit;
    quit.device.pushKeys({keys::esc, "y"});
    EXPECT_THROW(runBettingPhase(quit.game, quit.screen), ProgramEnded);
}

TEST(BettingPhase, OverLimitDeclinedRestartsAtTheCardArea) {
    BettingFixture t;
    // The stake brings it to -$99.00, the limit itself, so the one raise is what goes over.
    t.game.purse = c(-9875);
    EXPECT_EQ(t.play({"B", "N"}), BettingOutcome::restartAtCardArea);
    EXPECT_EQ(t.game.purse, freshPurse);
    EXPECT_EQ(t.game.coinsBet, 1);
}

TEST(BettingStatus, HandCountStaysInsideTheFrame) {
    struct Case {
        std::int64_t hands;
        std::string cells;  // columns 35..39
        int borderAttr;
    };
    // Up to 999 the count is written out. From 1000 it is whole thousands rounded down, so 1999 is
    // 1K, and from 100000, where the thousands would need three digits, it is ++K. The last value
    // does not fit 32 bits. With three plain digits the frame keeps its line but is expected in
    // 0x1F.
    const Case cases[] = {
        {0, " 0  \u2502", 0x1E},      {9, " 9  \u2502", 0x1E},          {99, " 99 \u2502", 0x1E},
        {100, " 100\u2502", 0x1F},    {999, " 999\u2502", 0x1F},        {1000, "  1K\u2502", 0x1E},
        {1999, "  1K\u2502", 0x1E},   {54321, " 54K\u2502", 0x1E},      {99999, " 99K\u2502", 0x1E},
        {100000, " ++K\u2502", 0x1E}, {4000000000, " ++K\u2502", 0x1E},
    };
    for (const Case& k : cases) {
        TableFixture t;
        t.game.handsDealt = k.hands;
        drawBettingStatus(t.game, t.screen);
        EXPECT_EQ(t.row(20, 35, 39), k.cells) << k.hands;
        EXPECT_EQ(t.attr(20, 39), k.borderAttr) << k.hands;
        EXPECT_EQ(t.ch(20, 40), ' ');
        EXPECT_EQ(t.attr(20, 40), 0x07) << k.hands;
        // Row 18 serves as the pattern of an untouched row.
        EXPECT_EQ(t.row(21), t.row(18)) << "nothing spills to the next row";
    }
}

// Drawn twice on the same table: the wider number must leave no digit behind, so the short form
// has to bring its own leading blanks.
TEST(BettingStatus, ShortCountOverwritesAThreeDigitOne) {
    TableFixture t;
    t.game.handsDealt = 999;
    drawBettingStatus(t.game, t.screen);
    t.game.handsDealt = 1000;
    drawBettingStatus(t.game, t.screen);
    EXPECT_EQ(t.row(20, 35, 39), "  1K\u2502");
}

}  // namespace
