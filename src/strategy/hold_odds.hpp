#pragma once

// The exact value of every way to play a dealt hand.
//
//   const HandOdds odds = analyseHand(game.handCards, PlayMode::high, game.coinsBet);
//   odds[0]                  the hold to play: its keep mask and expected pay
//   odds[0..4]               the five best holds
//   oddsOfHold(odds, keep)   any hold, such as the player's current marks
//
// The first call in a mode builds that mode's draw tables (about a
// millisecond, once per run); every later call takes a few microseconds.
// The tables are immutable once built, so calls from several threads are safe.

#include <array>
#include <functional>
#include <span>

#include "cards/card.hpp"
#include "strategy/card_sets.hpp"
#include "strategy/draw_counts.hpp"
#include "strategy/fraction.hpp"
#include "strategy/pays.hpp"

struct HoldOdds {
    // Bit k set keeps the card at hand position k (0..4, position 1..5 on
    // the screen); 0 draws five new cards, 31 stands pat.
    unsigned keep = 0;
    // Expected coins paid per coin bet, after the stake is taken: 1 breaks
    // even. The replacements come from the 47 cards not dealt.
    Fraction ev;
    // 1 for the best value; holds of equal value share a place.
    int place = 0;
};

// All 32 holds, best first. Among holds of equal value the one played first
// has the better chance of the top category, then of the next (see
// hold_order.hpp); the others of that value follow with the same place.
using HandOdds = std::array<HoldOdds, holdCount>;

// Five different cards (0..51) in their hand positions, 1..5 coins bet.
// Throws std::invalid_argument for anything else.
HandOdds analyseHand(const std::array<Card, handSize>& hand, PlayMode mode, int coins);
// The same for any scoring and pay table, such as a test's own.
HandOdds analyseHand(const std::array<Card, handSize>& hand, const DrawCounts& counts,
                     const Pays& pays);

// How the draws of every hold end, category by category, by keep mask in
// hand positions as HoldOdds.keep (the draw tables count in code order).
HoldCounts holdCountsByPosition(const std::array<Card, handSize>& hand, const DrawCounts& counts);

// The entry of one hold.
const HoldOdds& oddsOfHold(const HandOdds& odds, unsigned keep);

// The keep mask of a hand whose discard flags are set as shown.
unsigned keepMaskOf(const std::array<bool, handSize>& discardFlags);

// The draw tables of a mode, built on first use and kept for the run.
const DrawCounts& drawCounts(PlayMode mode);

class Crew;
// The draw tables of these modes not built yet, built now over the crew,
// with `alongside` done on it too (it may ask for these modes' scorings).
void buildDrawCounts(Crew& crew, std::span<const PlayMode> modes,
                     const std::function<void()>& alongside);
