#pragma once

#include "game/game_state.hpp"

class HandObserver;
class RandomSource;
class TextScreen;

// Start-up up to the table screen; the observer, when given, hears of the
// help screen's prompt.
void startGame(GameState& game, TextScreen& screen, HandObserver* observer = nullptr);
// One hand after another, for ever; the program ends inside the prompts.
// An observer, when given, is told when each hand's hold phase begins and
// when its draw is done. The cards come from the machine's generator unless
// a test deals from a source of its own.
[[noreturn]] void runMainCycle(GameState& game, TextScreen& screen,
                               HandObserver* observer = nullptr, RandomSource* deals = nullptr);
