/*
 * Adds, subtracts and scales fractions exactly, working in 128 bits and reducing before the result
 * is narrowed to 64.
 */
#include "coach/exact_sums.hpp"

#include <limits>
#include <stdexcept>

namespace {

// Products of two 63-bit values need 126 bits.
__extension__ using Wide = __int128;

// Euclid's algorithm: 12 and 18 pass through (18, 12), (12, 6) and (6, 0) to give 6. A zero
// numerator gives the denominator itself, so zero reduces to 0/1.
Wide greatestCommonDivisor(Wide a, Wide b) {
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

Fraction reduced(Wide numerator, Wide denominator) {
    const Wide common = greatestCommonDivisor(numerator, denominator);
    numerator /= common;
    denominator /= common;
    constexpr Wide largest = std::numeric_limits<std::int64_t>::max();
    // Tested after reducing, so a large product with a common factor can still fit.
    if (numerator > largest || denominator > largest) {
        throw std::overflow_error("exact sum too large");
    }
    return {static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)};
}

}  // namespace

Fraction sum(const Fraction& a, const Fraction& b) {
    return reduced(Wide{a.numerator()} * b.denominator() + Wide{b.numerator()} * a.denominator(),
                   Wide{a.denominator()} * b.denominator());
}

Fraction difference(const Fraction& a, const Fraction& b) {
    const Wide numerator =
        Wide{a.numerator()} * b.denominator() - Wide{b.numerator()} * a.denominator();
    // The sign shows only in the numerator: 1/2 - 1/3 is 3 - 2 over 6.
    if (numerator < 0) {
        throw std::domain_error("difference below zero");
    }
    return reduced(numerator, Wide{a.denominator()} * b.denominator());
}

Fraction scaled(const Fraction& a, std::int64_t times, std::int64_t per) {
    if (times < 0 || per <= 0) {
        throw std::domain_error("scale below zero");
    }
    return reduced(Wide{a.numerator()} * times, Wide{a.denominator()} * per);
}
