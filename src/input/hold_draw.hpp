#pragma once

#include "game/game_state.hpp"

class TextScreen;

void runHoldAndDraw(GameState& game, TextScreen& screen);
