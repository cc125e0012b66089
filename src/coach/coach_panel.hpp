#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coach/coached_hand.hpp"
#include "coach/session.hpp"

// The coach's panel as lines of text, written for the columns the device
// has beside the grid (PanelOptions::width) and never fewer than 19: no
// line is wider. A chart line too long for a row goes on over the next,
// whole; nothing is cut. The hand's lines come first; below them the top five while the cards are
// marked, and the session otherwise. In the quiz the hand's lines before the draw hold the player's
// hold alone, and the top five never shows.
inline constexpr int coachPanelNarrowest = 19;
// A label and its figure stand within this many columns where the panel
// has them, close enough to read as one however wide the panel.
inline constexpr int coachPanelFigures = 22;
// The panel of an 80-column terminal, the grid at its left edge; the width
// written for where the device does not say.
inline constexpr int coachPanelWidth = 39;
// And no more than this, wider panels notwithstanding: enough for any line.
inline constexpr int coachPanelWidest = 40;
// And no more lines than the 24 rows of the smallest terminal the grid fits.
inline constexpr int coachPanelHeight = 24;

// How the panel is to speak.
struct PanelOptions {
    CoachMode mode = CoachMode::coach;
    // In the quiz, the line under the table's in place of "QUIZ": the
    // drill's count of hands left.
    std::string banner;
    // In the quiz, what the panel says before the first hand in place of
    // how the quiz goes: at most four lines.
    std::vector<std::string> intro;
    // The columns to write for, between coachPanelNarrowest and coachPanelWidest.
    int width = coachPanelWidth;
};

// The lines for a hand (none yet before the first), the session so far and
// the table as it is set now.
std::vector<std::string> coachPanelLines(const std::optional<CoachedHand>& hand,
                                         const Session& session, PlayMode tableMode, int tableCoins,
                                         const PanelOptions& options = {});

// The whole chart of the hand's table in the panel, a page at a time (1 the
// first), the player's line marked ">" and, where `showBest`, the best
// hold's "*"; the key that turns the pages is named at the foot.
std::vector<std::string> chartPanelLines(const CoachedHand& hand, bool showBest, int page,
                                         int width = coachPanelWidth);
// How many pages the chart takes at that width.
int chartPanelPages(const CoachedHand& hand, int width = coachPanelWidth);

// Text in lines of at most `width` columns, broken between words (a word
// too long for a line is cut), at most `rows` of them: the last one ends in
// "…" when the text goes on.
std::vector<std::string> wrapToWidth(std::string_view text, int width, int rows);

// Columns a line takes: one a character (the suits are single-width), none
// for a tone mark.
int displayWidth(std::string_view text);
// The text up to `width` columns, cut between characters.
std::string cutToWidth(std::string_view text, int width);
