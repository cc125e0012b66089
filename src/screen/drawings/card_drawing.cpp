#include "screen/drawings/card_drawing.hpp"

#include "cards/deck.hpp"
#include "pacing/pacing.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

constexpr std::string_view backRow = "XXXXX";
constexpr int rowBytes = 80;

const CardPicture& backPicture() {
    static const CardPicture back = {
        std::string(backRow), std::string(backRow), std::string(backRow), std::string(backRow),
        std::string(backRow), std::string(backRow), std::string(backRow)};
    return back;
}

// The colour byte of cell n of the coin column at `offset` on screen row r.
int columnCellAttributeOffset(int row, int offset, int n) {
    return rowBytes * (row - 1) + offset + 2 * n + 1;
}

int columnOffset(const GameState& game, int coins) {
    return game.betColumnOffsets[static_cast<std::size_t>(coins - 1)];
}

// The coin column at `normal` back in the normal colour and the one at
// `bet` in the bet colour, cell by cell in that order, so that when both are
// the same column it ends highlighted.
void paintColumns(const GameState& game, TextScreen& screen, int normal, int bet) {
    for (int r = firstCoinCellRow; r <= lastCoinCellRow; ++r) {
        for (int n = 0; n < 3; ++n) {
            screen.setCellAttribute(columnCellAttributeOffset(r, normal, n), game.normalColumnAttr);
            screen.setCellAttribute(columnCellAttributeOffset(r, bet, n), game.betColumnAttr);
        }
    }
}

}  // namespace

void showCardBacks(const GameState& game, TextScreen& screen) {
    screen.setColours(game.backgroundColour, game.backgroundColour);
    for (int row = cardTopRow; row <= cardAreaBottomRow; ++row) {
        screen.placeCursor(row, innerColumn, false);
        screen.writeText(cardAreaBlanks);
    }
    for (int k = 1; k <= 5; ++k) {
        slideInCard(game, screen, k, backPicture(), blackInk, game.cardBackColour);
    }
    screen.setColours(lightGrey, game.backgroundColour);
}

void drawCardBack(const GameState& game, TextScreen& screen, int k) {
    screen.setColours(blackInk, game.cardBackColour);
    for (int row = cardTopRow; row <= cardBottomRow; ++row) {
        screen.placeCursor(row, cardColumn(k), false);
        screen.writeText(backRow);
    }
    screen.setColours(lightGrey, game.backgroundColour);
}

void drawCardFace(const GameState& game, TextScreen& screen, int k) {
    pacingPause(game, screen);
    const Card card = game.handCards[static_cast<std::size_t>(k - 1)];
    screen.setColours(isRed(card) ? redInk : blackInk, cardFaceBackground);
    const CardPicture& picture = game.cardFace(suitOf(card), rankOf(card));
    for (int j = 1; j <= 7; ++j) {
        screen.placeCursor(cardTopRow - 1 + j, cardColumn(k), false);
        screen.writeText(picture[static_cast<std::size_t>(j - 1)]);
    }
}

void drawHoldMarks(const GameState& game, TextScreen& screen) {
    for (int k = 1; k <= 5; ++k) {
        screen.placeCursor(markLine, cardColumn(k), false);
        if (game.discardFlags[static_cast<std::size_t>(k - 1)]) {
            // One cell shorter: the fifth keeps the blank of the "HOLD " before it.
            screen.setColours(game.cardBackColour, game.backgroundColour);
            screen.writeText("DROP");
        } else {
            screen.setColours(textColour, game.backgroundColour);
            screen.writeText("HOLD ");
        }
    }
}

void highlightBetColumn(const GameState& game, TextScreen& screen) {
    const int current = columnOffset(game, game.coinsBet);
    // With one coin there is no column before it: the one column is painted
    // normal and then highlighted, which leaves it highlighted.
    const int previous = game.coinsBet > 1 ? columnOffset(game, game.coinsBet - 1) : current;
    paintColumns(game, screen, previous, current);
}

void resetBetHighlight(const GameState& game, TextScreen& screen) {
    if (game.coinsBet == 1) {
        return;
    }
    const int current = columnOffset(game, game.coinsBet);
    const int oneCoin = columnOffset(game, 1);
    paintColumns(game, screen, current, oneCoin);
}
