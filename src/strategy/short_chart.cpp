/*
 * Lists the shortened charts for a mode and coin count, and turns the stored patterns of a chosen
 * one into a working chart. Both public functions pick their table through one helper and treat
 * the game's own chart as the longest choice. Built charts stay in a shared map, so later requests
 * get the same object.
 */
#include "strategy/short_chart.hpp"

#include <map>
#include <mutex>
#include <tuple>

#include "strategy/chart_odds.hpp"
#include "strategy/short_charts.hpp"

namespace {

// Lowball ignores the coin count; in high play any count but 5 gets the one-to-four table.
std::span<const shortCharts::ShortChart> listed(PlayMode mode, int coins) {
    if (mode == PlayMode::lowball) {
        return shortCharts::lowballCoins;
    }
    return coins == 5 ? std::span<const shortCharts::ShortChart>(shortCharts::highFiveCoins)
                      : std::span<const shortCharts::ShortChart>(shortCharts::highOneToFourCoins);
}

}  // namespace

std::vector<ChartLength> chartLengths(PlayMode mode, int coins) {
    std::vector<ChartLength> lengths;
    for (const shortCharts::ShortChart& chart : listed(mode, coins)) {
        lengths.push_back(
            {static_cast<int>(chart.patterns.size()), Fraction(chart.gap[0], chart.gap[1])});
    }
    const ChartOdds& full = chartOdds(mode, coins);
    lengths.push_back({static_cast<int>(strategyChart(mode, coins).size()),
                       full.optimalReturn - full.chartReturn});
    return lengths;
}

const Chart& chartOfAtMost(PlayMode mode, int coins, int lines) {
    const Chart& game = strategyChart(mode, coins);
    if (lines >= static_cast<int>(game.size())) {
        return game;
    }
    const shortCharts::ShortChart* chosen = nullptr;
    // The tables rise in length, so the last fit is the longest: 9 lines passes 2 to 6 and ends on
    // 8.
    for (const shortCharts::ShortChart& chart : listed(mode, coins)) {
        if (static_cast<int>(chart.patterns.size()) <= lines) {
            chosen = &chart;
        }
    }
    if (chosen == nullptr) {
        chosen = &listed(mode, coins).front();  // the shortest there is
    }
    // The lock covers lookup and building, so each chart is built once. Map entries never move, so
    // the returned reference outlasts the lock and later insertions.
    static std::mutex guard;
    static std::map<const shortCharts::ShortChart*, Chart> built;
    const std::lock_guard lock(guard);
    auto found = built.find(chosen);
    if (found == built.end()) {
        std::vector<ChartLine> chartLines;
        for (const Pattern& p : chosen->patterns) {
            chartLines.push_back({p, patternRule(p, mode)});
        }
        found =
            built
                .emplace(chosen, Chart(std::move(chartLines),
                                       mode == PlayMode::high ? highScoring() : lowballScoring(),
                                       mode == PlayMode::lowball))
                .first;
    }
    return found->second;
}
