/*
 * Centres the grid in the terminal, or composes a centred notice when the terminal is too small
 * for it. layoutFor() returns a default Layout when the grid does not fit. tooSmallNotice() wraps
 * its phrases to the width, drops lines beyond the height and places the rest. Both work purely
 * from the sizes passed in.
 */
#include "screen/linux/geometry.hpp"

#include <algorithm>
#include <sstream>

namespace {

constexpr int fullRows = 25;

// Phrases joined greedily into lines of `width`; a phrase too long for a
// line is broken into words, and a word too long is cut.
std::vector<std::string> wrap(const std::vector<std::string>& phrases, int width) {
    // At least 1, so that cutting a word never leaves an empty piece.
    const auto limit = static_cast<std::size_t>(std::max(width, 1));
    std::vector<std::string> pieces;
    for (const std::string& phrase : phrases) {
        if (phrase.size() <= limit) {
            pieces.push_back(phrase);
            continue;
        }
        std::istringstream words(phrase);
        std::string word;
        while (words >> word) {
            pieces.push_back(word.substr(0, limit));
        }
    }
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& piece : pieces) {
        if (line.empty()) {
            line = piece;
        } else if (line.size() + 1 + piece.size() <= limit) {
            // At width 20, "a terminal of at least" (22) is split into words: "a" joins "The table
            // needs", and "terminal of at least" fills the next line exactly.
            line += ' ' + piece;
        } else {
            lines.push_back(line);
            line = piece;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

Layout layoutFor(int lines, int columns) {
    Layout layout;
    if (lines < shownRows || columns < gridColumns) {
        return layout;
    }
    layout.fits = true;
    layout.rows = lines >= fullRows ? fullRows : shownRows;
    // Halves round down, so a spare odd row falls below: 30 lines with 25 rows give top 2 and
    // three rows beneath.
    layout.top = (lines - layout.rows) / 2;
    layout.left = (columns - gridColumns) / 2;
    return layout;
}

std::vector<PlacedText> tooSmallNotice(int lines, int columns) {
    std::vector<PlacedText> placed;
    if (lines < 1 || columns < 1) {
        return placed;
    }
    const std::vector<std::string> phrases = {
        "The table needs", "a terminal of at least",
        std::to_string(gridColumns) + " x " + std::to_string(shownRows) + ";",
        "this one is " + std::to_string(columns) + " x " + std::to_string(lines) + "."};
    std::vector<std::string> wrapped = wrap(phrases, columns);
    if (static_cast<int>(wrapped.size()) > lines) {
        // The last lines are dropped, which also keeps `top` from going negative.
        wrapped.resize(static_cast<std::size_t>(lines));
    }
    const int top = (lines - static_cast<int>(wrapped.size())) / 2;
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        const int width = static_cast<int>(wrapped[i].size());
        placed.push_back({top + static_cast<int>(i), (columns - width) / 2, wrapped[i]});
    }
    return placed;
}
