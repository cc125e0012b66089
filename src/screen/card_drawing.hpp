/*
 * Declares the drawing of card backs, faces, hold marks and bet highlight for code that includes
 * it, with the card column formula inline.
 */
#pragma once

#include "game/game_state.hpp"

class TextScreen;

// The first column of the card at hand position k (1..5).
inline int cardColumn(int k) {
    // k = 1 gives 2, k = 5 gives 26.
    return 6 * k - 4;
}

void showCardBacks(const GameState& game, TextScreen& screen);
void drawCardBack(const GameState& game, TextScreen& screen, int k);
void drawCardFace(const GameState& game, TextScreen& screen, int k);
void drawHoldMarks(const GameState& game, TextScreen& screen);
void highlightBetColumn(const GameState& game, TextScreen& screen);
void resetBetHighlight(const GameState& game, TextScreen& screen);
