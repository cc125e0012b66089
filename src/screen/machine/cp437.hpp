#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The PC character set, code page 437, as Unicode.
char32_t cp437ToUnicode(std::uint8_t code);
// The same glyph as UTF-8 bytes, at most three, from a table made when the
// program is built: screens turn every cell into text at nearly every frame.
std::string_view cp437Utf8(std::uint8_t code);
// The same as a string of its own.
std::string cp437ToUtf8(std::uint8_t code);
// The code page 437 code of a Unicode character, where it has one.
std::optional<std::uint8_t> unicodeToCp437(char32_t ch);
