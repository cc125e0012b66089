#pragma once

#include <string_view>

// Where each field of the table page stands, in the rows and columns
// placeCursor takes (both from 1), and the colours the fields are written in.
// Header only: the pacing, which the drawings build on, slides the cards
// into these same places.

// Colours.
inline constexpr int textColour = 14;    // yellow: labels, hints, messages, the panel
inline constexpr int brightColour = 15;  // bright white: amounts, counts, prompts
inline constexpr int lightGrey = 7;      // what wiped lines and a finished drawing leave set
inline constexpr int blackInk = 0;       // card backs, clubs and spades
inline constexpr int redInk = 4;         // hearts and diamonds
inline constexpr int cardFaceBackground = lightGrey;

// The table's colour sets, F1 and F2; a run starts on the blue one.
struct TableColours {
    int background;
    int normalColumnAttr;
    int betColumnAttr;
    int cardBack;
};
inline constexpr TableColours blueTable{1, 30, 78, 4};  // yellow on blue, bet column on red
inline constexpr TableColours redTable{4, 78, 30, 1};   // yellow on red, bet column on blue

// The frame: the pay-table panel on rows 1..12, the open rows inside the
// frame below it, the bottom line.
inline constexpr int panelRuleRow = 12;
inline constexpr int firstOpenRow = 13;
inline constexpr int lastOpenRow = 24;
inline constexpr int bottomRow = 25;
inline constexpr int innerColumn = 2;  // the first column inside the frame
inline constexpr int rightFrameColumn = 39;
inline constexpr std::string_view lineBlanks =
    "                                     ";  // 37 blanks: columns 2..38

// The panel: the coin label in the heading, the royal row's marks before
// "K$", and the rows the bet-column highlight paints.
inline constexpr int coinLabelRow = 2;
inline constexpr int coinLabelColumn = 2;
inline constexpr int royalRow = 4;
inline constexpr int fourCoinRoyalColumn = 32;
inline constexpr int fiveCoinRoyalColumn = 36;
inline constexpr int firstCoinCellRow = 2;
inline constexpr int lastCoinCellRow = 11;

// The lines below the panel.
inline constexpr int markLine = 14;     // hold marks and the end-of-hand prompt
inline constexpr int messageLine = 24;  // the hint, option messages, prompts and the win
inline constexpr int hintColumn = 3;
inline constexpr int optionColumn = 12;
inline constexpr int winColumn = 7;

// The cards of the hand: rows 16..22, five columns each from cardColumn(k)
// for positions k = 1..5. The card area wiped under them reaches row 23
// and column 30.
inline constexpr int cardTopRow = 16;
inline constexpr int cardBottomRow = 22;
constexpr int cardColumn(int k) {
    return 6 * k - 4;
}
inline constexpr int cardAreaBottomRow = 23;
inline constexpr std::string_view cardAreaBlanks =
    "                             ";  // 29 blanks: columns 2..30

// The status right of the cards: each label with its figure below it.
inline constexpr int statusLabelColumn = 34;
inline constexpr int purseLabelRow = 16;
inline constexpr int handsLabelRow = 19;
inline constexpr int biggestWinLabelRow = 22;
inline constexpr int amountColumn = 31;
inline constexpr int purseRow = 17;
inline constexpr int biggestWinRow = 23;
inline constexpr std::string_view amountPattern = "$$###.##";
inline constexpr int handCountRow = 20;
inline constexpr int handCountColumn = 35;

static_assert(static_cast<int>(lineBlanks.size()) == rightFrameColumn - innerColumn,
              "a wiped line reaches the right frame and stops there");
static_assert(static_cast<int>(cardAreaBlanks.size()) == cardColumn(5) + 5 - innerColumn,
              "the card area ends with the fifth card");
static_assert(amountColumn + static_cast<int>(amountPattern.size()) <= rightFrameColumn,
              "a status amount stays inside the frame");
