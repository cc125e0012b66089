/*
 * Places a panel to the right of the grid and turns a line of UTF-8 text into one string per panel
 * cell. Each character is measured by its lead byte, checked, decoded, and then kept as it is or
 * reduced to a single ASCII character. Bytes that do not form a character become question marks,
 * so bad text still fills its cells and never stops a row.
 */
#include "screen/linux/panel_layout.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "screen/cp437.hpp"
#include "screen/linux/glyphs.hpp"

namespace {

constexpr int gap = 1;

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that
// cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead < 0xE0) {
        return 2;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        return 3;
    }
    if (lead >= 0xF0 && lead < 0xF5) {
        return 4;
    }
    // Continuation bytes (80 to BF) end up here, and so do C0 and C1, which could only start
    // overlong forms, and F5 upwards, which would pass U+10FFFF.
    return 0;
}

// Checks nothing itself, so the sequence must be whole and well formed. The shifted mask keeps the
// lead's payload bits: for C3 A9 it is 1F, which leaves 3, and 3 << 6 | 29 (hex) is E9.
char32_t codePoint(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) {
        return lead;
    }
    char32_t value = lead & (0x7FU >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        value = value << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3FU);
    }
    return value;
}

bool wellFormed(std::string_view sequence) {
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        if ((static_cast<unsigned char>(sequence[i]) & 0xC0U) != 0x80U) {
            return false;
        }
    }
    return true;
}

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
    // The panel gets every column from its left edge on: with left at 90 and 120 columns it is 30
    // wide.
    area.width = columns - area.left;
    area.rows = grid.rows;
    return area;
}

std::vector<std::string> panelRow(std::string_view line, int width, bool utf8) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < line.size() && static_cast<int>(cells.size()) < width) {
        std::size_t length = sequenceLength(static_cast<unsigned char>(line[at]));
        std::string_view sequence = line.substr(at, length);
        // These tests must precede codePoint(), which reads the first byte even of an empty view.
        // E2 82 41 gives "?", "?" and "A".
        if (length == 0 || sequence.size() < length || !wellFormed(sequence)) {
            // A broken sequence shows as one stand-in and costs one byte.
            cells.emplace_back("?");
            ++at;
            continue;
        }
        const char32_t ch = codePoint(sequence);
        if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) {
            cells.emplace_back("?");  // no control character reaches the terminal
        } else {
            cells.push_back(utf8 ? std::string(sequence) : asciiFor(ch));
        }
        at += length;
    }
    // Pads a short line with blanks; a negative width gives an empty row.
    cells.resize(static_cast<std::size_t>(std::max(width, 0)), " ");
    return cells;
}
