#pragma once

#include <ostream>

#include "strategy/fraction.hpp"

// Failures show the fraction itself.
inline void PrintTo(const Fraction& f, std::ostream* out) {
    *out << f.text();
}
