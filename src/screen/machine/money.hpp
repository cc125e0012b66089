#pragma once

#include <compare>
#include <cstdint>

// Money is a whole number of cents. Every amount the game makes is a whole
// number of quarter dollars, so sums, products and comparisons are exact;
// no floating point ever touches a purse.
class Money {
  public:
    constexpr Money() = default;

    static constexpr Money cents(std::int64_t c) { return Money(c); }
    static constexpr Money dollars(std::int64_t d) { return Money(d * 100); }

    constexpr std::int64_t inCents() const { return cents_; }

    constexpr Money operator+(Money o) const { return Money(cents_ + o.cents_); }
    constexpr Money operator-(Money o) const { return Money(cents_ - o.cents_); }
    constexpr Money operator-() const { return Money(-cents_); }
    constexpr Money operator*(std::int64_t n) const { return Money(cents_ * n); }
    constexpr Money& operator+=(Money o) {
        cents_ += o.cents_;
        return *this;
    }
    constexpr Money& operator-=(Money o) {
        cents_ -= o.cents_;
        return *this;
    }
    // clang-tidy 14 mistakes the defaulted comparison for a null-pointer use.
    constexpr auto operator<=>(const Money&) const = default;  // NOLINT(modernize-use-nullptr)

  private:
    constexpr explicit Money(std::int64_t c) : cents_(c) {}
    std::int64_t cents_ = 0;
};

constexpr Money operator*(std::int64_t n, Money m) {
    return m * n;
}
