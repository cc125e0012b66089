#include "pacing/pacing.hpp"

#include <cstdint>

#include "cards/deck.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

constexpr std::string_view cardBlanks = "     ";

// Blanks the card's rectangle in the table colour, so the slide starts from
// an empty place rather than from whatever card stood there.
void blankCard(const GameState& game, TextScreen& screen, int k) {
    screen.setColours(game.backgroundColour, game.backgroundColour);
    for (int row = cardTopRow; row <= cardBottomRow; ++row) {
        screen.placeCursor(row, cardColumn(k), false);
        screen.writeText(cardBlanks);
    }
}

}  // namespace

int pauseCount(const GameState& game) {
    return game.dealSpeed * 5;
}

void pacingPause(const GameState& game, TextScreen& screen) {
    screen.idle(pauseCount(game));
}

void slideInCard(const GameState& game, TextScreen& screen, int k, const CardPicture& rows, int ink,
                 int background) {
    // Corners packed as row x 256 + column, both from 0: the card's seven
    // rows and five columns.
    const auto upperLeft = static_cast<std::int16_t>((cardTopRow - 1) * 256 + cardColumn(k) - 1);
    const auto lowerRight =
        static_cast<std::int16_t>((cardBottomRow - 1) * 256 + cardColumn(k) + 3);
    for (const std::string& row : rows) {
        pacingPause(game, screen);
        screen.scrollWindowUp(1, upperLeft, lowerRight);
        // Refill the freed bottom row at once, so no grey-on-black cell is
        // ever shown during the slide.
        screen.placeCursor(cardBottomRow, cardColumn(k), false);
        screen.setColours(ink, background);
        screen.writeText(row);
    }
}

void revealCards(GameState& game, TextScreen& screen) {
    for (int k = 1; k <= 5; ++k) {
        if (!game.initialDeal) {
            if (!game.discardFlags[static_cast<std::size_t>(k - 1)]) {
                continue;
            }
            // Replacements come out one a second, so the draw reads card by card.
            screen.waitForClockChange(screen.timeOfDay());
        }
        const Card card = game.handCards[static_cast<std::size_t>(k - 1)];
        const int ink = isRed(card) ? redInk : blackInk;
        blankCard(game, screen, k);
        pacingPause(game, screen);
        slideInCard(game, screen, k, game.cardFace(suitOf(card), rankOf(card)), ink,
                    cardFaceBackground);
    }
    game.initialDeal = false;
    screen.setColours(lightGrey, game.backgroundColour);
}
