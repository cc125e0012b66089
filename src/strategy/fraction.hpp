#pragma once

#include <compare>
#include <cstdint>
#include <string>

// An exact non-negative ratio of whole numbers, always in lowest terms with a
// positive denominator, so equal values compare and print alike. Odds are
// never floating point: a decimal is printed from the fraction itself.
class Fraction {
  public:
    constexpr Fraction() = default;
    // numerator / denominator, reduced; the denominator must be positive.
    Fraction(std::int64_t numerator, std::int64_t denominator);

    std::int64_t numerator() const { return num_; }
    std::int64_t denominator() const { return den_; }

    // "NUM/DEN", the denominator written even when it is 1.
    std::string text() const;
    // The value with `places` decimals, rounded to nearest (halves up).
    std::string decimal(int places) const;
    // The value times 100 with `places` decimals, the same rounding.
    std::string percent(int places) const;

    friend bool operator==(const Fraction& a, const Fraction& b) {
        return a.num_ == b.num_ && a.den_ == b.den_;
    }
    friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);

  private:
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};
