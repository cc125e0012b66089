/*
 * Checks exact fraction arithmetic: sums, differences and scaling must come out in lowest terms,
 * and a result that cannot be held must throw instead of wrapping round.
 */
#include "coach/exact_sums.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

TEST(ExactSums, StayExactAndReduced) {
    EXPECT_EQ(sum(Fraction(1, 3), Fraction(1, 6)), Fraction(1, 2));
    EXPECT_EQ(sum(Fraction(), Fraction(446, 47)), Fraction(446, 47));
    EXPECT_EQ(difference(Fraction(11, 1), Fraction(446, 47)), Fraction(71, 47));
    EXPECT_EQ(difference(Fraction(2, 7), Fraction(2, 7)), Fraction());
    EXPECT_EQ(scaled(Fraction(996, 47), 5), Fraction(4980, 47));
    // 5426/47 times 1/6 is 5426/282, which halves to 2713/141.
    EXPECT_EQ(scaled(Fraction(5426, 47), 1, 6), Fraction(2713, 141));
    // Values on the scale of 1 / C(47, 5) whose plain product of
    // denominators would pass 63 bits: still exact.
    const Fraction a(1, 1533939);
    const Fraction b(2, 1533939);
    EXPECT_EQ(sum(scaled(a, 1, 1533939), scaled(b, 1, 1533939)), Fraction(3, 1533939LL * 1533939));
}

TEST(ExactSums, RefuseWhatAFractionCannotHold) {
    // 1/3 - 1/2 would be -1/6: a negative result is refused, like a negative factor or a zero
    // divisor.
    EXPECT_THROW(difference(Fraction(1, 3), Fraction(1, 2)), std::domain_error);
    EXPECT_THROW(scaled(Fraction(1, 2), -1), std::domain_error);
    EXPECT_THROW(scaled(Fraction(1, 2), 1, 0), std::domain_error);
    // This is 2^62, so the sum below would be 2^63, one past the largest int64.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    EXPECT_THROW(sum(Fraction(big, 1), Fraction(big, 1)), std::overflow_error);
}

}  // namespace
