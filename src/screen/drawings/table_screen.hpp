#pragma once

#include <string>

#include "game/game_state.hpp"

class TextScreen;

// The coin label at row 2, column 2 for the current coin size.
std::string coinLabel(const GameState& game);
// The characters before "K$" in the royal row's four- and five-coin cells.
char fourCoinRoyalMark(const GameState& game);
char fiveCoinRoyalMark(const GameState& game);
// Writes the coin label and both royal-row marks (also used by the coin change).
void drawCoinSizeTexts(const GameState& game, TextScreen& screen);

void drawTableScreen(const GameState& game, TextScreen& screen);
// The purse under "PURSE" and the biggest win under "BIGGY", bright white.
void drawPurse(const GameState& game, TextScreen& screen);
void drawBiggestWin(const GameState& game, TextScreen& screen);
// Blanks the mark line and the message line, and leaves light grey set.
void clearHandLines(const GameState& game, TextScreen& screen);
