#pragma once

#include <array>
#include <cstdint>
#include <functional>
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
    // The chart's own hold where another is best on this deal: not a mistake.
    bool chartException = false;
    // In the quiz, once drawn: why, in the chart's words (verdict.hpp).
    std::string why;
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
    explicit Coach(Device& device, CoachMode mode = CoachMode::coach);

    // Builds the draw tables and charts of both modes (a few ms),
    // which the first hand would otherwise wait for: best off the start
    // path, on a thread of its own where there are threads. Safe to call
    // alongside a coach at work, which then waits for what it needs.
    static void prepare();

    void holdPhaseBegins(const GameState& game) override;
    // In the quiz, "?" while the cards are marked: the hint. In both modes
    // "L" shows the whole chart in the panel, page by page, and then the
    // panel again.
    bool keyWhileMarking(const GameState& game, const std::string& key) override;
    void handDrawn(const GameState& game) override;

    // Told of every hand drawn, as the session records it (the trainer
    // keeps it).
    void onHandPlayed(std::function<void(const PlayedHand&)> played) {
        played_ = std::move(played);
    }
    // The quiz's line under the table's ("DRILL  7 LEFT"); empty for "QUIZ".
    void setBanner(std::string banner) { options_.banner = std::move(banner); }
    // The quiz's words before the first hand (PanelOptions::intro).
    void setIntro(std::vector<std::string> intro) { options_.intro = std::move(intro); }
    CoachMode mode() const { return options_.mode; }

    // The panel as the record stands: the current marks, the table's mode
    // and coins. Sent to the Device only when a line has changed.
    void refresh(const GameState& game);

    std::vector<std::string> lines(const GameState& game) const;
    const Session& session() const { return session_; }

    // Once the hand is drawn, the panel's verdict as a sentence to be said:
    // "Coach: your hold was best.", or which hold was and what yours gave
    // up. Empty before the draw.
    std::string verdict() const;
    // After a hint, the hint as a sentence to be said; empty otherwise.
    std::string hint() const;
    // The marks as they stand (or as drawn) against the best hold; none
    // before the first hand, nor in the quiz before the draw, which keeps
    // the best hold back.
    std::optional<HoldVerdict> holdVerdict(const GameState& game) const;

  private:
    int panelColumns() const;

    Device& device_;
    PanelOptions options_;
    std::function<void(const PlayedHand&)> played_;
    std::optional<CoachedHand> hand_;
    std::int64_t handNumber_ = 0;  // the game's count when that hand was dealt
    int chartPage_ = 0;            // the chart's page shown in the panel, 0 for none
    Session session_;
    std::vector<std::string> sent_;  // none before the first refresh
};

// The game's mode as the odds name it.
PlayMode playModeOf(const GameState& game);
