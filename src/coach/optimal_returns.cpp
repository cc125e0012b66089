#include "coach/optimal_returns.hpp"

Fraction optimalReturn(PlayMode mode, int coins) {
    requireCoinsBet(coins);
    if (mode == PlayMode::lowball) {
        // Lowball has no bonus: every bet pays alike per coin.
        return {1643172830059, 830551271550};
    }
    // The royal flush's bonus on five coins.
    return coins == 5 ? Fraction(42891003899, 38630291700) : Fraction(10616925908, 9657572925);
}
