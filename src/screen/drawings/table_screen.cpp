#include "screen/drawings/table_screen.hpp"

#include <array>
#include <string_view>

#include "cards/hand_names.hpp"
#include "screen/drawings/box_glyphs.hpp"
#include "screen/drawings/card_drawing.hpp"
#include "screen/drawings/coin_sizes.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

constexpr std::string_view header = " QUARTERS BET    ";
constexpr std::array<std::string_view, 5> coinHeadings = {" 1 ", " 2 ", " 3 ", " 4 ", " 5 "};

// Coins paid for one to five coins bet, the same in both modes. The royal
// row's four- and five-coin cells show thousands of dollars; the coin-size
// texts put the figure in front of "K$".
constexpr std::array<std::array<std::string_view, 5>, 8> payTexts = {{
    {"250", "500", "750", " K$", " K$"},
    {"100", "200", "300", "400", "500"},
    {" 50", "100", "150", "200", "250"},
    {" 20", " 40", " 60", " 80", "100"},
    {" 11", " 22", " 33", " 44", " 55"},
    {"  5", " 10", " 15", " 20", " 25"},
    {"  3", "  6", "  9", " 12", " 15"},
    {"  2", "  4", "  6", "  8", " 10"},
}};

// A panel line: the left glyph, 17 of `fill`, five times `joint` and three
// of `fill`, the right glyph; 39 characters.
std::string panelRule(char left, char joint, char right) {
    std::string line(1, left);
    line.append(17, box::horizontal);
    for (int n = 0; n < 5; ++n) {
        line += joint;
        line.append(3, box::horizontal);
    }
    line += right;
    return line;
}

// A panel row: the name and the five coin cells between dividers.
template <typename Cells>
std::string panelRow(std::string_view name, const Cells& cells) {
    std::string line(1, box::vertical);
    line += name;
    for (std::string_view cell : cells) {
        line += box::vertical;
        line += cell;
    }
    line += box::vertical;
    return line;
}

// A status amount in its cell, bright white.
void drawAmount(const GameState& game, TextScreen& screen, int row, Money amount) {
    screen.placeCursor(row, amountColumn);
    screen.setColours(brightColour, game.backgroundColour);
    screen.writeMoney(amountPattern, amount);
}

}  // namespace

std::string coinLabel(const GameState& game) {
    return std::string(coinSizeOf(game.coinValue).label);
}

char fourCoinRoyalMark(const GameState& game) {
    return coinSizeOf(game.coinValue).fourCoinRoyalMark;
}

char fiveCoinRoyalMark(const GameState& game) {
    // In lowball a five-coin royal pays 1250 coins ($312.50, $625 or $1250),
    // which no single character before "K$" can state; "+K$" says "more than
    // the thousand coins beside it" without promising a figure the machine
    // would not pay.
    if (!game.highPoker) {
        return '+';
    }
    return coinSizeOf(game.coinValue).fiveCoinRoyalMark;
}

void drawCoinSizeTexts(const GameState& game, TextScreen& screen) {
    screen.setColours(textColour, game.backgroundColour);
    screen.placeCursor(coinLabelRow, coinLabelColumn, false);
    screen.writeText(coinLabel(game));
    screen.placeCursor(royalRow, fourCoinRoyalColumn, false);
    screen.writeText(std::string(1, fourCoinRoyalMark(game)));
    screen.placeCursor(royalRow, fiveCoinRoyalColumn, false);
    screen.writeText(std::string(1, fiveCoinRoyalMark(game)));
}

void drawTableScreen(const GameState& game, TextScreen& screen) {
    screen.selectPage(tablePage);
    screen.placeCursor(1, 1, false);
    screen.setColours(textColour, game.backgroundColour);
    const int firstName = game.highPoker ? 1 : 9;

    // Rows 1..11 as a chain of 39-character items: each one starts in
    // column 1 of the next row because the cursor stands in column 40.
    screen.writeText(panelRule(box::downRight, box::teeDown, box::downLeft));
    screen.writeText(panelRow(header, coinHeadings));
    screen.writeText(panelRule(box::teeRight, box::cross, box::teeLeft));
    for (int k = 1; k <= 8; ++k) {
        screen.writeText(
            panelRow(handName(firstName + k - 1), payTexts[static_cast<std::size_t>(k - 1)]));
    }

    screen.placeCursor(panelRuleRow, 1, false);
    screen.writeText(panelRule(box::teeRight, box::teeUp, box::teeLeft));
    const std::string openRow =
        std::string(1, box::vertical) + std::string(37, ' ') + box::vertical;
    for (int row = firstOpenRow; row <= lastOpenRow; ++row) {
        screen.placeCursor(row, 1, false);
        screen.writeText(openRow);
    }
    // Ends in column 39, so the bottom row never scrolls the screen.
    screen.placeCursor(bottomRow, 1, false);
    screen.writeText(std::string(1, box::upRight) + std::string(37, box::horizontal) + box::upLeft);

    drawCoinSizeTexts(game, screen);
    highlightBetColumn(game, screen);
}

void drawPurse(const GameState& game, TextScreen& screen) {
    drawAmount(game, screen, purseRow, game.purse);
}

void drawBiggestWin(const GameState& game, TextScreen& screen) {
    drawAmount(game, screen, biggestWinRow, game.biggestWin);
}

void clearHandLines(const GameState& game, TextScreen& screen) {
    screen.setColours(lightGrey, game.backgroundColour);
    screen.placeCursor(markLine, innerColumn);
    screen.writeText(lineBlanks);
    screen.placeCursor(messageLine, innerColumn);
    screen.writeText(lineBlanks);
}
