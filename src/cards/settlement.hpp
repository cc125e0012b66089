#pragma once

#include <array>

#include "cards/evaluate.hpp"

class TextScreen;

// Coins paid per coin bet, by category (index 0 pays nothing).
inline constexpr std::array<int, 9> PayTable{0, 250, 100, 50, 20, 11, 5, 3, 2};
// Replaces the royal flush's 250 in high poker with five coins bet.
inline constexpr int royalBonusPerCoin = 800;

// Classify by mode, pay a winning hand and hold the end-of-hand prompt.
void settleHand(GameState& game, TextScreen& screen);
void payWinnings(GameState& game, TextScreen& screen);
void endOfHandPrompt(GameState& game, TextScreen& screen);
