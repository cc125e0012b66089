/*
 * Gathers a mode's pays per coin into an array indexed by category, and separately rejects bets
 * outside 1 to 5.
 */
#include "strategy/pays.hpp"

#include <stdexcept>
#include <string>

#include "cards/pay_table.hpp"

Pays paysFor(PlayMode mode, int coins) {
    Pays pays{};
    // Pays has exactly payTable.size() entries, so the loop sets each one and stays in range.
    for (std::size_t category = 0; category < payTable.size(); ++category) {
        pays[category] = payPerCoin(mode == PlayMode::high, coins, static_cast<int>(category));
    }
    return pays;
}

void requireCoinsBet(int coins) {
    if (coins < 1 || coins > 5) {
        throw std::invalid_argument("coins bet must be 1 to 5: " + std::to_string(coins));
    }
}
