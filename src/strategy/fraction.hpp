#pragma once

#include <compare>
#include <cstdint>
#include <string>

// An exact non-negative ratio of whole numbers, always in lowest terms with a
// positive denominator, so equal values compare and print alike. Odds are
// never floating point: a decimal is printed from the fraction itself.
//
// The arithmetic works in 128 bits and reduces before it narrows, so sums of
// values over the same draw counts stay exact; a result that would not fit
// throws std::overflow_error.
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

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    // a - b, for a at least b (a Fraction is never negative): std::domain_error
    // otherwise.
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    Fraction& operator+=(const Fraction& b) { return *this = *this + b; }
    // The value times `times` over `per`, for times >= 0 and per > 0:
    // std::domain_error otherwise.
    Fraction scaled(std::int64_t times, std::int64_t per = 1) const;

    friend bool operator==(const Fraction& a, const Fraction& b) {
        return a.num_ == b.num_ && a.den_ == b.den_;
    }
    friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);

  private:
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};
