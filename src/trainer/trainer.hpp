#pragma once

// The trainer beside the coach: keeps every hand played with the coach,
// quiz or drill in the progress file, and in the drill deals the hands.
// It speaks to the cycle as the coach's observer would, handing the coach
// every notice.
//
//   Coach coach(device, CoachMode::quiz);
//   Trainer trainer(coach, TrainerMode::quiz, {&store, true, clock, seed});
//   runMainCycle(game, screen, &trainer);
//   trainer.afterword()    said once the game is over, when progress was lost

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "coach/coach.hpp"
#include "trainer/drill.hpp"
#include "trainer/history.hpp"
#include "trainer/history_store.hpp"

struct TrainerSetup {
    HistoryStore* store = nullptr;  // none: nothing read or kept
    bool keep = true;               // false (--no-history): read, never written
    std::function<Stamp()> clock;   // the local time of each hand
    std::uint64_t drillSeed = 0;
    HistoryLimits limits{};
};

class Trainer : public HandObserver {
  public:
    Trainer(Coach& coach, TrainerMode mode, TrainerSetup setup);

    std::optional<std::array<Card, 5>> cardsToShow(const GameState& game) override;
    void holdPhaseBegins(const GameState& game) override;
    bool keyWhileMarking(const GameState& game, const std::string& key) override;
    void handDrawn(const GameState& game) override;

    // The record as read at the start, and the hands since.
    const History& history() const { return history_; }
    // What the player is told once the game is over when something went
    // wrong with the record: that no progress was kept, and why. Empty when
    // all went well.
    std::string afterword() const;

  private:
    void open();
    void keep(const PlayedHand& played);
    void showDrill();

    Coach& coach_;
    TrainerMode mode_;
    TrainerSetup setup_;
    History history_;
    std::optional<Drill> drill_;
    bool writing_ = false;
    bool headerDue_ = false;
    bool newlineDue_ = false;
    std::int64_t kept_ = 0;  // hands kept this game
    std::string problem_;
};

// A played hand as the record keeps it, stamped.
HandRecord handRecordOf(const PlayedHand& played, TrainerMode mode, const Stamp& time);
