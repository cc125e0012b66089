#include "screen/web/page_text.hpp"

#include "screen/cp437.hpp"

std::string pageText(const PageBytes& page) {
    std::string text;
    for (int row = 1; row <= 25; ++row) {
        std::string line;
        int lastInk = 0;  // length of the line up to its last non-blank cell
        for (int column = 1; column <= 40; ++column) {
            const std::uint8_t code = page[cellOffset(row, column)];
            line += cp437ToUtf8(code);
            if (code != ' ' && code != 0 && code != 0xFF) {
                lastInk = static_cast<int>(line.size());
            }
        }
        line.resize(static_cast<std::size_t>(lastInk));
        text += line;
        if (row < 25) {
            text += '\n';
        }
    }
    return text;
}
