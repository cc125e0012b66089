#include "text/utf8.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct Case {
    std::string_view bytes;
    char32_t code;  // 0: no character
    std::size_t length;
};

TEST(Utf8, FirstCharacterOnlyWhenWellFormed) {
    const Case cases[] = {
        {"A rest", U'A', 1},
        {"\u2660\uFE0F", U'\u2660', 3},  // the selector after it is the next
        {"\xC3\xA9", U'\u00E9', 2},
        {"\xF0\x9F\x82\xA1", U'\U0001F0A1', 4},
        {"", 0, 0},
        {"\x80", 0, 0},              // a continuation byte alone
        {"\xC0\xAF", 0, 0},          // overlong
        {"\xE0\x80\xAF", 0, 0},      // overlong
        {"\xED\xA0\x80", 0, 0},      // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},  // past U+10FFFF
        {"\xE2\x99", 0, 0},          // cut short
        {"\xE2\x41\xA0", 0, 0},      // broken by ASCII
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const auto character = firstUtf8Character(c.bytes);
        if (c.length == 0) {
            EXPECT_FALSE(character);
        } else {
            ASSERT_TRUE(character);
            EXPECT_EQ(character->code, c.code);
            EXPECT_EQ(character->length, c.length);
        }
    }
}

}  // namespace
