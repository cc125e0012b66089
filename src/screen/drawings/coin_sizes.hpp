#pragma once

#include <array>
#include <string_view>

#include "screen/machine/money.hpp"

// A coin size and what the table shows for it.
struct CoinSize {
    Money value;
    std::string_view label;  // the word before "BET" in the panel's heading
    // The characters before "K$" in the royal row: 1000 coins and, in high
    // poker, 4000 coins, in thousands of dollars.
    char fourCoinRoyalMark;
    char fiveCoinRoyalMark;
};

// In the order the coin change steps through them, back to the first.
inline constexpr std::array<CoinSize, 3> coinSizes{{
    {Money::cents(25), " QUARTERS", '\xAC', '1'},  // one quarter
    {Money::cents(50), "   HALVES", '\xAB', '2'},  // one half
    {Money::dollars(1), "  DOLLARS", '1', '4'},
}};

// The entry for `value`; a value that is none of them shows as dollars.
constexpr const CoinSize& coinSizeOf(Money value) {
    for (const CoinSize& size : coinSizes) {
        if (size.value == value) {
            return size;
        }
    }
    return coinSizes.back();
}
