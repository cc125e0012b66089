#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// One character of UTF-8 text and the bytes it takes.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;
};

// How the front of a stream of bytes reads as UTF-8: a whole character (its
// code and bytes), the start of one still to come, or a fault after
// `length` bytes (at least one), which a reader passes over.
struct Utf8Reading {
    enum class Kind { character, unfinished, broken };
    Kind kind = Kind::broken;
    char32_t code = 0;
    std::size_t length = 0;
};
Utf8Reading readUtf8(std::string_view bytes);

// The character at the front of `bytes`, when they start a well-formed one:
// no overlong form, no surrogate, nothing past U+10FFFF. Nothing for a byte
// that starts no character, or a character cut short or broken.
std::optional<Utf8Character> firstUtf8Character(std::string_view bytes);
