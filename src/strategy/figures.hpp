#pragma once

// The figures players ask for beside a table's return: the variance of one
// hand and its standard deviation, and the risk of losing a bankroll.
//
//   const TableOdds& t = tableOdds(mode, coins);
//   handVariance(t.probability, t.pays)   coins² per coin bet, exact
//   ruinOdds(t.probability, t.pays, 100)  the chance of losing 100 bets

#include <cstdint>
#include <span>
#include <string>

#include "strategy/fraction.hpp"

// An exact ratio too wide for Fraction: a variance's denominator is the
// square of a return's.
struct WideRatio {
    __extension__ using Wide = __int128;
    Wide numerator = 0;
    Wide denominator = 1;

    // "NUM/DEN", in lowest terms.
    std::string text() const;
    // With `places` decimals (at most 8), rounded to nearest (halves up).
    std::string decimal(int places) const;
    // The square root with `places` decimals (at most 4), rounded to nearest:
    // the products it compares then stay inside 128 bits.
    std::string rootDecimal(int places) const;
};

// The variance of one hand's pay, per coin bet, under the play whose final
// hands fall in each category with the chances given (summing to 1).
WideRatio handVariance(std::span<const Fraction> probability, std::span<const int> pays);

struct RuinOdds {
    // Of losing the bankroll before it has doubled (or passed double).
    long double beforeDoubling = 0;
    // Of ever losing it, playing on for ever.
    long double ever = 0;
};

// A bankroll of `units` bets, one bet a hand: a hand of category c pays
// pays[c] bets back and costs one. Every category but one paying nothing
// must pay at least one bet; units from 1 to maxRuinUnits.
inline constexpr int maxRuinUnits = 100'000;
RuinOdds ruinOdds(std::span<const Fraction> probability, std::span<const int> pays, int units);
