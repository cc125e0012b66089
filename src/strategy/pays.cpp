/*
 * Builds a mode's pays by asking payPerCoin about each category.
 */
#include "strategy/pays.hpp"

#include "cards/pay_table.hpp"

Pays paysFor(PlayMode mode, int coins) {
    Pays pays{};
    for (std::size_t category = 0; category < payTable.size(); ++category) {
        // Pays holds payTable.size() entries, so the index stays in range.
        pays[category] = payPerCoin(mode == PlayMode::high, coins, static_cast<int>(category));
    }
    return pays;
}
