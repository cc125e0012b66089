/*
 * Exact arithmetic on non-negative fractions, kept in lowest terms in 64-bit parts. Sums,
 * differences and scalings are worked out in 128 bits and then pass through one reduction, which
 * throws if the result still does not fit. Decimal and percent texts share one rounding routine
 * that uses integers only, so no floating-point error enters.
 */
#include "strategy/fraction.hpp"

#include <limits>
#include <stdexcept>

namespace {

// Products of two 63-bit values need 126 bits.
__extension__ using Wide = __int128;

Wide greatestCommonDivisor(Wide a, Wide b) {
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// numerator / denominator in lowest terms, for numerator >= 0 and
// denominator > 0.
Fraction reduced(Wide numerator, Wide denominator) {
    const Wide common = greatestCommonDivisor(numerator, denominator);
    numerator /= common;
    denominator /= common;
    constexpr Wide largest = std::numeric_limits<std::int64_t>::max();
    // Checked only after dividing, so a large intermediate product is fine as long as its common
    // factor cancels.
    if (numerator > largest || denominator > largest) {
        throw std::overflow_error("fraction too large for 64 bits");
    }
    return {static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)};
}

// value / den with `places` decimals, value >= 0, den > 0, rounded half up.
std::string decimalOf(Wide value, Wide den, int places) {
    Wide scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    // Adding half the divisor before the division rounds: 2/3 to 2 places is (400 + 3) / 6 = 67,
    // giving 0.67.
    const Wide scaled = (value * scale * 2 + den) / (den * 2);
    const Wide whole = scaled / scale;
    Wide part = scaled % scale;
    std::string text = std::to_string(static_cast<std::int64_t>(whole));
    if (places > 0) {
        // Filled from the right over zeros, so 1/20 to 2 places keeps its leading zero: part 5
        // becomes "05".
        std::string digits(static_cast<std::size_t>(places), '0');
        for (int i = places - 1; i >= 0; --i) {
            digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + part % 10);
            part /= 10;
        }
        text += '.' + digits;
    }
    return text;
}

}  // namespace

Fraction::Fraction(std::int64_t numerator, std::int64_t denominator) {
    // With numerator 0 the divisor is the denominator itself, so zero is stored as 0/1.
    const auto common = static_cast<std::int64_t>(greatestCommonDivisor(numerator, denominator));
    num_ = numerator / common;
    den_ = denominator / common;
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    return reduced(Wide{a.num_} * b.den_ + Wide{b.num_} * a.den_, Wide{a.den_} * b.den_);
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    const Wide numerator = Wide{a.num_} * b.den_ - Wide{b.num_} * a.den_;
    // Tested before reducing, because reduced() expects a numerator of at least 0.
    if (numerator < 0) {
        throw std::domain_error("difference below zero: " + a.text() + " - " + b.text());
    }
    return reduced(numerator, Wide{a.den_} * b.den_);
}

Fraction Fraction::scaled(std::int64_t times, std::int64_t per) const {
    if (times < 0 || per <= 0) {
        throw std::domain_error("scale below zero or over none");
    }
    return reduced(Wide{num_} * times, Wide{den_} * per);
}

std::string Fraction::text() const {
    return std::to_string(num_) + '/' + std::to_string(den_);
}

std::string Fraction::decimal(int places) const {
    return decimalOf(num_, den_, places);
}

std::string Fraction::percent(int places) const {
    return decimalOf(Wide{num_} * 100, den_, places);
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
    // Cross-multiplying keeps the order because denominators are positive.
    return Wide{a.num_} * b.den_ <=> Wide{b.num_} * a.den_;
}
