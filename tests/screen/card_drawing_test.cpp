/*
 * Draws cards, backs, hold marks and bet columns on a scripted device and reads the cells back
 * from video memory. Each test sets the game state by hand, calls the drawing functions, then
 * compares characters, colour attributes and, for cards, the number of pacing pauses. An attribute
 * is background times 16 plus foreground, so 0x74 is red on light grey. The fixture fills the
 * state's tables and opens the text screen before a test draws.
 */
#include "screen/drawings/card_drawing.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "screen/drawings/table_layout.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/screen_dump.hpp"
#include "support/scripted_device.hpp"

namespace {

class CardDrawing : public ::testing::Test {
  protected:
    CardDrawing() : screen(device) {
        buildCardFaces(game);
        loadBetColumnOffsets(game);
        screen.openTextScreen();
    }

    int pauses() const { return device.sleepCount(SleepReason::pacingPause); }
    const VideoMemory& video() const { return screen.video(); }
    std::string text(int row, int from, int to) const {
        return rowText(video(), tablePage, row, from, to);
    }
    int attr(int row, int column) const { return video().attrAt(tablePage, row, column); }

    ScriptedDevice device;
    TextScreen screen;
    GameState game;
};

TEST_F(CardDrawing, FacesShowRankMarksInTheCornersAndCourtLettersInTheFrame) {
    struct Case {
        Card card;
        int k;
        const char* top;
        const char* middle;
        const char* bottom;
        int attribute;
    };
    // A card number is suit times 13 plus rank minus one, with hearts, diamonds, clubs and spades
    // as 0 to 3: 37 is 2 * 13 + 11, the queen of clubs. Positions k run from 1, the hand array
    // from 0.
    const Case cases[] = {
        {9, 5, "10   ", " ♥ ♥ ", "   10", 0x74},   // ten of hearts, last position
        {48, 1, "10   ", " ♠ ♠ ", "   10", 0x70},  // ten of spades
        {23, 2, "J    ", " ♦J♦ ", "    J", 0x74},  // jack of diamonds
        {37, 3, "Q    ", " ♣Q♣ ", "    Q", 0x70},  // queen of clubs
        {51, 4, "K    ", " ♠K♠ ", "    K", 0x70},  // king of spades
        {13, 1, "A    ", "  ♦  ", "    A", 0x74},  // ace of diamonds
    };
    for (const Case& c : cases) {
        game.handCards[static_cast<std::size_t>(c.k - 1)] = c.card;
        // Pauses add up over the device's history, so without this the second case would count 2
        // instead of 1.
        device.forgetHistory();
        drawCardFace(game, screen, c.k);
        const int left = cardColumn(c.k);
        SCOPED_TRACE("card " + std::to_string(c.card));
        EXPECT_EQ(pauses(), 1);
        EXPECT_EQ(text(16, left, left + 4), c.top);
        EXPECT_EQ(text(19, left, left + 4), c.middle);
        EXPECT_EQ(text(22, left, left + 4), c.bottom);
        for (int row = 16; row <= 22; ++row) {
            for (int column = left; column <= left + 4; ++column) {
                EXPECT_EQ(attr(row, column), c.attribute) << row << "," << column;
            }
            // Neighbouring cards leave one column free between them, so this holds although cards
            // from earlier cases are still on the page.
            EXPECT_EQ(attr(row, left - 1), 7) << "nothing left of the card";
            EXPECT_EQ(attr(row, left + 5), 7) << "nothing right of the card";
        }
    }
}

TEST_F(CardDrawing, BacksClearTheCardAreaAndSlideInFiveBacks) {
    struct Case {
        int background;
        int cardBack;
    };
    // A black back (F3 reaches 0) is black on black.
    for (const Case& c : {Case{1, 4}, Case{4, 0}}) {
        SCOPED_TRACE("backs " + std::to_string(c.cardBack));
        // The Z block in a third colour makes the edges of the wipe visible: rows 16 to 23,
        // columns 2 to 30 are cleared, and the letters around them must survive.
        screen.setColours(15, 2);
        for (int row = 15; row <= 24; ++row) {
            screen.placeCursor(row, 1);
            screen.writeText("ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ");  // columns 1..32
        }
        game.backgroundColour = c.background;
        game.cardBackColour = c.cardBack;
        device.forgetHistory();
        showCardBacks(game, screen);

        EXPECT_EQ(pauses(), 35);
        // Cleared cells take the background as foreground too: blue gives 1 * 16 + 1 = 17. A back
        // is black on its own colour, so red gives 4 * 16 = 64.
        const int cleared = c.background * 16 + c.background;
        const int back = c.cardBack * 16;
        for (int row = 16; row <= 22; ++row) {
            EXPECT_EQ(text(row, 1, 32), "ZXXXXX XXXXX XXXXX XXXXX XXXXXZZ") << row;
            for (int column = 2; column <= 30; ++column) {
                // Cards start at columns 2, 8, 14, 20 and 26 and are five wide, which leaves 7,
                // 13, 19 and 25 as gaps.
                const bool gap = (column - 1) % 6 == 0;
                EXPECT_EQ(attr(row, column), gap ? cleared : back) << row << "," << column;
            }
        }
        EXPECT_EQ(text(23, 1, 32), "Z                             ZZ");
        EXPECT_EQ(attr(23, 2), cleared);
        EXPECT_EQ(attr(23, 30), cleared);
        EXPECT_EQ(text(15, 1, 32), std::string(32, 'Z'));
        EXPECT_EQ(text(24, 1, 32), std::string(32, 'Z'));
        EXPECT_EQ(video().currentAttribute(), c.background * 16 + 7);
    }
}

TEST_F(CardDrawing, DiscardAndRestoreSwapBackAndFaceAtOnePosition) {
    game.handCards = {0, 13, 26, 39, 12};
    for (int k = 1; k <= 5; ++k) {
        drawCardFace(game, screen, k);
    }
    // Row 14 still holds the last hand's prompt: each mark wipes its five cells.
    screen.placeCursor(14, 2);
    screen.writeText(std::string(29, 'Z'));
    game.discardFlags = {};
    drawHoldMarks(game, screen);
    EXPECT_EQ(text(14, 2, 30), "HOLD ZHOLD ZHOLD ZHOLD ZHOLD ");
    EXPECT_EQ(attr(14, 6), game.backgroundColour * 16 + 14);

    device.forgetHistory();
    // Index 2 is position 3, columns 14 to 18. The marks follow this flag, while the back or face
    // is drawn by its own call, so a toggle takes all three steps.
    game.discardFlags[2] = true;
    drawCardBack(game, screen, 3);
    EXPECT_EQ(video().currentAttribute(), game.backgroundColour * 16 + 7);
    drawHoldMarks(game, screen);
    EXPECT_EQ(pauses(), 0) << "a discard shows at once";
    EXPECT_EQ(text(14, 2, 30), "HOLD ZHOLD ZDROP ZHOLD ZHOLD ");
    EXPECT_EQ(attr(14, 14), game.backgroundColour * 16 + game.cardBackColour);
    EXPECT_EQ(attr(14, 8), game.backgroundColour * 16 + 14);
    for (int row = 16; row <= 22; ++row) {
        EXPECT_EQ(text(row, 14, 18), "XXXXX");
        EXPECT_EQ(attr(row, 14), game.cardBackColour * 16);
    }
    EXPECT_EQ(text(16, 8, 12), "A    ") << "neighbours keep their faces";

    game.discardFlags[2] = false;
    drawCardFace(game, screen, 3);
    drawHoldMarks(game, screen);
    EXPECT_EQ(text(14, 2, 30), "HOLD ZHOLD ZHOLD ZHOLD ZHOLD ");
    EXPECT_EQ(attr(14, 14), game.backgroundColour * 16 + 14);
    EXPECT_EQ(text(16, 14, 18), "A    ");
    EXPECT_EQ(text(19, 14, 18), "  ♣  ");
    EXPECT_EQ(attr(16, 14), 0x70);
}

// Which cells of the page changed colour, grouped as runs of columns:
// "row:first-last=attribute".
std::vector<std::string> colouredRuns(const VideoMemory& video) {
    std::vector<std::string> runs;
    for (int row = 1; row <= 25; ++row) {
        int column = 1;
        while (column <= 40) {
            const int a = video.attrAt(tablePage, row, column);
            int end = column;
            while (end < 40 && video.attrAt(tablePage, row, end + 1) == a) {
                ++end;
            }
            // 7 is the light grey on black of a freshly opened screen, so only painted cells are
            // listed. Attributes are printed in decimal: 78 is yellow on red, 30 yellow on blue.
            if (a != 7) {
                runs.push_back(std::to_string(row) + ":" + std::to_string(column) + "-" +
                               std::to_string(end) + "=" + std::to_string(a));
            }
            column = end + 1;
        }
    }
    return runs;
}

// The same run of columns on each of the panel's rows 2..11.
std::vector<std::string> onPanelRows(std::initializer_list<std::string> runs) {
    // Rows outside and runs inside match the order colouredRuns produces, so runs must be passed
    // from left to right for the two vectors to compare equal.
    std::vector<std::string> all;
    for (int row = 2; row <= 11; ++row) {
        for (const std::string& run : runs) {
            all.push_back(std::to_string(row) + ":" + run);
        }
    }
    return all;
}

TEST_F(CardDrawing, BetColumnHighlightRecoloursOnlyItsColumns) {
    struct Case {
        const char* name;
        int coinsBet;
        bool reset;
        std::vector<std::string> runs;
    };
    // The column for n coins starts at 20 + 4 * (n - 1) and is three wide. With three coins, 28 to
    // 30 take the bet colour and 24 to 26 go back to the normal one; one coin has no column before
    // it. A reset from one coin paints nothing.
    const Case cases[] = {
        {"one coin", 1, false, onPanelRows({"20-22=78"})},
        {"three coins", 3, false, onPanelRows({"24-26=30", "28-30=78"})},
        {"five coins", 5, false, onPanelRows({"32-34=30", "36-38=78"})},
        {"reset from three", 3, true, onPanelRows({"20-22=78", "28-30=30"})},
        {"reset from one", 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.openTextScreen();
        game.coinsBet = c.coinsBet;
        const std::string before = pageText(video(), tablePage);
        if (c.reset) {
            resetBetHighlight(game, screen);
        } else {
            highlightBetColumn(game, screen);
        }
        EXPECT_EQ(colouredRuns(video()), c.runs);
        EXPECT_EQ(pageText(video(), tablePage), before) << "characters stay";
        EXPECT_EQ(video().currentAttribute(), 7);
    }
}

TEST_F(CardDrawing, HighlightFollowsRaisesAndFallsBackToOneCoin) {
    // A red table swaps the two colours.
    game.normalColumnAttr = 78;
    game.betColumnAttr = 30;
    // Each call returns just the column before it to normal, so the bet climbs one coin at a time;
    // a jump would leave an older column lit.
    for (int coins = 1; coins <= 4; ++coins) {
        game.coinsBet = coins;
        highlightBetColumn(game, screen);
    }
    EXPECT_EQ(colouredRuns(video()), onPanelRows({"20-22=78", "24-26=78", "28-30=78", "32-34=30"}));
    // coinsBet is still 4, so columns 32 to 34 go back to 78 and 20 to 22 light up. The fifth
    // column was never painted and has no run.
    resetBetHighlight(game, screen);
    EXPECT_EQ(colouredRuns(video()), onPanelRows({"20-22=30", "24-26=78", "28-30=78", "32-34=78"}));
}

}  // namespace
