#pragma once

#include "game/game_state.hpp"

class RandomSource;
class TextScreen;

// Discards and keeps with 1 to 5 until Enter, then the draw from `random`.
void runHoldAndDraw(GameState& game, TextScreen& screen, RandomSource& random);
