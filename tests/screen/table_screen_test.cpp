/*
 * Draws the whole table screen in different modes, coin sizes and colours and compares the page
 * with golden files or with single cells. The fixture opens a blank text screen with a start state
 * of high poker in quarters on blue; a test alters that state, draws, and reads the page back. A
 * redraw must depend on the state alone, not on what stood in the cells before.
 */
#include "screen/drawings/table_screen.hpp"

#include <gtest/gtest.h>

#include "screen/machine/text_screen.hpp"
#include "support/screen_dump.hpp"
#include "support/scripted_device.hpp"

namespace {

class TableScreen : public ::testing::Test {
  protected:
    TableScreen() : screen(device) {
        buildCardFaces(game);
        loadBetColumnOffsets(game);
        screen.openTextScreen();
    }

    // The table colours as the red-table key sets them.
    void redTable() {
        game.backgroundColour = 4;
        // Background times 16 plus foreground: 78 is 4 * 16 + 14, yellow on red, and 30 is yellow
        // on blue.
        game.normalColumnAttr = 78;
        game.betColumnAttr = 30;
    }

    const VideoMemory& video() const { return screen.video(); }
    std::string text(int row, int from, int to) const {
        return rowText(video(), tablePage, row, from, to);
    }

    ScriptedDevice device;
    TextScreen screen;
    GameState game;
};

TEST_F(TableScreen, StartScreenHighPokerQuartersOnBlue) {
    // Another page is selected first, so the check below shows that the draw itself brings up the
    // table page.
    screen.selectPage(helpPage);
    drawTableScreen(game, screen);
    EXPECT_EQ(video().shownPage(), tablePage);
    expectGolden(pageText(video(), tablePage), "screen/golden/table_high_quarters.txt");
    expectGolden(attributeGrid(video(), tablePage), "screen/golden/table_high_quarters_blue.attr");
}

TEST_F(TableScreen, LowballDollarsShowsTheLowHandsWithTheSamePays) {
    game.highPoker = false;
    game.coinValue = Money::dollars(1);
    drawTableScreen(game, screen);
    expectGolden(pageText(video(), tablePage), "screen/golden/table_lowball_dollars.txt");
    // The longest name runs right up to the divider.
    EXPECT_EQ(text(4, 1, 19), "│ 6-4321 SAME SUIT│");
}

TEST_F(TableScreen, CoinSizeTextsNameTheCoinAndTheRoyalThousands) {
    struct Case {
        Money coin;
        bool highPoker;
        const char* header;
        const char* royalRow;  // columns 19..39 of row 4
    };
    // Row 4 gives the royal's pay for one to five coins. The last two columns are in thousands of
    // dollars: 1000 quarters are $250, shown as ¼K$, and 4000 are 1K$. Lowball shows +K$ in the
    // fifth column whatever the coin.
    const Case cases[] = {
        {Money::cents(25), true, " QUARTERS BET    ", "│250│500│750│¼K$│1K$│"},
        {Money::cents(50), true, "   HALVES BET    ", "│250│500│750│½K$│2K$│"},
        {Money::dollars(1), true, "  DOLLARS BET    ", "│250│500│750│1K$│4K$│"},
        {Money::cents(25), false, " QUARTERS BET    ", "│250│500│750│¼K$│+K$│"},
        {Money::cents(50), false, "   HALVES BET    ", "│250│500│750│½K$│+K$│"},
        {Money::dollars(1), false, "  DOLLARS BET    ", "│250│500│750│1K$│+K$│"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.header) + (c.highPoker ? "high" : "lowball"));
        game.coinValue = c.coin;
        game.highPoker = c.highPoker;
        drawTableScreen(game, screen);
        EXPECT_EQ(text(2, 2, 18), c.header);
        EXPECT_EQ(text(4, 19, 39), c.royalRow);

        // The coin change rewrites the same cells over a drawn table.
        screen.placeCursor(2, 2);
        screen.writeText("?????????");
        screen.placeCursor(4, 32);
        screen.writeText("?");
        screen.placeCursor(4, 36);
        screen.writeText("?");
        // The question marks cover columns 2 to 10 of the header and the first cell of the fourth
        // and fifth pay columns, so the old text cannot pass for this call's work.
        drawCoinSizeTexts(game, screen);
        EXPECT_EQ(text(2, 2, 18), c.header);
        EXPECT_EQ(text(4, 19, 39), c.royalRow);
        EXPECT_EQ(video().attrAt(tablePage, 4, 36), 0x1E);
    }
}

TEST_F(TableScreen, RedTableWithThreeCoinsHighlightsOnlyTheThreeCoinColumn) {
    drawTableScreen(game, screen);  // blue first: the redraw must repaint every cell
    redTable();
    game.coinsBet = 3;
    drawTableScreen(game, screen);
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 39; ++column) {
            // Three coins light columns 20 + 4 * 2 = 28 to 30, on the panel's rows 2 to 11.
            const bool highlighted = row >= 2 && row <= 11 && column >= 28 && column <= 30;
            EXPECT_EQ(video().attrAt(tablePage, row, column), highlighted ? 0x1E : 0x4E)
                << row << "," << column;
        }
    }
}

TEST_F(TableScreen, ColumnFortyIsNeverWritten) {
    drawTableScreen(game, screen);
    redTable();
    drawTableScreen(game, screen);
    // A blank with attribute 7 is what opening the screen left there, so neither the blue nor the
    // red draw may have touched the cell.
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(video().charAt(tablePage, row, 40), ' ') << row;
        EXPECT_EQ(video().attrAt(tablePage, row, 40), 7) << row;
    }
}

TEST_F(TableScreen, RedrawWipesWhatThePlayStepsWrote) {
    drawTableScreen(game, screen);
    const std::string clean = pageText(video(), tablePage);
    screen.setColours(15, 1);
    screen.placeCursor(14, 2);
    screen.writeText("HOLD  DROP");
    screen.placeCursor(17, 31);
    screen.writeText("$10.00");
    drawTableScreen(game, screen);
    EXPECT_EQ(pageText(video(), tablePage), clean);
}

}  // namespace
