#include "screen/web/font_atlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/machine/cp437.hpp"
#include "screen/web/psf_font.hpp"
#include "screen/web/vga_font.hpp"

namespace {

void put32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

std::string utf8(char32_t ch) {
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | ch >> 6);
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | ch >> 12);
        out += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

// A PSF2 font of 8x16 glyphs, one a character, glyph i with i + 1 in every
// row so each glyph is told apart by its rows.
std::string psf2(const std::vector<char32_t>& characters, int width = 8, int height = 16) {
    std::string out;
    put32(out, 0x864AB572);
    put32(out, 0);
    put32(out, 32);
    put32(out, 1);  // has a Unicode table
    put32(out, static_cast<std::uint32_t>(characters.size()));
    put32(out, static_cast<std::uint32_t>(height));
    put32(out, static_cast<std::uint32_t>(height));
    put32(out, static_cast<std::uint32_t>(width));
    for (std::size_t glyph = 0; glyph < characters.size(); ++glyph) {
        out.append(static_cast<std::size_t>(height), static_cast<char>(glyph + 1));
    }
    for (char32_t ch : characters) {
        out += utf8(ch) + '\xFF';
    }
    return out;
}

std::vector<char32_t> gameCharacters() {
    std::vector<char32_t> out;
    for (std::uint8_t code : gameGlyphCodes()) {
        out.push_back(cp437ToUnicode(code));
    }
    return out;
}

std::uint8_t glyphIndexOf(const FontAtlas& atlas, std::uint8_t code) {
    return static_cast<std::uint8_t>(atlas[code][0] - 1);
}

TEST(FontAtlas, TakesEveryGameGlyphFromTheFontByItsUnicodeCharacter) {
    const std::vector<char32_t> characters = gameCharacters();
    const AtlasBuild build = buildAtlas(parsePsf(psf2(characters)));
    EXPECT_TRUE(build.missing.empty());
    for (std::uint8_t code : gameGlyphCodes()) {
        const auto at = std::find(characters.begin(), characters.end(), cp437ToUnicode(code));
        EXPECT_EQ(glyphIndexOf(build.atlas, code), at - characters.begin()) << "code " << int{code};
    }
    // Codes the game never draws are blank rather than wrong.
    EXPECT_EQ(build.atlas[200], GlyphRows{});
    EXPECT_NE(std::find(build.substituted.begin(), build.substituted.end(), 200),
              build.substituted.end());
}

TEST(FontAtlas, NamesTheGameGlyphsTheFontLacks) {
    std::vector<char32_t> characters = gameCharacters();
    std::erase(characters, char32_t{0x2660});  // ♠
    std::erase(characters, char32_t{0x00BC});  // ¼
    std::erase(characters, char32_t{0x2563});  // ╣, which the game never draws
    const AtlasBuild build = buildAtlas(parsePsf(psf2(characters)));
    EXPECT_EQ(build.missing, (std::vector<std::uint8_t>{6, 172}));
}

TEST(FontAtlas, DrawsAMissingPcGlyphWithANearShape) {
    std::vector<char32_t> characters = gameCharacters();
    characters.push_back(0x25B6);  // ▶, standing in for the PC's ►
    const AtlasBuild build = buildAtlas(parsePsf(psf2(characters)));
    EXPECT_EQ(glyphIndexOf(build.atlas, 16), characters.size() - 1);
}

TEST(FontAtlas, RefusesFontsItCannotUse) {
    const std::string good = psf2(gameCharacters());
    EXPECT_THROW(parsePsf(good.substr(0, good.size() / 2)), PsfError);
    EXPECT_THROW(parsePsf("not a font at all, just some text"), PsfError);
    std::string noTable = good;
    noTable[12] = 0;
    EXPECT_THROW(parsePsf(noTable), PsfError);
    EXPECT_THROW(buildAtlas(parsePsf(psf2(gameCharacters(), 8, 14))), PsfError);
}

TEST(FontAtlas, ReadsPsf1FontsAndSkipsSequences) {
    // Two glyphs: the first maps 'A' and, after the sequence mark, a
    // combining pair that must not claim a character; the second maps 'B'.
    std::string font = {'\x36', '\x04', '\x02', '\x10'};
    font.append(16, '\x01');
    font.append(16, '\x02');
    font.append(254 * 16, '\0');
    auto put16 = [&font](unsigned value) {
        font += static_cast<char>(value & 0xFF);
        font += static_cast<char>(value >> 8);
    };
    put16('A');
    put16(0xFFFE);
    put16('B');
    put16(0x0301);
    put16(0xFFFF);
    put16('B');
    put16(0xFFFF);
    for (int glyph = 2; glyph < 256; ++glyph) {
        put16(0xFFFF);
    }
    const PsfFont parsed = parsePsf(font);
    EXPECT_EQ(parsed.glyphCount(), 256);
    EXPECT_EQ(parsed.glyphOf.at('A'), 0);
    EXPECT_EQ(parsed.glyphOf.at('B'), 1);
    EXPECT_EQ(parsed.rowBits(1, 15), 2);
}

// The font the browser really draws with.
TEST(VgaFont, HasInkForEveryGameGlyphAndJoinsItsFrames) {
    const FontAtlas& font = vgaFont();
    for (std::uint8_t code : gameGlyphCodes()) {
        const bool blank = std::all_of(font[code].begin(), font[code].end(),
                                       [](std::uint8_t row) { return row == 0; });
        EXPECT_EQ(blank, code == ' ') << "code " << int{code};
    }
    // The lines run to the cell's right edge, whence the ninth dot carries
    // them on to the next frame.
    for (int code : {196, 197, 194, 193, 195, 218, 192}) {
        const GlyphRows& rows = font[static_cast<std::size_t>(code)];
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](std::uint8_t row) { return row & 1; }))
            << "code " << code;
    }
    EXPECT_EQ(font[179][0] & 0x18, 0x18);
    EXPECT_EQ(font[179][15] & 0x18, 0x18);
    // Four suits and two fractions, each its own picture.
    for (int a : {3, 4, 5, 6, 171, 172}) {
        for (int b : {3, 4, 5, 6, 171, 172}) {
            EXPECT_EQ(font[static_cast<std::size_t>(a)] == font[static_cast<std::size_t>(b)],
                      a == b)
                << a << " and " << b;
        }
    }
}

}  // namespace
