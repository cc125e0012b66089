#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The pay table's row names as the machine shows them, padded to the
// panel's 17 columns: entries 1..8 for high poker, 9..16 for lowball, in
// falling order of pay.
inline constexpr std::array<std::string_view, 16> handNames = {
    " ROYAL FLUSH     ", " STRAIGHT FLUSH  ", " FOUR OF A KIND  ", " FULL HOUSE      ",
    " FLUSH           ", " STRAIGHT        ", " THREE OF A KIND ", " TWO PAIR        ",
    " 6-4321 SAME SUIT", " 6-4321 ANY SUITS", " 7-4-X-X-X       ", " 7-5-X-X-X       ",
    " 7-6-X-X-X       ", " 8-4-X-X-X       ", " 8-5-X-X-X       ", " 8-6-X-X-X       ",
};

// The name of entry 1..16.
constexpr std::string_view handName(int entry) {
    return handNames[static_cast<std::size_t>(entry - 1)];
}
