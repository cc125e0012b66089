/*
 * Turns a browser key press into the game's key text, and key texts into single numbers and back.
 * pcKeyFor goes from function keys through shortcuts, named keys and printable characters to the
 * physical key, and the first case that applies decides, so the order of its tests matters.
 * keyNumber and keyTextOf are inverses over the same numbering and must change together.
 */
#include "screen/web/key_map.hpp"

#include <array>
#include <utility>

#include "screen/machine/cp437.hpp"
#include "screen/machine/keys.hpp"
#include "text/utf8.hpp"

namespace {

// Above every character code, so the two ranges cannot overlap.
constexpr int extendedBase = 256;

// The named keys, by KeyboardEvent.key.
constexpr std::array<std::pair<std::string_view, int>, 10> editingKeys = {{
    {"ArrowUp", keys::scanUp},
    {"ArrowDown", keys::scanDown},
    {"ArrowLeft", keys::scanLeft},
    {"ArrowRight", keys::scanRight},
    {"Home", keys::scanHome},
    {"End", keys::scanEnd},
    {"PageUp", keys::scanPageUp},
    {"PageDown", keys::scanPageDown},
    {"Insert", keys::scanInsert},
    {"Delete", keys::scanDelete},
}};

// F1..F10 as the number n, or 0.
int functionNumber(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') {
        return 0;
    }
    int n = 0;
    for (char c : key.substr(1)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        n = n * 10 + (c - '0');
    }
    // The test for '0' refuses forms such as "F05", which would otherwise count as 5. "F10" gives
    // 1 * 10 + 0 = 10, while "F12" gives 12 and so 0.
    return n >= 1 && n <= 10 && key[1] != '0' ? n : 0;
}

// The one Unicode character of a printable key, or 0.
char32_t singleCharacter(std::string_view key) {
    const std::optional<Utf8Character> character = firstUtf8Character(key);
    // The character must fill the whole key, or "Home" would pass as an H.
    return character && character->length == key.size() ? character->code : 0;
}

// When the key itself says nothing (an IME at work, a dead key), the
// physical key still does for letters and digits.
std::optional<std::string> fromCode(std::string_view code, bool shift) {
    // "KeyQ" gives "Q" with Shift and "q" without.
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
        const char letter = shift ? code[3] : static_cast<char>(code[3] - 'A' + 'a');
        return std::string(1, letter);
    }
    for (std::string_view prefix : {std::string_view("Digit"), std::string_view("Numpad")}) {
        // Exactly one character may follow the prefix, so "Numpad7" gives "7" and "NumpadAdd"
        // gives nothing. Shift plays no part for digits.
        if (code.size() == prefix.size() + 1 && code.substr(0, prefix.size()) == prefix &&
            code.back() >= '0' && code.back() <= '9') {
            return std::string(1, code.back());
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> pcKeyFor(const BrowserKey& press) {
    // AltGr arrives as Ctrl and Alt together and types a character.
    const bool altGr = press.ctrl && press.alt;
    // Meta makes a shortcut even when AltGr is held.
    const bool shortcut = press.meta || (!altGr && (press.ctrl || press.alt));

    // Function keys come before the general shortcut test because AltGr, which that test lets
    // through, must be refused for them too.
    if (const int n = functionNumber(press.key)) {
        if (shortcut || altGr) {
            return std::nullopt;
        }
        // Relies on the shifted scan codes being consecutive: Shift+F3 is scanShiftF1 + 2.
        return press.shift ? keys::extended(keys::scanShiftF1 + n - 1) : keys::function(n);
    }
    // Has to precede the named keys, or Ctrl+Enter would reach the game as a plain Enter.
    if (shortcut) {
        return std::nullopt;
    }
    if (press.key == "Enter") {
        return keys::enter;
    }
    if (press.key == "Escape" || press.key == "Esc") {
        return keys::esc;
    }
    if (press.key == "Backspace") {
        return keys::backspace;
    }
    for (const auto& [name, scan] : editingKeys) {
        if (press.key == name) {
            return keys::extended(scan);
        }
    }
    if (const char32_t ch = singleCharacter(press.key)) {
        // A character outside code page 437 is left to the browser, with no second try by the
        // physical key.
        if (const std::optional<std::uint8_t> code = unicodeToCp437(ch)) {
            return std::string(1, static_cast<char>(*code));
        }
        return std::nullopt;
    }
    if (press.key == "Unidentified" || press.key == "Process" || press.key == "Dead") {
        return fromCode(press.code, press.shift);
    }
    return std::nullopt;
}

int keyNumber(const std::string& keyText) {
    // Tested first because an extended key's text begins with code 0 and would otherwise be
    // numbered 0.
    if (keys::isExtended(keyText)) {
        return extendedBase + keys::scanCodeOf(keyText);
    }
    // The cast keeps the upper half of the code page positive: code 130 in a signed char would
    // come out as -126.
    return keyText.empty() ? -1 : static_cast<unsigned char>(keyText[0]);
}

std::string keyTextOf(int number) {
    // 256 + 72 = 328 turns back into the extended key with scan code 72.
    if (number >= extendedBase && number < extendedBase + 256) {
        return keys::extended(number - extendedBase);
    }
    if (number >= 0 && number < extendedBase) {
        return std::string(1, static_cast<char>(number));
    }
    // Numbers outside both ranges give an empty text, which matches the -1 that keyNumber gives
    // for one.
    return {};
}
