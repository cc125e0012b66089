#pragma once

#include <exception>

#include "game/game_state.hpp"

class TextScreen;

// Thrown by endProgram once the display is handed back; main returns 0.
struct ProgramEnded : std::exception {
    const char* what() const noexcept override { return "program ended"; }
};

void confirmQuit(GameState& game, TextScreen& screen);
void confirmOverLimit(GameState& game, TextScreen& screen);
[[noreturn]] void endProgram(TextScreen& screen);
