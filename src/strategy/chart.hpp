#pragma once

// Strategy charts: a short ranked list of hold patterns ("4 TO A FLUSH");
// on each deal the player keeps the cards of the highest line the hand has.
//
//   const Chart& chart = strategyChart(PlayMode::high, game.coinsBet);
//   chart.size(), chart.rule(i)          the lines, best first
//   chart.lineOfHold(hand, keep)         the first line a hold fits, if any
//   chart.play(hand)                     the line the chart plays, and its hold
//
// The charts of the game are fixed data, built on first use and shared; the
// calls are const, safe from several threads, and cost well under a
// microsecond a hold. What a chart returns is worked out in chart_odds.hpp.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cards/card.hpp"
#include "strategy/card_sets.hpp"
#include "strategy/pays.hpp"
#include "strategy/scoring.hpp"

// What the kept cards look like. Every pattern names the number of cards it
// keeps; the fields after the shape narrow it, their defaults leaving it
// open, so a chart's data names only the fields it sets:
//   {.shape = S::low, .cards = 4, .top = 7, .second = 5}   4 TO A 7-5 LOW
struct Pattern {
    enum class Shape : std::uint8_t {
        pat,            // all five, scoring `category`
        quads,          // four of a rank
        trips,          // three of a rank
        twoPair,        // two pairs
        pair,           // one pair
        royal,          // suited, all ten to ace
        straightFlush,  // suited, inside one straight
        flush,          // suited
        straight,       // different ranks inside one straight
        highCards,      // jacks or higher, not all suited
        low,            // different ranks, all eight or lower (ace low)
        drawFive,       // nothing kept
    };
    enum class Suits : std::uint8_t { any, suited, unsuited };

    Shape shape = Shape::drawFive;
    int cards = 0;
    HandCategory category = 0;  // pat: the category the five cards make
    int ways = 0;               // straight shapes: how many straights the cards still fit
    int high = -1;              // how many cards jack or higher (ace too); -1 any
    int top = 0;                // low: the top card's rank at most (1 ace .. 8)
    int second = 0;             // low: the second card's rank at most
    Suits suits = Suits::any;   // low and high cards: suited or not
    unsigned ranks = 0;         // low: exactly these ranks, bit r - 1 for rank r; 0 any
    int straights = -1;         // low: how many straights the cards still fit; -1 any
};

// A chart line: its pattern and the words a player reads.
struct ChartLine {
    Pattern pattern;
    std::string rule;
};

// The chart's play on a deal: the line played and the hold it keeps (bit k
// keeps hand position k, as in hold_odds.hpp).
struct ChartPlay {
    std::size_t line = 0;
    unsigned keep = 0;
};

class Chart {
  public:
    // The lines best first. The scoring decides the pat lines; `lowball`
    // orders equal holds of a line low cards first instead of high. A chart
    // always ends in a line that every hand has (drawFive is added if the
    // lines lack it).
    Chart(std::vector<ChartLine> lines, const Scoring& scoring, bool lowball);

    std::size_t size() const { return lines_.size(); }
    const std::string& rule(std::size_t line) const { return lines_[line].rule; }
    std::span<const ChartLine> lines() const { return lines_; }

    // The first line that the kept cards fit, or none.
    std::optional<std::size_t> lineOfHold(const std::array<Card, handSize>& hand,
                                          unsigned keep) const;
    // The first line any hold of the hand fits, and the hold it keeps: of
    // several holds fitting that line, the higher cards (in lowball the
    // lower ones), compared from the top card down; then the more cards of
    // one suit (in lowball the fewer).
    ChartPlay play(const std::array<Card, handSize>& hand) const;

    // The same for five codes in rising order (card_sets.hpp), keep masks
    // by that order: what the odds code walks.
    std::optional<std::size_t> lineOfCodes(const std::array<int, handSize>& rising,
                                           unsigned keep) const;
    ChartPlay playCodes(const std::array<int, handSize>& rising) const;
    // For every line, the hold it keeps were it the first line the hand has:
    // a keep mask by the rising order, or -1 where the hand lacks the line.
    void holdsByLine(const std::array<int, handSize>& rising, std::vector<int>& keepOfLine) const;

    struct Kept;

  private:
    bool fits(const Pattern& pattern, const std::array<int, handSize>& rising, unsigned keep) const;
    bool fitsKept(const Pattern& pattern, const Kept& kept,
                  const std::array<int, handSize>& rising) const;
    // Of the holds in `fitting` (bit m for keep mask m), the one played.
    int chosenHold(std::uint32_t fitting, const std::array<int, handSize>& rising) const;
    // Whether the hold `a` plays before the hold `b` of the same line.
    bool preferred(const std::array<int, handSize>& rising, unsigned a, unsigned b) const;

    std::vector<ChartLine> lines_;
    const Scoring& scoring_;
    bool lowball_;
};

// The words of a pattern, as a chart prints them: "4 TO A FLUSH".
std::string patternRule(const Pattern& pattern, PlayMode mode);

// The game's chart for a mode and 1..5 coins bet (one to four share one);
// throws std::invalid_argument for other coins.
const Chart& strategyChart(PlayMode mode, int coins);
