#pragma once

#include <array>

#include "coach/final_hands.hpp"
#include "game/game_state.hpp"
#include "strategy/chart.hpp"
#include "strategy/hold_odds.hpp"

// How the coach teaches: `coach` shows the best hold as the cards are
// marked; `quiz` keeps it back until the draw, with a hint on request.
enum class CoachMode { coach, quiz };

// The hand the panel speaks of: the one being played, or the last one drawn.
struct CoachedHand {
    PlayMode mode = PlayMode::high;
    int coins = 1;
    std::array<Card, handSize> cards{};  // as dealt, in their positions
    HandOdds odds{};
    FinalHands finals{};  // how every hold's draws end
    ChartPlay chart{};    // the chart's line for the deal and the hold it keeps
    unsigned held = 0;    // keep mask: the marks as they stand, or as drawn
    bool drawn = false;
    bool past = false;    // the next hand is already dealt: this one is the last
    bool hinted = false;  // the quiz's hint was asked for
};
