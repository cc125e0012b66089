#pragma once

#include <array>

// Coins paid per coin bet, by category (index 0 pays nothing), the same in
// high poker and lowball.
inline constexpr std::array<int, 9> PayTable{0, 250, 100, 50, 20, 11, 5, 3, 2};
// Replaces the royal flush's 250 in high poker with five coins bet.
inline constexpr int royalBonusPerCoin = 800;
