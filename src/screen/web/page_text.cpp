#include "screen/web/page_text.hpp"

#include <cstddef>
#include <cstdint>

#include "screen/machine/cp437.hpp"

std::string pageText(const PageBytes& page) {
    std::string text;
    // Every cell's character at its longest, and the line ends.
    constexpr std::size_t longest = std::size_t{25} * (40 * 3 + 1);
    text.reserve(longest);
    for (int row = 1; row <= 25; ++row) {
        std::size_t inkEnd = text.size();  // the line up to its last non-blank cell
        for (int column = 1; column <= 40; ++column) {
            const std::uint8_t code = page[cellOffset(row, column)];
            text.append(cp437Utf8(code));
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
