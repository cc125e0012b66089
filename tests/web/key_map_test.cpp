/*
 * Checks the translation from a browser key press to the key text the game reads, and the
 * numbering of those texts. Small builders make presses, and table-driven tests pass them to
 * pcKeyFor, comparing the result with a key text or with no value, which leaves the press to the
 * browser. A last test sends texts through keyNumber and back through keyTextOf. The tests share
 * only constants, so they can run in any order.
 */
#include "screen/web/key_map.hpp"

#include <gtest/gtest.h>

#include <string>

#include "screen/machine/keys.hpp"

namespace {

struct Case {
    // Rows are filled by position, press first. No value differs from an empty string here: it
    // means the press yields no key text at all.
    BrowserKey press;
    std::optional<std::string> expected;
};

BrowserKey key(std::string_view name, std::string_view code = "") {
    BrowserKey press;
    press.key = name;
    press.code = code;
    return press;
}
// Sets all four modifiers on a copy, so wrapping calls does not combine them: shifted(with(...))
// would clear Ctrl, Alt and Meta again.
BrowserKey with(BrowserKey press, bool shift, bool ctrl, bool alt, bool meta) {
    press.shift = shift;
    press.ctrl = ctrl;
    press.alt = alt;
    press.meta = meta;
    return press;
}
BrowserKey shifted(BrowserKey press) {
    return with(press, true, false, false, false);
}

const std::optional<std::string> browsers = std::nullopt;

TEST(KeyMap, BrowserKeysBecomeTheGamesKeyTexts) {
    // The reported name wins over the physical key: "é" on Digit2 gives "\x82", its code page 437
    // byte, not "2". The code counts only when the name is no character, as with "Process" on
    // KeyB. Shifted F3 is scanShiftF1 + 2, as F3 lies two after F1.
    const Case cases[] = {
        {key("s", "KeyS"), "s"},
        {shifted(key("S", "KeyS")), "S"},
        {key("y", "KeyY"), "y"},
        {key("1", "Digit1"), "1"},
        {key("5", "Numpad5"), "5"},
        {key(" ", "Space"), " "},
        {key("Enter", "Enter"), keys::enter},
        {key("Enter", "NumpadEnter"), keys::enter},
        {key("Escape", "Escape"), keys::esc},
        {key("Backspace", "Backspace"), keys::backspace},
        {key("F1", "F1"), keys::function(1)},
        {key("F5", "F5"), keys::function(5)},
        {key("F10", "F10"), keys::function(10)},
        {shifted(key("F3", "F3")), keys::extended(keys::scanShiftF1 + 2)},
        {key("ArrowUp", "ArrowUp"), keys::extended(keys::scanUp)},
        {key("ArrowLeft"), keys::extended(keys::scanLeft)},
        {key("Home"), keys::extended(keys::scanHome)},
        {key("PageDown"), keys::extended(keys::scanPageDown)},
        {key("Insert"), keys::extended(keys::scanInsert)},
        {key("Delete", "NumpadDecimal"), keys::extended(keys::scanDelete)},
        {key("End", "Numpad1"), keys::extended(keys::scanEnd)},  // Num Lock off
        {key("é", "Digit2"), "\x82"},
        {key("½"), "\xAB"},
        // AltGr types characters, as Ctrl and Alt together.
        {with(key("@", "KeyQ"), false, true, true, false), "@"},
        // An IME or a dead key: the physical key still counts for letters
        // and digits.
        {key("Process", "KeyB"), "b"},
        {shifted(key("Unidentified", "KeyC")), "C"},
        {key("Dead", "Digit3"), "3"},
        {key("Unidentified", "Semicolon"), browsers},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pcKeyFor(c.press), c.expected) << c.press.key << " / " << c.press.code;
    }
}

// The page's touch keys send their names alone: no code, no modifiers, and
// the letters as their labels show them.
TEST(KeyMap, TheTouchKeysNamesAreTheGamesKeys) {
    const Case cases[] = {
        {key("F1"), keys::function(1)},
        {key("F7"), keys::function(7)},
        {key("F10"), keys::function(10)},
        {key("Escape"), keys::esc},
        {key("Enter"), keys::enter},
        {key("1"), "1"},
        {key("5"), "5"},
        {key("S"), "S"},
        {key("N"), "N"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pcKeyFor(c.press), c.expected) << c.press.key;
    }
}

TEST(KeyMap, TheBrowsersOwnKeysAndShortcutsStayItsOwn) {
    // F0 and F100 guard the limits of the function key range, and "€" has no code page 437 byte.
    // Ctrl, Alt or Meta alone refuses even keys that map when plain, such as F5 and Enter.
    const BrowserKey cases[] = {
        key("Tab", "Tab"),
        key("F11", "F11"),
        key("F12", "F12"),
        key("F0"),
        key("F100"),
        key("Shift", "ShiftLeft"),
        key("Control", "ControlLeft"),
        key("CapsLock"),
        key("€"),
        key("😀"),
        key(""),
        with(key("r", "KeyR"), false, true, false, false),
        with(key("F5", "F5"), false, true, false, false),
        with(key("F4", "F4"), false, false, true, false),
        with(key("w", "KeyW"), false, false, false, true),
        with(key("d", "KeyD"), false, false, true, false),
        with(key("Enter"), false, false, false, true),
    };
    for (const BrowserKey& press : cases) {
        EXPECT_EQ(pcKeyFor(press), browsers) << press.key << " ctrl " << press.ctrl;
    }
}

TEST(KeyMap, KeyNumbersCarryEveryKeyTextAndBack) {
    // The braced list needs one element type, hence std::string around the literals.
    for (const std::string& text :
         {std::string("a"), keys::enter, keys::esc, std::string("\xAB"), keys::function(1),
          keys::function(10), keys::extended(keys::scanDelete), keys::extended(0)}) {
        EXPECT_EQ(keyTextOf(keyNumber(text)), text);
    }
    // Pins the number itself, 315, which a round trip alone would not catch if both directions
    // changed together.
    EXPECT_EQ(keyNumber(keys::function(1)), 256 + 59);
    // Numbers just outside 0 to 511 give an empty text.
    EXPECT_EQ(keyTextOf(-1), "");
    EXPECT_EQ(keyTextOf(512), "");
}

}  // namespace
