#include "strategy/table_odds.hpp"

#include "strategy/hold_odds.hpp"

// The game's own tables, compiled once here for every user.
template std::vector<TableOdds> solveTables(const DrawCounts& counts, std::span<const Pays> tables);

const TableOdds& tableOdds(PlayMode mode, int coins) {
    requireCoinsBet(coins);
    // High poker pays more for a royal on five coins; lowball pays the same
    // per coin on every bet, so one pass answers all its coins.
    if (mode == PlayMode::high) {
        static const std::vector<TableOdds> high = [] {
            const std::array<Pays, 2> tables{paysFor(PlayMode::high, 1),
                                             paysFor(PlayMode::high, 5)};
            return solveTables(drawCounts(PlayMode::high), tables);
        }();
        return high[coins == 5 ? 1 : 0];
    }
    static const std::vector<TableOdds> lowball = [] {
        const std::array<Pays, 1> tables{paysFor(PlayMode::lowball, 1)};
        return solveTables(drawCounts(PlayMode::lowball), tables);
    }();
    return lowball[0];
}
