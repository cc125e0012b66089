#pragma once

#include <optional>
#include <string>
#include <string_view>

// A key press as the browser reports it (KeyboardEvent.key and .code, and
// the modifiers held).
struct BrowserKey {
    std::string_view key;
    std::string_view code;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// The game's key text for a browser key: one character, or code 0 and the
// PC scan code. nullopt leaves the key to the browser (Tab, F11, F12 and the
// Ctrl, Alt and Meta shortcuts), which then does what it always does.
std::optional<std::string> pcKeyFor(const BrowserKey& press);

// Key texts as one number for the page's queue: a character code 0..255, or
// 256 plus the scan code of an extended key.
int keyNumber(const std::string& keyText);
std::string keyTextOf(int number);
