/*
 * Checks the lookups that turn a character code into something a terminal can show. One gives the
 * line-drawing glyph for a code, one a plain ASCII character, and one the single byte that a named
 * character set has for a sign. Each test is a table or a sweep of independent calls, with no
 * state carried between them.
 */
#include "screen/linux/glyphs.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Glyphs, FramesOfTheTableUseTheLineSet) {
    struct Case {
        std::uint8_t code;
        LineGlyph glyph;
    };
    // Several codes may share a glyph: 196 and 205 both give hline, 218 and 201 both ulcorner.
    // Letters, suits and fractions give none.
    const Case cases[] = {
        {179, LineGlyph::vline},    {180, LineGlyph::rtee},     {191, LineGlyph::urcorner},
        {192, LineGlyph::llcorner}, {193, LineGlyph::btee},     {194, LineGlyph::ttee},
        {195, LineGlyph::ltee},     {196, LineGlyph::hline},    {197, LineGlyph::plus},
        {217, LineGlyph::lrcorner}, {218, LineGlyph::ulcorner}, {205, LineGlyph::hline},
        {201, LineGlyph::ulcorner}, {219, LineGlyph::block},    {'X', LineGlyph::none},
        {3, LineGlyph::none},       {171, LineGlyph::none},
    };
    for (const Case& c : cases) {
        // The code is widened to int because a std::uint8_t would print as a character, not as its
        // number.
        EXPECT_EQ(lineGlyphOf(c.code), c.glyph) << "code " << int{c.code};
    }
}

TEST(Glyphs, SuitsAndFractionsHaveLegibleStandIns) {
    EXPECT_EQ(asciiStandIn(3), 'h');
    EXPECT_EQ(asciiStandIn(4), 'd');
    EXPECT_EQ(asciiStandIn(5), 'c');
    EXPECT_EQ(asciiStandIn(6), 's');
    EXPECT_EQ(asciiStandIn(171), 'h');  // one half
    EXPECT_EQ(asciiStandIn(172), 'q');  // one quarter
    EXPECT_EQ(asciiStandIn('K'), 'K');
    EXPECT_EQ(asciiStandIn(0), ' ');
}

TEST(Glyphs, EveryCodeHasAPrintableStandIn) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int code = 0; code < 256; ++code) {
        const char c = asciiStandIn(static_cast<std::uint8_t>(code));
        EXPECT_GE(c, ' ') << "code " << code;
        EXPECT_LE(c, '~') << "code " << code;
    }
}

// The coin signs by what the character set holds, as one byte only: a
// set that needs more for them (or any shift) would not keep the columns.
TEST(Glyphs, CoinSignsInTheSetsThatHoldThemAsOneByte) {
    struct Case {
        const char* charset;
        std::optional<char> half;
        std::optional<char> quarter;
    };
    // IBM437 has the signs at 0xAB and 0xAC, the codes 171 and 172 used above. UTF-8 holds both
    // signs but takes two bytes for each, so it gives nothing, as does a set name that doesn't
    // exist.
    const Case cases[] = {
        {"ISO-8859-1", '\xBD', '\xBC'},
        {"CP1252", '\xBD', '\xBC'},
        {"IBM437", '\xAB', '\xAC'},
        {"ISO-8859-15", std::nullopt, std::nullopt},
        {"KOI8-R", std::nullopt, std::nullopt},
        {"ANSI_X3.4-1968", std::nullopt, std::nullopt},
        {"UTF-8", std::nullopt, std::nullopt},
        {"GB18030", std::nullopt, std::nullopt},
        {"EUC-JP", std::nullopt, std::nullopt},
        {"ISO-2022-JP", std::nullopt, std::nullopt},
        {"no-such-set", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(charsetByte(c.charset, "\u00BD"), c.half) << c.charset;
        EXPECT_EQ(charsetByte(c.charset, "\u00BC"), c.quarter) << c.charset;
    }
}

}  // namespace
