#include "screen/linux/geometry.hpp"

#include <algorithm>
#include <sstream>

namespace {

constexpr int fullRows = 25;

// Words wrapped greedily to `width`; a word longer than that is cut.
std::vector<std::string> wrap(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    const auto limit = static_cast<std::size_t>(std::max(width, 1));
    while (words >> word) {
        word = word.substr(0, limit);
        if (line.empty()) {
            line = word;
        } else if (line.size() + 1 + word.size() <= limit) {
            line += ' ' + word;
        } else {
            lines.push_back(line);
            line = word;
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
    layout.top = (lines - layout.rows) / 2;
    layout.left = (columns - gridColumns) / 2;
    return layout;
}

std::vector<PlacedText> tooSmallNotice(int lines, int columns) {
    std::vector<PlacedText> placed;
    if (lines < 1 || columns < 1) {
        return placed;
    }
    const std::string text = "The table needs a terminal of at least " +
                             std::to_string(gridColumns) + " x " + std::to_string(shownRows) +
                             " (now " + std::to_string(columns) + " x " + std::to_string(lines) +
                             ").";
    std::vector<std::string> wrapped = wrap(text, columns);
    if (static_cast<int>(wrapped.size()) > lines) {
        wrapped.resize(static_cast<std::size_t>(lines));
    }
    const int top = (lines - static_cast<int>(wrapped.size())) / 2;
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        const int width = static_cast<int>(wrapped[i].size());
        placed.push_back({top + static_cast<int>(i), (columns - width) / 2, wrapped[i]});
    }
    return placed;
}
