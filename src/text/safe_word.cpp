#include "text/safe_word.hpp"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t shownCharacters = 40;

// The length of the UTF-8 character at the front of `bytes`, or 0 when it
// is not one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t utf8Length(std::string_view bytes) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = b(0);
    std::size_t length = 0;
    unsigned value = 0;
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07U;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((b(i) & 0xC0U) != 0x80) {
            return 0;
        }
        value = (value << 6) | (b(i) & 0x3FU);
    }
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return overlong || surrogate || value > 0x10FFFF ? 0 : length;
}

}  // namespace

std::string safeWord(std::string_view word) {
    std::string shown;
    std::size_t characters = 0;
    while (!word.empty()) {
        if (characters == shownCharacters) {
            return shown + "\u2026";
        }
        const std::size_t length = utf8Length(word);
        const auto lead = static_cast<unsigned char>(word[0]);
        // C0 controls, DEL and the C1 controls (U+0080..U+009F).
        const bool control =
            lead < 0x20 || lead == 0x7F ||
            (length == 2 && lead == 0xC2 && static_cast<unsigned char>(word[1]) < 0xA0);
        if (length == 0 || control) {
            shown += '?';
            word.remove_prefix(std::max<std::size_t>(length, 1));
        } else {
            shown += word.substr(0, length);
            word.remove_prefix(length);
        }
        ++characters;
    }
    return shown;
}
