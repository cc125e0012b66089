/*
 * Plays the hold and draw phase on a fixed hand and checks marks, cards, sounds, waits and the
 * cards drawn. The phase starts with every card held; a digit switches one card between held and
 * dropped, Enter replaces the dropped ones and ends the phase. Keys and cards both come from
 * scripts, so a test can stop at a key wait or count the scripted cards left over.
 */
#include "input/hold_draw.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/deck.hpp"
#include "screen/drawings/card_drawing.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/machine/keys.hpp"
#include "support/hand_text.hpp"
#include "support/scripted_deals.hpp"
#include "table_fixture.hpp"

namespace {

// Four aces and the king of hearts, face up after the reveal of the deal,
// which leaves every discard flag set as the deal made them.
struct DealtHand : TableFixture {
    // Uses the screen of the base class, which is constructed before this member.
    ScriptedDeals deals{screen};

    DealtHand() {
        // The whole deck first, then the five cards in hand are taken out. The draw depends on
        // these flags to pass over cards already dealt.
        game.deckAvailable.fill(true);
        game.handCards = hand("AH AD AC AS KH");
        for (Card card : game.handCards) {
            game.deckAvailable[static_cast<std::size_t>(card)] = false;
        }
        // Set on purpose: the phase has to clear the flags itself, or the cards would start out as
        // dropped.
        game.discardFlags.fill(true);
        game.initialDeal = false;
        for (int k = 1; k <= 5; ++k) {
            drawCardFace(game, screen, k);
        }
        screen.placeCursor(messageLine, 3);
        screen.writeText("C=Change Coin B=Raise Bet F10=Help");
        device.setTimeOfDay(12, 0, 0);
        // Last in the setup, so that the sleeps and tones counted later belong to the phase alone.
        device.forgetHistory();
    }

