#pragma once

#include <cstdint>

#include "strategy/fraction.hpp"

// The little arithmetic the coach does on exact odds: a session's sum of
// expected pays, the coins a hold gave up. Every hold's value has a
// denominator dividing the same draw count, so the sums stay small; a result
// that would not fit a Fraction throws std::overflow_error.

Fraction sum(const Fraction& a, const Fraction& b);
// a - b, for a at least b (a Fraction is never negative): std::domain_error
// otherwise.
Fraction difference(const Fraction& a, const Fraction& b);
// a * times / per, for times >= 0 and per > 0.
Fraction scaled(const Fraction& a, std::int64_t times, std::int64_t per = 1);
