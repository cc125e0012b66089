#pragma once

#include "cards/evaluate.hpp"
#include "game/game_state.hpp"
#include "screen/machine/money.hpp"

// Where the game waits for a key: the question the player is answering.
enum class Prompt {
    help,       // the help screen is up; any key goes on to the table
    bet,        // the table stands before a deal: bet, options, Enter deals
    hold,       // the cards are up: 1 to 5 mark them, Enter draws
    playAgain,  // the hand is settled: any key plays again, Esc quits
    quit,       // "QUIT? ARE YOU SURE? Y/N"
    overLimit,  // "OVER LIMIT QUIT? Y/N"
};

// An option key that took effect at the table. The coin's size and the
// bet show in the record; these say which key it was.
enum class Option {
    sound,
    coin,
    mode,
    redTable,
    blueTable,
    cardBacks,
    slower,
    fastDeal,
    freezeBet
};

// Something beside the machine that follows the hands as they are played
// (the coach, the page's announcer), told at the two points of a hand that
// the cycle itself owns, and of the game's own events: a settlement, a
// prompt, an option. It only reads the record; the game goes on the same
// with or without it.
class HandObserver {
  public:
    virtual ~HandObserver() = default;

    // The dealt cards are face up and the player is about to choose.
    virtual void holdPhaseBegins(const GameState& game) = 0;
    // The replacements are face up, before the hand is evaluated: the
    // cards still stand where the player saw them, and the discard flags
    // say what was held.
    virtual void handDrawn(const GameState& game) = 0;

    // The final hand's category (0 for none) and what it pays, before the
    // count-up: the purse does not hold it yet.
    virtual void handSettled(const GameState& /*game*/, HandCategory /*category*/, Money /*won*/) {}
    // The game is about to wait for a key at this prompt.
    virtual void prompting(const GameState& /*game*/, Prompt /*prompt*/) {}
    virtual void optionChanged(const GameState& /*game*/, Option /*option*/) {}
};

// The game's events to the observer the cycle was given (GameState::observer),
// if any: one line at each place the game settles, prompts or takes an option.
inline void tellSettled(const GameState& game, HandCategory category, Money won) {
    if (game.observer != nullptr) {
        game.observer->handSettled(game, category, won);
    }
}
inline void tellPrompt(const GameState& game, Prompt prompt) {
    if (game.observer != nullptr) {
        game.observer->prompting(game, prompt);
    }
}
inline void tellOption(const GameState& game, Option option) {
    if (game.observer != nullptr) {
        game.observer->optionChanged(game, option);
    }
}
