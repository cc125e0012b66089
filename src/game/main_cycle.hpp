#pragma once

#include "game/game_state.hpp"

class TextScreen;

// Start-up up to the table screen.
void startGame(GameState& game, TextScreen& screen);
// One hand after another, for ever; the program ends inside the prompts.
[[noreturn]] void runMainCycle(GameState& game, TextScreen& screen);
// Start-up, then the cycle.
[[noreturn]] void runGame(TextScreen& screen);
