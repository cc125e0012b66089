#include "strategy/fraction.hpp"

#include <numeric>

namespace {

// Products of two 63-bit values need 126 bits.
__extension__ using Wide = __int128;

// value / den with `places` decimals, value >= 0, den > 0, rounded half up.
std::string decimalOf(Wide value, Wide den, int places) {
    Wide scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    const Wide scaled = (value * scale * 2 + den) / (den * 2);
    const Wide whole = scaled / scale;
    Wide part = scaled % scale;
    std::string text = std::to_string(static_cast<std::int64_t>(whole));
    if (places > 0) {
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
    const std::int64_t common = std::gcd(numerator, denominator);
    num_ = numerator / common;
    den_ = denominator / common;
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
    return Wide{a.num_} * b.den_ <=> Wide{b.num_} * a.den_;
}
