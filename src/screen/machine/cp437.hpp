#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The PC character set, code page 437, as Unicode.
char32_t cp437ToUnicode(std::uint8_t code);
// The same glyph as UTF-8 bytes.
std::string cp437ToUtf8(std::uint8_t code);
// A whole text of code page 437 bytes as UTF-8.
std::string cp437TextToUtf8(const std::string& text);
// The code page 437 code of a Unicode character, where it has one.
std::optional<std::uint8_t> unicodeToCp437(char32_t ch);
