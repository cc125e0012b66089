#pragma once

#include "cards/evaluate.hpp"
#include "cards/pay_table.hpp"
#include "game/game_state.hpp"

class TextScreen;

// Classify by mode, pay a winning hand and hold the end-of-hand prompt.
void settleHand(GameState& game, TextScreen& screen);
void payWinnings(GameState& game, TextScreen& screen);
void endOfHandPrompt(GameState& game, TextScreen& screen);
