#include "strategy/fraction.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Fraction, ReducesComparesAndRoundsHalvesUp) {
    EXPECT_EQ(Fraction(6, 4).text(), "3/2");
    EXPECT_EQ(Fraction(0, 7).text(), "0/1");
    EXPECT_EQ(Fraction(2, 6), Fraction(1, 3));
    EXPECT_LT(Fraction(1, 3), Fraction(33'333'333'334, 100'000'000'000));
    // Cross products past 64 bits still compare right.
    const std::int64_t big = 3'000'000'000'000'000'001;
    EXPECT_LT(Fraction(big - 1, big), Fraction(big, big + 1));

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

}  // namespace
