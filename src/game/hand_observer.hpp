#pragma once

#include "game/game_state.hpp"

// Something beside the machine that follows the hands as they are played
// (the coach), told at the two points of a hand that the cycle itself owns.
// It only reads the record; the game goes on the same with or without it.
class HandObserver {
  public:
    virtual ~HandObserver() = default;

    // The dealt cards are face up and the player is about to choose.
    virtual void holdPhaseBegins(const GameState& game) = 0;
    // The replacements are face up, before the hand is evaluated: the
    // cards still stand where the player saw them, and the discard flags
    // say what was held.
    virtual void handDrawn(const GameState& game) = 0;
};
