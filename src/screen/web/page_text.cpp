#include "screen/web/page_text.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "screen/machine/cp437.hpp"

namespace {

// Each code's UTF-8 bytes (at most three for the PC's glyphs), worked out
// once: the page's text is made at nearly every present.
struct Utf8Glyph {
    std::array<char, 4> bytes{};
    std::size_t length = 0;
};

const std::array<Utf8Glyph, 256>& utf8Glyphs() {
    static const std::array<Utf8Glyph, 256> glyphs = [] {
        std::array<Utf8Glyph, 256> made{};
        for (std::size_t code = 0; code < made.size(); ++code) {
            const std::string text = cp437ToUtf8(static_cast<std::uint8_t>(code));
            made[code].length = text.copy(made[code].bytes.data(), made[code].bytes.size());
        }
        return made;
    }();
    return glyphs;
}

}  // namespace

std::string pageText(const PageBytes& page) {
    const std::array<Utf8Glyph, 256>& glyphs = utf8Glyphs();
    std::string text;
    // Every cell's character at its longest, and the line ends.
    constexpr std::size_t longest = std::size_t{25} * (40 * 3 + 1);
    text.reserve(longest);
    for (int row = 1; row <= 25; ++row) {
        std::size_t inkEnd = text.size();  // the line up to its last non-blank cell
        for (int column = 1; column <= 40; ++column) {
            const std::uint8_t code = page[cellOffset(row, column)];
            const Utf8Glyph& glyph = glyphs[code];
            text.append(glyph.bytes.data(), glyph.length);
            if (code != ' ' && code != 0 && code != 0xFF) {
                inkEnd = text.size();
            }
        }
        text.resize(inkEnd);
        if (row < 25) {
            text += '\n';
        }
    }
    return text;
}
