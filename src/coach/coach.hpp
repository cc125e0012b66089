#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coach/coach_panel.hpp"
#include "coach/session.hpp"
#include "game/hand_observer.hpp"
#include "screen/machine/device.hpp"

// A hold against the best one of the hand, for a sentence of the Device's
// own: the cards as dealt, the keep masks (bit k keeps the card at position
// k + 1) and what the hold gives up a coin bet, to the panel's four places.
struct HoldVerdict {
    std::array<Card, 5> cards{};
    unsigned held = 0;
    unsigned best = 0;
    std::string cost;  // empty when the hold is a best one
    bool drawn = false;
};

// The coach: follows the hands through the cycle's two notices, works out
// the value of every hold when the cards are dealt, and keeps its panel on
// the Device up to date. It reads the record and never writes it.
//
//   Coach coach(device);
//   screen.setBeforePresent([&] { coach.refresh(game); });
//   runMainCycle(game, screen, &coach);
class Coach : public HandObserver {
  public:
    explicit Coach(Device& device);

    // Builds the draw tables and charts of both modes (a few ms),
    // which the first hand would otherwise wait for: best off the start
    // path, on a thread of its own where there are threads. Safe to call
    // alongside a coach at work, which then waits for what it needs.
    static void prepare();

    void holdPhaseBegins(const GameState& game) override;
    void handDrawn(const GameState& game) override;

    // The panel as the record stands: the current marks, the table's mode
    // and coins. Sent to the Device only when a line has changed.
    void refresh(const GameState& game);

    std::vector<std::string> lines(const GameState& game) const;
    const Session& session() const { return session_; }

    // Once the hand is drawn, the panel's verdict as a sentence to be said:
    // "Coach: your hold was best.", or which hold was and what yours gave
    // up. Empty before the draw.
    std::string verdict() const;
    // The marks as they stand (or as drawn) against the best hold; none
    // before the first hand.
    std::optional<HoldVerdict> holdVerdict(const GameState& game) const;

  private:
    Device& device_;
    std::optional<CoachedHand> hand_;
    std::int64_t handNumber_ = 0;  // the game's count when that hand was dealt
    Session session_;
    std::vector<std::string> sent_;  // none before the first refresh
};

// The game's mode as the odds name it.
PlayMode playModeOf(const GameState& game);
