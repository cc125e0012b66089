#pragma once

#include <functional>
#include <string>

#include "game/game_state.hpp"

class RandomSource;
class TextScreen;

// Discards and keeps with 1 to 5 until Enter, then the draw from `random`.
// Any other key goes to `otherKey` when given; the wrong-key tone sounds
// unless it returns true.
void runHoldAndDraw(GameState& game, TextScreen& screen, RandomSource& random,
                    const std::function<bool(const std::string&)>& otherKey = {});
