#pragma once

#include <cstddef>

#include "cards/evaluate.hpp"
#include "strategy/pays.hpp"
#include "strategy/scoring.hpp"

// Jacks or Better 9/6, the best-known casino table, as a check on the method
// (for the tests and the chart search; the game never links it):
// the game's categories plus a ninth, a pair of jacks, queens, kings or aces,
// counted in types sized for it.
inline constexpr int jacksOrBetterTop = Scoring::maxCategory + 1;

inline HandCategory jacksOrBetter(const HandInPlay& game) {
    const HandCategory high = classifyHighHand(game);
    if (high != 0 || !game.handFlags.pair) {
        return high;
    }
    const auto& r = game.handRanks;
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
        if (r[i] == r[i + 1] && (r[i] >= 11 || r[i] == 1)) {
            return jacksOrBetterTop;
        }
    }
    return 0;
}

inline constexpr PaysUpTo<jacksOrBetterTop> jacksOrBetterPays{0, 800, 50, 25, 9, 6, 4, 3, 2, 1};
