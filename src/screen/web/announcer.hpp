#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.hpp"
#include "game/hand_observer.hpp"
#include "screen/machine/money.hpp"
#include "screen/machine/video_memory.hpp"

// The game told in short sentences for a screen reader, beside the machine
// as the coach is: it reads the record and the shown page and never writes
// either. A page rewritten whole at every step cannot be followed by ear;
// these sentences say only what changed, once, when it matters: the table,
// the cards dealt, each mark, the cards drawn, the result, the prompts.
//
//   screen.setBeforePresent([&] { announcer.presenting(game, screen.video()); });
//   // at each wait for a key: announcer.waitingForKey(game, screen.video());
//   runMainCycle(game, screen, &announcer);
//   for (const std::string& sentence : announcer.take()) ...
class Announcer : public HandObserver {
  public:
    void holdPhaseBegins(const GameState& game) override;
    void handDrawn(const GameState& game) override;

    // Just before the shown page goes to the player: the win, as it shows,
    // not after the count-up.
    void presenting(const GameState& game, const VideoMemory& video);
    // The game waits for the player's key: what has changed since the last
    // wait, and what the key is for.
    void waitingForKey(const GameState& game, const VideoMemory& video);
    // The coach's word on the hand just drawn; told after its result.
    void coachVerdict(std::string sentence);

    // The sentences not yet taken, oldest first.
    std::vector<std::string> take();

  private:
    // What the table's sentence speaks of.
    struct Table {
        bool highPoker = true;
        Money coinValue;
        int coinsBet = 1;
        Money purse;
        int background = 0;
        bool operator==(const Table&) const = default;
    };

    void say(std::string sentence);
    void tellTable(const GameState& game, bool changesOnly);
    void tellResult(const GameState& game, bool won);

    std::vector<std::string> pending_;
    std::optional<Table> told_;  // none: the next table sentence is the whole table
    bool shownSinceWait_ = false;
    bool onHelp_ = false;
    bool holding_ = false;
    std::array<bool, 5> marks_{};
    bool newHand_ = false;   // the next table sentence starts a hand
    bool betAgain_ = false;  // a prompt has gone: the bet and purse again
    bool resultDue_ = false;
    Money purseAtDraw_;
    std::string verdict_;
    bool keysTold_ = false;  // how to mark and draw, said at the first hand
};

// "ace of hearts", "ten of clubs".
std::string cardInWords(Card card);
// Money as the table shows it, without the blanks before it: "$2.75", "-$3.25".
std::string moneyInWords(Money amount);
