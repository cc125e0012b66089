#include "screen/web/font_atlas.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "screen/machine/cp437.hpp"

namespace {

// Near shapes for PC glyphs that some console fonts leave out.
constexpr std::pair<char32_t, char32_t> standIns[] = {
    {0x25BA, 0x25B6},  // ► as ▶
    {0x25C4, 0x25C0},  // ◄ as ◀
    {0x00E5, 'a'},    {0x00C5, 'A'}, {0x00EC, 'i'}, {0x00F2, 'o'},
    {0x00EA, 'e'},    {0x00E6, 'a'}, {0x00A0, ' '},
};

const int* findGlyph(const PsfFont& font, char32_t ch) {
    auto at = font.glyphOf.find(ch);
    return at == font.glyphOf.end() ? nullptr : &at->second;
}

GlyphRows rowsOf(const PsfFont& font, int glyph) {
    GlyphRows rows{};
    for (int row = 0; row < glyphRows; ++row) {
        rows[static_cast<std::size_t>(row)] = font.rowBits(glyph, row);
    }
    return rows;
}

}  // namespace

const std::vector<std::uint8_t>& gameGlyphCodes() {
    static const std::vector<std::uint8_t> codes = [] {
        std::vector<std::uint8_t> list;
        for (int code = 32; code < 127; ++code) {
            list.push_back(static_cast<std::uint8_t>(code));
        }
        for (int code :
             {3, 4, 5, 6, 171, 172, 179, 180, 191, 192, 193, 194, 195, 196, 197, 217, 218}) {
            list.push_back(static_cast<std::uint8_t>(code));
        }
        return list;
    }();
    return codes;
}

AtlasBuild buildAtlas(const PsfFont& font) {
    if (font.width != 8 || font.height != glyphRows) {
        throw PsfError("the font is " + std::to_string(font.width) + "x" +
                       std::to_string(font.height) + ", not 8x16");
    }
    const std::vector<std::uint8_t>& needed = gameGlyphCodes();
    AtlasBuild build;
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        const char32_t ch = cp437ToUnicode(byte);
        const int* glyph = findGlyph(font, ch);
        if (glyph == nullptr) {
            if (std::find(needed.begin(), needed.end(), byte) != needed.end()) {
                build.missing.push_back(byte);
                continue;
            }
            for (const auto& [from, to] : standIns) {
                if (from == ch) {
                    glyph = findGlyph(font, to);
                }
            }
            build.substituted.push_back(byte);
        }
        if (glyph != nullptr) {
            build.atlas[byte] = rowsOf(font, *glyph);
        }
    }
    return build;
}

std::string atlasSource(const FontAtlas& atlas, std::string_view fontName) {
    std::string out;
    out += "// Made by make_font_atlas from " + std::string(fontName) + "; do not edit.\n";
    out += "#include \"screen/web/vga_font.hpp\"\n\n";
    out += "const FontAtlas& vgaFont() {\n    static const FontAtlas atlas = {{\n";
    char item[8];
    for (const GlyphRows& rows : atlas) {
        out += "        {{";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::snprintf(item, sizeof item, "%s0x%02X", i == 0 ? "" : ",", rows[i]);
            out += item;
        }
        out += "}},\n";
    }
    out += "    }};\n    return atlas;\n}\n";
    return out;
}
