#include "screen/drawings/table_screen.hpp"

#include <array>
#include <string_view>

#include "screen/drawings/card_drawing.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

// Line glyphs of code page 437.
constexpr char downRight = '\xDA';  // top-left corner
constexpr char downLeft = '\xBF';   // top-right corner
constexpr char upRight = '\xC0';    // bottom-left corner
constexpr char upLeft = '\xD9';     // bottom-right corner
constexpr char horizontal = '\xC4';
constexpr char vertical = '\xB3';
constexpr char teeDown = '\xC2';
constexpr char teeUp = '\xC1';
constexpr char cross = '\xC5';
constexpr char teeRight = '\xC3';
constexpr char teeLeft = '\xB4';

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

constexpr int firstOpenRow = 13;
constexpr int lastOpenRow = 24;
constexpr int bottomRow = 25;

// A panel line: the left glyph, 17 of `fill`, five times `joint` and three
// of `fill`, the right glyph; 39 characters.
std::string panelRule(char left, char joint, char right) {
    std::string line(1, left);
    line.append(17, horizontal);
    for (int n = 0; n < 5; ++n) {
        line += joint;
        line.append(3, horizontal);
    }
    line += right;
    return line;
}

// A panel row: the name and the five coin cells between dividers.
template <typename Cells>
std::string panelRow(std::string_view name, const Cells& cells) {
    std::string line(1, vertical);
    line += name;
    for (std::string_view cell : cells) {
        line += vertical;
        line += cell;
    }
    line += vertical;
    return line;
}

}  // namespace

std::string coinLabel(const GameState& game) {
    if (game.coinValue == Money::cents(25)) {
        return " QUARTERS";
    }
    if (game.coinValue == Money::cents(50)) {
        return "   HALVES";
    }
    return "  DOLLARS";
}

char fourCoinRoyalMark(const GameState& game) {
    // 1000 coins: $250, $500 or $1000.
    if (game.coinValue == Money::cents(25)) {
        return '\xAC';  // one quarter
    }
    if (game.coinValue == Money::cents(50)) {
        return '\xAB';  // one half
    }
    return '1';
}

char fiveCoinRoyalMark(const GameState& game) {
    // A five-coin royal pays 4000 coins in high poker: $1000, $2000 or $4000,
    // which one digit before "K$" says exactly. In lowball it pays 1250
    // coins ($312.50, $625 or $1250), which no single character before "K$"
    // can state; "+K$" says "more than the thousand coins beside it" without
    // promising a figure the machine would not pay.
    if (!game.highPoker) {
        return '+';
    }
    if (game.coinValue == Money::cents(25)) {
        return '1';
    }
    if (game.coinValue == Money::cents(50)) {
        return '2';
    }
    return '4';
}

void drawCoinSizeTexts(const GameState& game, TextScreen& screen) {
    screen.setColours(textColour, game.backgroundColour);
    screen.placeCursor(2, 2, false);
    screen.writeText(coinLabel(game));
    screen.placeCursor(4, 32, false);
    screen.writeText(std::string(1, fourCoinRoyalMark(game)));
    screen.placeCursor(4, 36, false);
    screen.writeText(std::string(1, fiveCoinRoyalMark(game)));
}

void drawTableScreen(const GameState& game, TextScreen& screen) {
    screen.selectPage(tablePage);
    screen.placeCursor(1, 1, false);
    screen.setColours(textColour, game.backgroundColour);
    const int firstName = game.highPoker ? 1 : 9;

    // Rows 1..11 as a chain of 39-character items: each one starts in
    // column 1 of the next row because the cursor stands in column 40.
    screen.writeText(panelRule(downRight, teeDown, downLeft));
    screen.writeText(panelRow(header, coinHeadings));
    screen.writeText(panelRule(teeRight, cross, teeLeft));
    for (int k = 1; k <= 8; ++k) {
        screen.writeText(
            panelRow(game.handName(firstName + k - 1), payTexts[static_cast<std::size_t>(k - 1)]));
    }

    screen.placeCursor(12, 1, false);
    screen.writeText(panelRule(teeRight, teeUp, teeLeft));
    const std::string openRow = std::string(1, vertical) + std::string(37, ' ') + vertical;
    for (int row = firstOpenRow; row <= lastOpenRow; ++row) {
        screen.placeCursor(row, 1, false);
        screen.writeText(openRow);
    }
    // Ends in column 39, so the bottom row never scrolls the screen.
    screen.placeCursor(bottomRow, 1, false);
    screen.writeText(std::string(1, upRight) + std::string(37, horizontal) + upLeft);

    drawCoinSizeTexts(game, screen);
    highlightBetColumn(game, screen);
}
