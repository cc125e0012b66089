/*
 * Checks exact fraction arithmetic: lowest terms, ordering, rounding to decimal text, sums and
 * scaling, and the exceptions for results that cannot be held. Each test builds its own values and
 * shares no state with the others.
 */
#include "strategy/fraction.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "strategy/fraction_print.hpp"

namespace {

TEST(Fraction, ReducesComparesAndRoundsHalvesUp) {
    EXPECT_EQ(Fraction(6, 4).text(), "3/2");
    EXPECT_EQ(Fraction(0, 7).text(), "0/1");
    EXPECT_EQ(Fraction(2, 6), Fraction(1, 3));
    // Cross-multiplied, this compares 100,000,000,000 with 100,000,000,002.
    EXPECT_LT(Fraction(1, 3), Fraction(33'333'333'334, 100'000'000'000));
    // Cross products past 64 bits still compare right.
    const std::int64_t big = 3'000'000'000'000'000'001;
    // The cross products are big * big - 1 and big * big, one apart at about 9e36, so an overflow
    // or a detour through floating point would lose the difference.
    EXPECT_LT(Fraction(big - 1, big), Fraction(big, big + 1));

    // An eighth is 0.125, so at two places the half goes up to 0.13; 0.999999 at three places
    // carries all the way to 1.000.
    const struct {
        Fraction value;
        int places;
        const char* decimal;
    } cases[] = {
        {Fraction(2, 3), 6, "0.666667"}, {Fraction(1, 8), 2, "0.13"},
        {Fraction(1, 8), 3, "0.125"},    {Fraction(353, 47), 6, "7.510638"},
        {Fraction(5, 1), 0, "5"},        {Fraction(999'999, 1'000'000), 3, "1.000"},
        {Fraction(0, 1), 4, "0.0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.decimal(c.places), c.decimal) << c.value.text();
    }
    EXPECT_EQ(Fraction(1, 3).percent(6), "33.333333");
    EXPECT_EQ(Fraction(2, 3).percent(2), "66.67");
}

TEST(Fraction, SumsDifferencesAndScalesStayExactAndReduced) {
    EXPECT_EQ(Fraction(1, 3) + Fraction(1, 6), Fraction(1, 2));
    EXPECT_EQ(Fraction() + Fraction(446, 47), Fraction(446, 47));
    EXPECT_EQ(Fraction(11, 1) - Fraction(446, 47), Fraction(71, 47));
    EXPECT_EQ(Fraction(2, 7) - Fraction(2, 7), Fraction());
    EXPECT_EQ(Fraction(996, 47).scaled(5), Fraction(4980, 47));
    EXPECT_EQ(Fraction(5426, 47).scaled(1, 6), Fraction(2713, 141));
    Fraction total;
    total += Fraction(1, 4);
    total += Fraction(1, 4);
    EXPECT_EQ(total, Fraction(1, 2));
    // Values on the scale of 1 / C(47, 5) whose plain product of
    // denominators would pass 63 bits: still exact.
    const Fraction a(1, 1533939);
    const Fraction b(2, 1533939);
    // The shared denominator is about 2.35e12 and fits, while the product of the two would be
    // about 5.5e24.
    EXPECT_EQ(a.scaled(1, 1533939) + b.scaled(1, 1533939), Fraction(3, 1533939LL * 1533939));
}

TEST(Fraction, RefusesWhatItCannotHold) {
    // The difference would be -1/6, and a result below zero is refused.
    EXPECT_THROW(Fraction(1, 3) - Fraction(1, 2), std::domain_error);
    EXPECT_THROW((void)Fraction(1, 2).scaled(-1), std::domain_error);
    EXPECT_THROW((void)Fraction(1, 2).scaled(1, 0), std::domain_error);
    // This is 2^62, so doubling it gives 2^63, one past the largest value.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    EXPECT_THROW(Fraction(big, 1) + Fraction(big, 1), std::overflow_error);
    EXPECT_THROW((void)Fraction(big, 1).scaled(2), std::overflow_error);
}

}  // namespace
