#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/game_state.hpp"

// Something beside the machine that follows the hands as they are played
// (the coach, the trainer), told at the points of a hand that the cycle
// itself owns. It only reads the record; the game goes on the same with or
// without it, but for the two offers below, which it may take up.
class HandObserver {
  public:
    virtual ~HandObserver() = default;

    // The bet is made and the cards, dealt face down, are about to be
    // shown: other cards to show instead (the drill's), or none to keep
    // the machine's. The machine takes them out of its deck itself.
    virtual std::optional<std::array<Card, 5>> cardsToShow(const GameState& /*game*/) {
        return std::nullopt;
    }
    // The dealt cards are face up and the player is about to choose.
    virtual void holdPhaseBegins(const GameState& game) = 0;
    // A key the machine has no use for while the cards are marked: true
    // when the observer took it, so that the wrong-key tone stays silent.
    virtual bool keyWhileMarking(const GameState& /*game*/, const std::string& /*key*/) {
        return false;
    }
    // The replacements are face up, before the hand is evaluated: the
    // cards still stand where the player saw them, and the discard flags
    // say what was held.
    virtual void handDrawn(const GameState& game) = 0;
};