    // Press the keys and stop where the phase waits for the next one.
    void pressUntilWaiting(std::initializer_list<std::string> keysToPress) {
        device.pushKeys(keysToPress);
        EXPECT_THROW(runHoldAndDraw(game, screen, deals), ScriptExhausted);
    }
    std::string marks() const { return row(markLine, 2, 30); }
    // The seven rows of a hand position as shown.
    std::vector<std::string> card(int k) const {
        std::vector<std::string> rows;
        for (int r = 16; r <= 22; ++r) {
            rows.push_back(row(r, cardColumn(k), cardColumn(k) + 4));
        }
        return rows;
    }
    // Draws the card at position 1 of a separate table and reads columns 2 to 6, so the expected
    // picture does not depend on where the card lies in the hand.
    std::vector<std::string> faceOf(Card c) const {
        std::vector<std::string> rows;
        TableFixture other;
        other.game.handCards[0] = c;
        drawCardFace(other.game, other.screen, 1);
        for (int r = 16; r <= 22; ++r) {
            rows.push_back(other.row(r, 2, 6));
        }
        return rows;
    }
};

const std::vector<std::string> back(7, "XXXXX");

// Tracks one card through drop and hold again, then the two outer positions. The mark, the picture
// and the flag have to change together, and the neighbours must stay as they were.
TEST(HoldAndDraw, DigitTogglesTheMarkAndTheCard) {
    DealtHand once;
    once.pressUntilWaiting({"3"});
    EXPECT_EQ(once.marks(), "HOLD  HOLD  DROP  HOLD  HOLD ");
    EXPECT_EQ(once.attr(markLine, 14), 0x14);  // card-back red on blue
    EXPECT_EQ(once.attr(markLine, 8), 0x1E);
    EXPECT_EQ(once.card(3), back);
    // 0x40 is the red of the card back as background; the face shown again below has 0x70, black
    // on light grey.
    EXPECT_EQ(once.attr(16, 14), 0x40);
    EXPECT_EQ(once.card(2), once.faceOf(13));
    EXPECT_EQ(once.device.sleepCount(SleepReason::pacingPause), 0) << "a back comes at once";

    DealtHand twice;
    twice.pressUntilWaiting({"3", "3"});
    EXPECT_EQ(twice.marks(), "HOLD  HOLD  HOLD  HOLD  HOLD ");
    EXPECT_EQ(twice.card(3), twice.faceOf(26));
    EXPECT_EQ(twice.attr(16, 14), 0x70);
    EXPECT_EQ(twice.device.sleepCount(SleepReason::pacingPause), 1) << "a face after one pause";
    EXPECT_EQ(twice.game.discardFlags, (std::array<bool, 5>{}));
    EXPECT_EQ(twice.game.handCards[2], 26);

    DealtHand ends;
    ends.pressUntilWaiting({"1", "5"});
    EXPECT_EQ(ends.marks(), "DROP  HOLD  HOLD  HOLD  DROP ");
    EXPECT_EQ(ends.game.discardFlags, (std::array<bool, 5>{true, false, false, false, true}));
}

TEST(HoldAndDraw, OtherKeysBuzzEvenWithTheSoundOff) {
    const std::string wrong[] = {
        "0",
        "6",
        "9",
        "a",
        "Y",
        " ",
        keys::esc,
        keys::backspace,
        keys::function(1),
        keys::function(10),
        keys::extended(keys::scanDelete),
        keys::extended(50),  // Alt+M: code 0, then "2"
        keys::extended(13),
    };
    for (const std::string& key : wrong) {
        DealtHand t;
        t.game.soundOn = false;
        // A copy taken before the phase starts, to compare with once the key has been refused.
        const PageBytes before = t.screen.video().page(tablePage);
        t.pressUntilWaiting({key});
        ASSERT_EQ(t.device.tones.size(), 1u) << "scan " << keys::scanCodeOf(key) << " key " << key;
        EXPECT_EQ(t.device.tones[0].hz, 100);
        EXPECT_EQ(t.device.tones[0].units, 32);
        EXPECT_EQ(t.game.discardFlags, (std::array<bool, 5>{}));
        // Only the marks of the phase's start are new.
        EXPECT_EQ(t.marks(), "HOLD  HOLD  HOLD  HOLD  HOLD ");
        for (int r = 15; r <= 25; ++r) {
            for (int col = 1; col <= 40; ++col) {
                // A row of 40 cells takes 80 bytes, character first and attribute second. Row 15,
                // column 1 is at 80 * 14 = 1120. Only the characters are compared.
                const auto at = static_cast<std::size_t>(80 * (r - 1) + 2 * (col - 1));
                EXPECT_EQ(t.screen.video().page(tablePage)[at], before[at]) << r << "," << col;
            }
        }
    }
}

TEST(HoldAndDraw, EnterAtOnceReplacesNothingAndWaitsForNothing) {
    DealtHand t;
    // One card is made ready although none should be needed: finding it unused at the end shows
    // that nothing was drawn.
    t.deals.dealCards({40});
    t.device.pushKey(keys::enter);
    runHoldAndDraw(t.game, t.screen, t.deals);
    EXPECT_EQ(t.game.handCards, hand("AH AD AC AS KH"));
    EXPECT_EQ(t.card(1), t.faceOf(0));
    EXPECT_EQ(t.card(5), t.faceOf(12));
    EXPECT_EQ(t.device.sleepCount(SleepReason::clockWait), 0);
    EXPECT_EQ(t.device.sleepCount(SleepReason::pacingPause), 0);
    EXPECT_EQ(t.deals.fractionsLeft(), 1u) << "no card drawn";
    for (int r : {markLine, messageLine}) {
        EXPECT_EQ(t.row(r, 2, 38), std::string(lineBlanks)) << r;
        EXPECT_TRUE(t.rowAttrs(r, 2, 38, 0x17)) << r;
    }
}

TEST(HoldAndDraw, AllFiveDiscardedAreReplacedFromTheRestOfTheDeck) {
    DealtHand t;
    // Six numbers for five cards: 0 is the ace of hearts, which was in the hand and stays out of
    // the deck even though it was dropped. The next five, 1 to 5, are the two to the six of
    // hearts.
    t.deals.dealCards({0, 1, 2, 3, 4, 5});  // the first is already out and is drawn again
    t.device.pushKeys({"1", "2", "3", "4", "5", keys::enter});
    runHoldAndDraw(t.game, t.screen, t.deals);

    EXPECT_EQ(t.game.handCards, hand("2H 3H 4H 5H 6H"));
    EXPECT_EQ(t.deals.fractionsLeft(), 0u);
    // One wait on the clock for each replaced card; a hand kept whole has none.
    EXPECT_EQ(t.device.sleepCount(SleepReason::clockWait), 5);
    expectGolden(pageText(t.screen.video(), tablePage) + attributeGrid(t.screen.video(), tablePage),
                 "input/golden/hold_draw_all_five.txt");
}

}  // namespace
