#include "strategy/pays.hpp"

#include "cards/pay_table.hpp"

Pays paysFor(PlayMode mode, int coins) {
    Pays pays{};
    for (std::size_t category = 0; category < PayTable.size(); ++category) {
        pays[category] = PayTable[category];
    }
    if (mode == PlayMode::high && coins == 5) {
        pays[1] = royalBonusPerCoin;
    }
    return pays;
}
