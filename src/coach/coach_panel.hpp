#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coach/final_hands.hpp"
#include "coach/session.hpp"
#include "game/game_state.hpp"
#include "strategy/hold_odds.hpp"

// The coach's panel as lines of text. They are written for the 19 columns
// beside the grid in an 80-column terminal: no line is wider. The hand's
// lines come first; below them the top five while the cards are marked, and
// the session otherwise.
inline constexpr int coachPanelWidth = 19;
// And no more lines than the 24 rows of the smallest terminal the grid fits.
inline constexpr int coachPanelHeight = 24;

// The hand the panel speaks of: the one being played, or the last one drawn.
struct CoachedHand {
    PlayMode mode = PlayMode::high;
    int coins = 1;
    std::array<Card, handSize> cards{};  // as dealt, in their positions
    HandOdds odds{};
    FinalHands finals{};  // how every hold's draws end
    unsigned held = 0;    // keep mask: the marks as they stand, or as drawn
    bool drawn = false;
    bool past = false;  // the next hand is already dealt: this one is the last
};

// The lines for a hand (none yet before the first), the session so far and
// the table as it is set now.
std::vector<std::string> coachPanelLines(const std::optional<CoachedHand>& hand,
                                         const Session& session, PlayMode tableMode,
                                         int tableCoins);

// A chart line in `room` columns: its long words shortened as the panel's
// hand names are ("3 TO A STR. FLUSH"), and what is still too long cut off
// with "…".
std::string panelRule(std::string rule, int room);

// Columns a line takes: one a character (the suits are single-width), none
// for a tone mark.
int displayWidth(std::string_view text);
// The text up to `width` columns, cut between characters.
std::string cutToWidth(std::string_view text, int width);
