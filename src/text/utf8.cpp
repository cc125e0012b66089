/*
 * Decodes the UTF-8 character at the front of some bytes. The first byte fixes the length and
 * narrows the second byte's range, and each later byte adds six bits. readUtf8 tells a character
 * cut short from a broken one, while firstUtf8Character gives nothing for both.
 */
#include "text/utf8.hpp"

Utf8Reading readUtf8(std::string_view bytes) {
    using Kind = Utf8Reading::Kind;
    if (bytes.empty()) {
        return {Kind::unfinished};
    }
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        return {Kind::character, lead, 1};
    }
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return {Kind::broken, 0, 1};
    }
    // The second byte's range also rules out overlong forms, surrogates and
    // what lies past U+10FFFF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead == 0xE0) {
        low = 0xA0;
    } else if (lead == 0xED) {
        high = 0x9F;
    } else if (lead == 0xF0) {
        low = 0x90;
    } else if (lead == 0xF4) {
        high = 0x8F;
    }
    // Keeps the lead's payload bits: E2 80 A6 starts as 2, then becomes 0x80 and 0x2026.
    char32_t code = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == bytes.size()) {
            return {Kind::unfinished};
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < low || b > high) {
            // The offending byte is not counted, so a reader takes it up afresh: E2 41 is broken
            // after 1 byte, and 41 then reads as a character.
            return {Kind::broken, 0, i};
        }
        low = 0x80;
        high = 0xBF;
        code = code << 6 | (b & 0x3FU);
    }
    return {Kind::character, code, length};
}

std::optional<Utf8Character> firstUtf8Character(std::string_view bytes) {
    const Utf8Reading reading = readUtf8(bytes);
    if (reading.kind != Utf8Reading::Kind::character) {
        return std::nullopt;
    }
    return Utf8Character{reading.code, reading.length};
}
