#include "screen/linux/coach_panel_layout.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "screen/linux/glyphs.hpp"
#include "screen/machine/cp437.hpp"
#include "screen/machine/utf8.hpp"

namespace {

constexpr int gap = 1;

// The PC glyph of a character, the pictures below 32 (the suits) included.
std::optional<std::uint8_t> glyphCode(char32_t ch) {
    for (int code = 1; code < 32; ++code) {
        if (cp437ToUnicode(static_cast<std::uint8_t>(code)) == ch) {
            return static_cast<std::uint8_t>(code);
        }
    }
    return unicodeToCp437(ch);
}

// What a terminal outside UTF-8 shows for a character.
std::string asciiFor(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) {
        return std::string(1, static_cast<char>(ch));
    }
    const std::optional<std::uint8_t> code = glyphCode(ch);
    return std::string(1, code ? asciiStandIn(*code) : '?');
}

}  // namespace

PanelArea panelAreaFor(const Layout& grid, int columns) {
    PanelArea area;
    if (!grid.fits || columns < panelMinimumColumns) {
        return area;
    }
    area.shown = true;
    area.top = grid.top;
    area.left = grid.left + gridColumns + gap;
    area.width = columns - area.left;
    area.rows = grid.rows;
    return area;
}

std::vector<std::string> coachPanelRow(std::string_view line, int width, bool utf8) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < line.size() && static_cast<int>(cells.size()) < width) {
        const std::optional<Utf8Character> character = firstUtf8Character(line.substr(at));
        if (!character) {
            // A broken sequence shows as one stand-in and costs one byte.
            cells.emplace_back("?");
            ++at;
            continue;
        }
        const char32_t ch = character->code;
        if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) {
            cells.emplace_back("?");  // no control character reaches the terminal
        } else {
            cells.push_back(utf8 ? std::string(line.substr(at, character->length)) : asciiFor(ch));
        }
        at += character->length;
    }
    cells.resize(static_cast<std::size_t>(std::max(width, 0)), " ");
    return cells;
}
