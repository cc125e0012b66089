/*
 * Checks for each of the 256 code page 437 characters that its UTF-8 text, its Unicode value and
 * the UTF-8 reader agree.
 */
#include "screen/machine/cp437.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "text/utf8.hpp"

namespace {

TEST(Cp437, EachGlyphsUtf8ReadsBackAsItsCharacter) {
    // The counter is an int because a byte would wrap after 255 and never end the loop.
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        const std::string_view text = cp437Utf8(byte);
        const Utf8Reading reading = readUtf8(text);
        EXPECT_EQ(reading.kind, Utf8Reading::Kind::character) << code;
        EXPECT_EQ(reading.length, text.size()) << code;
        EXPECT_EQ(reading.code, cp437ToUnicode(byte)) << code;
        EXPECT_EQ(cp437ToUtf8(byte), text) << code;
    }
}

}  // namespace
