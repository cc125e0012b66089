/*
 * Pins the padded layout of the category names and the numbers of one high and one lowball hand.
 */
#include "cards/hand_names.hpp"

#include <gtest/gtest.h>

TEST(HandNames, AreSeventeenCharactersWithALeadingBlank) {
    for (std::string_view name : handNames) {
        EXPECT_EQ(name.size(), 17u) << name;
        EXPECT_EQ(name[0], ' ') << name;
    }
    EXPECT_EQ(handName(1), " ROYAL FLUSH     ");
    EXPECT_EQ(handName(16), " 8-6-X-X-X       ");
}
