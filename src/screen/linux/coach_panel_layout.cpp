#include "screen/linux/coach_panel_layout.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "screen/linux/glyphs.hpp"
#include "screen/machine/cp437.hpp"
#include "text/utf8.hpp"

namespace {

constexpr int gap = 1;

// The PC glyph of a character, the pictures below 32 (the suits) included.
std::optional<std::uint8_t> glyphCode(char32_t ch) {
    // Searched first, so a character that has a picture below 32 gets that code whatever
    // unicodeToCp437 makes of it. Code 0 is never a match.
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
    switch (ch) {
        case U'✓':
            return "+";
        case U'✗':
            return "x";
        case U'…':
            return ".";
        default:
            break;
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
    // Columns count from 0, so this takes in the terminal's last column. The further left the grid
    // stands, the wider the panel.
    area.width = columns - area.left;
    area.rows = grid.rows;
    return area;
}

std::vector<std::string> coachPanelRow(std::string_view line, int width, bool utf8) {
    std::vector<std::string> cells;
    // A tone mark is a single leading byte that sets only the colour, so it is skipped and takes
    // no cell.
    std::size_t at = coachPanelInk(line) >= 0 ? 1 : 0;
    while (at < line.size() && static_cast<int>(cells.size()) < width) {
        const std::optional<Utf8Character> character = firstUtf8Character(line.substr(at));
        if (!character) {
            // A broken sequence shows as one stand-in and costs one byte.
            cells.emplace_back("?");
            ++at;
            continue;
        }
        const char32_t ch = character->code;
        // Covers DEL and the controls at 0x80 to 0x9F too. A newline would also become "?", which
        // is why coachTerminalText splits its lines first.
        if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) {
            cells.emplace_back("?");  // no control character reaches the terminal
        } else {
            cells.push_back(utf8 ? std::string(line.substr(at, character->length)) : asciiFor(ch));
        }
        at += character->length;
    }
    // Fills a short row with blanks; a negative width gives an empty row.
    cells.resize(static_cast<std::size_t>(std::max(width, 0)), " ");
    return cells;
}

int coachPanelInk(std::string_view line) {
    if (line.empty()) {
        return -1;
    }
    switch (line.front()) {
        case coachToneGood:
            return 2;  // green, in the terminal's colour numbers
        case coachToneBad:
            return 1;  // red
        default:
            return -1;
    }
}

std::string coachTerminalText(std::string_view text, bool utf8) {
    std::string out;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // A cell a byte is room enough; the blanks that fill it are dropped.
        std::vector<std::string> cells = coachPanelRow(line, static_cast<int>(line.size()), utf8);
        // Blanks that ended the coach's own line go as well.
        while (!cells.empty() && cells.back() == " ") {
            cells.pop_back();
        }
        for (const std::string& cell : cells) {
            out += cell;
        }
        if (end < text.size()) {
            out += '\n';
        }
        // The last line may have no newline, and remove_prefix must not go past the end. "ab" has
        // end 2, so 2 bytes are removed, not 3.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

std::optional<PlacedText> coachTooNarrowNotice(const Layout& grid, int lines, int columns) {
    if (!grid.fits) {
        return std::nullopt;
    }
    int row = grid.top + grid.rows;
    if (row >= lines) {
        row = grid.top - 1;
    }
    if (row < 0) {
        return std::nullopt;
    }
    const std::string_view text =
        coachTooNarrow.substr(0, static_cast<std::size_t>(std::max(columns, 0)));
    // The text is 43 characters, so 79 columns start it at (79 - 43) / 2 = 18; at 40 columns it is
    // cut to 40 and starts at 0.
    return PlacedText{row, (columns - static_cast<int>(text.size())) / 2, std::string(text)};
}
