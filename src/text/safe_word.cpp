/*
 * Copies a word character by character through firstUtf8Character, with a question mark for each
 * control character or unreadable byte.
 */
#include "text/safe_word.hpp"

#include <algorithm>
#include <cstddef>

#include "text/utf8.hpp"

namespace {

constexpr std::size_t shownCharacters = 40;

}  // namespace

std::string safeWord(std::string_view word) {
    std::string shown;
    std::size_t characters = 0;
    while (!word.empty()) {
        // Tested while bytes remain, so a word of exactly 40 characters gets no ellipsis and one
        // of 41 does.
        if (characters == shownCharacters) {
            return shown + "\u2026";
        }
        // 0 where no whole, well-formed character starts.
        const std::size_t length = firstUtf8Character(word).value_or(Utf8Character{}).length;
        const auto lead = static_cast<unsigned char>(word[0]);
        // C0 controls, DEL and the C1 controls (U+0080..U+009F).
        const bool control =
            lead < 0x20 || lead == 0x7F ||
            (length == 2 && lead == 0xC2 && static_cast<unsigned char>(word[1]) < 0xA0);
        if (length == 0 || control) {
            shown += '?';
            // An unreadable byte has length 0; dropping at least one byte is what lets the loop
            // end.
            word.remove_prefix(std::max<std::size_t>(length, 1));
        } else {
            shown += word.substr(0, length);
            word.remove_prefix(length);
        }
        ++characters;
    }
    return shown;
}
