#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coach/session.hpp"
#include "game/game_state.hpp"
#include "strategy/hold_odds.hpp"

// The coach's panel as lines of text. They are written for the 19 columns
// beside the grid in an 80-column terminal: no line is wider, and a hold too
// long for one line takes two.
inline constexpr int coachPanelWidth = 19;
// And no more lines than the 24 rows of the smallest terminal the grid fits.
inline constexpr int coachPanelHeight = 24;

// The hand the panel speaks of: the one being played, or the last one drawn.
struct CoachedHand {
    PlayMode mode = PlayMode::high;
    int coins = 1;
    std::array<Card, handSize> cards{};  // as dealt, in their positions
    HandOdds odds{};
    unsigned held = 0;  // keep mask: the marks as they stand, or as drawn
    bool drawn = false;
    bool past = false;  // the next hand is already dealt: this one is the last
};

// The lines for a hand (none yet before the first), the session so far and
// the table as it is set now.
std::vector<std::string> coachPanelLines(const std::optional<CoachedHand>& hand,
                                         const Session& session, PlayMode tableMode,
                                         int tableCoins);

// Columns a line takes: one a character (the suits are single-width).
int displayWidth(std::string_view text);
