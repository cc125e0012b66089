#pragma once

#include <array>

#include "strategy/scoring.hpp"

// The game's two ways of scoring a hand.
enum class PlayMode { high, lowball };

// Coins paid per coin bet, by category 0..Top.
template <int Top>
using PaysUpTo = std::array<int, Top + 1>;
using Pays = PaysUpTo<Scoring::maxCategory>;

// What the machine pays per coin bet in a mode with 1..5 coins bet: the pay
// table, with the royal flush's bonus in high poker on five coins. Per coin
// the pays are the same for one to four coins, so those bets share a table.
Pays paysFor(PlayMode mode, int coins);

// Throws std::invalid_argument unless `coins` is a bet the machine takes, 1..5.
void requireCoinsBet(int coins);
