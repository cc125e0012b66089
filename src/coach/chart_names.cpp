/*
 * Looks up a hold's wording in the strategy chart for its mode and coins.
 */
#include "coach/chart_names.hpp"

#include "strategy/chart.hpp"

std::string chartLineOf(const std::array<Card, handSize>& cards, PlayMode mode, int coins,
                        unsigned keep) {
    const Chart& chart = strategyChart(mode, coins);
    const std::optional<std::size_t> line = chart.lineOfHold(cards, keep);
    return line ? chart.rule(*line) : std::string();
}

void prepareCharts() {
    for (const PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
        // Per-coin pay changes only at five coins, so one and five cover the bets.
        strategyChart(mode, 1);
        strategyChart(mode, 5);
    }
}
