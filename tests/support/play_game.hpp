#pragma once

#include "game/game_state.hpp"
#include "game/main_cycle.hpp"

class RandomSource;
class TextScreen;

// A whole game as the program plays it: start-up, then the cycle of hands,
// dealt from `deals` when a test scripts them, else from the machine.
[[noreturn]] inline void playGame(TextScreen& screen, RandomSource* deals = nullptr) {
    GameState game;
    startGame(game, screen);
    runMainCycle(game, screen, nullptr, deals);
}
