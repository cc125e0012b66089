#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "coach/coach.hpp"
#include "game/game_state.hpp"
#include "game/hand_observer.hpp"
#include "screen/machine/money.hpp"

// The game told in short sentences for a screen reader, beside the machine
// as the coach is: it hears the game's events (the hand's notices, each
// prompt, each option, the settlement) and reads the record, never the
// screen. A page rewritten whole at every step cannot be followed by ear;
// these sentences say only what changed, once, when it matters, and the
// keys that matter at each prompt.
//
//   runMainCycle(game, screen, &announcer);
//   // at each present and each wait for a key:
//   for (const std::string& sentence : announcer.take()) ...
class Announcer : public HandObserver {
  public:
    void holdPhaseBegins(const GameState& game) override;
    void handDrawn(const GameState& game) override;
    void handSettled(const GameState& game, HandCategory category, Money won) override;
    void prompting(const GameState& game, Prompt prompt) override;
    void optionChanged(const GameState& game, Option option) override;

    // The coach's word on the hand just drawn; told after its result.
    void coachVerdict(const std::optional<HoldVerdict>& verdict);
    // While the player marks, the coach's word on the marks as they stand:
    // for the page to say once the marking pauses.
    void coachWhileMarking(const std::optional<HoldVerdict>& verdict);

    // The sentences not yet taken, oldest first.
    std::vector<std::string> take();
    // The sentence to say once the player pauses, if it has changed: an
    // empty one when there is none any more (the cards are drawn).
    std::optional<std::string> takeAfterPause();

  private:
    // What the table's sentence speaks of.
    struct Table {
        bool highPoker = true;
        Money coinValue;
        int coinsBet = 1;
        Money purse;
        bool operator==(const Table&) const = default;
    };

    void say(std::string sentence);
    void tellTable(const GameState& game);
    void tellMarks(const GameState& game);

    std::vector<std::string> pending_;
    std::optional<Table> told_;         // none: the next table sentence is the whole table
    std::vector<std::string> options_;  // the option keys' words, for the next table sentence
    bool onHelp_ = false;
    bool holding_ = false;
    std::array<bool, 5> marks_{};
    std::array<Card, 5> drawnCards_{};  // as they stand, before the evaluation sorts them
    bool newHand_ = false;              // the next table sentence starts a hand
    bool betAgain_ = false;             // a prompt has gone: the bet and purse again
    int handsPlayed_ = 0;               // the keys are told in full until the first draw
    std::string verdict_;
    std::optional<std::string> afterPause_;
};

// "ace of hearts", "ten of clubs".
std::string cardInWords(Card card);
// Money as the table shows it, without the blanks before it: "$2.75", "-$3.25".
std::string moneyInWords(Money amount);
// A hold as a player would say it: "keep the two queens and the ace of
// spades", "draw five new cards", "stand pat". Bit k of `keep` keeps the
// card at position k + 1.
std::string holdInWords(const std::array<Card, 5>& cards, unsigned keep);
