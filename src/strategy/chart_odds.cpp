#include "strategy/chart_odds.hpp"

#include "strategy/hold_odds.hpp"

const ChartOdds& chartOdds(PlayMode mode, int coins) {
    requireCoinsBet(coins);
    auto work = [](PlayMode m, int c) {
        return chartOdds(strategyChart(m, c), drawCounts(m), paysFor(m, c));
    };
    if (mode == PlayMode::high) {
        if (coins == 5) {
            static const ChartOdds highFive = work(mode, 5);
            return highFive;
        }
        static const ChartOdds high = work(mode, 1);
        return high;
    }
    if (coins == 5) {
        static const ChartOdds lowballFive = work(mode, 5);
        return lowballFive;
    }
    static const ChartOdds lowball = work(mode, 1);
    return lowball;
}
