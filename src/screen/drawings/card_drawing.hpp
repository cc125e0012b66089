/*
 * Declares the card and bet-column drawing; each call reads the game state and paints through the
 * given screen, changing no state.
 */
#pragma once

#include "game/game_state.hpp"

class TextScreen;

void showCardBacks(const GameState& game, TextScreen& screen);
void drawCardBack(const GameState& game, TextScreen& screen, int k);
void drawCardFace(const GameState& game, TextScreen& screen, int k);
void drawHoldMarks(const GameState& game, TextScreen& screen);
void highlightBetColumn(const GameState& game, TextScreen& screen);
void resetBetHighlight(const GameState& game, TextScreen& screen);
