#pragma once

#include <array>
#include <cstddef>

// Coins paid per coin bet, by category (index 0 pays nothing), the same in
// high poker and lowball.
inline constexpr std::array<int, 9> payTable{0, 250, 100, 50, 20, 11, 5, 3, 2};
// Replaces the royal flush's 250 in high poker with five coins bet.
inline constexpr int royalBonusPerCoin = 800;

// What a hand of `category` (0..8) pays per coin bet, the royal's bonus
// included: the one rule the settlement and the odds both pay by.
constexpr int payPerCoin(bool highPoker, int coinsBet, int category) {
    if (highPoker && category == 1 && coinsBet == 5) {
        return royalBonusPerCoin;
    }
    return payTable[static_cast<std::size_t>(category)];
}
