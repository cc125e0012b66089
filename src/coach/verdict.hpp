#pragma once

#include <string>

#include "coach/coached_hand.hpp"
#include "strategy/fraction.hpp"

// A hold against the best hold of its deal and the chart's: the best (or
// worth as much), the chart's own hold where the chart is not best on this
// deal (an exception, not a mistake), or a mistake.
enum class HoldKind { best, chartException, mistake };
HoldKind holdKind(const Fraction& held, const Fraction& best, const Fraction& chart);

// The player's marks on a coached hand, so judged.
HoldKind holdKindOf(const CoachedHand& hand);

// Why the best hold is best, in one line of the chart's words, or why the
// chart's hold is not best on this deal; empty for a best hold:
//   "2 TO A STRAIGHT FLUSH, 4 WAYS ranks above 1 CARD, 7 OR LOWER"
//   "chart line 28; on this deal 6♠ 4♥ is worth 0.1900 more"
std::string holdReason(const CoachedHand& hand);

// The best hold's chart line for the quiz's hint; empty where the best
// hold fits no line.
std::string hintLine(const CoachedHand& hand);
