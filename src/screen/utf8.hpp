#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// One character of UTF-8 text and the bytes it takes.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;
};

// The character at the front of `bytes`, when they start a well-formed one:
// no overlong form, no surrogate, nothing past U+10FFFF. Nothing for a byte
// that starts no character, or a character cut short or broken.
std::optional<Utf8Character> firstUtf8Character(std::string_view bytes);
