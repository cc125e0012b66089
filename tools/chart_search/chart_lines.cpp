// chart_lines: the game's chart for one table made shorter a line at a
// time, each time taking out the line whose loss costs least, and what each
// shorter chart gives up against the best play; printed as chart_lines.hpp
// spells it. drawpoker-odds --strategy --lines N reads what it found.
//
//   chart_lines high 1 | high 5 | lowball 1
#include <cstdio>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "strategy/chart.hpp"
#include "strategy/chart_odds.hpp"
#include "strategy/hold_odds.hpp"

namespace {

// The chart of the game's lines left.
Chart chartOf(const Chart& full, const std::vector<std::size_t>& kept, PlayMode mode) {
    std::vector<ChartLine> lines;
    lines.reserve(kept.size());
    for (const std::size_t line : kept) {
        lines.push_back(full.lines()[line]);
    }
    return Chart(lines, mode == PlayMode::high ? highScoring() : lowballScoring(),
                 mode == PlayMode::lowball);
}

Fraction gapOf(const Chart& chart, PlayMode mode, int coins) {
    const ChartOdds odds = chartOdds(chart, drawCounts(mode), paysFor(mode, coins));
    return odds.optimalReturn - odds.chartReturn;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() != 2 || (args[0] != "high" && args[0] != "lowball")) {
        std::fputs("usage: chart_lines high 1|5, lowball 1\n", stderr);
        return 2;
    }
    const PlayMode mode = args[0] == "high" ? PlayMode::high : PlayMode::lowball;
    const int coins = args[1] == "5" ? 5 : 1;
    const Chart& full = strategyChart(mode, coins);
    std::vector<std::size_t> kept;
    for (std::size_t line = 0; line < full.size(); ++line) {
        kept.push_back(line);
    }
    std::vector<std::size_t> removed;
    std::vector<Fraction> gaps;  // after each removal
    // The last line, DRAW FIVE, stays: every hand has it.
    while (kept.size() > 1) {
        std::vector<std::future<Fraction>> tries;
        for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
            tries.push_back(std::async(std::launch::async, [&, i] {
                std::vector<std::size_t> fewer = kept;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                return gapOf(chartOf(full, fewer, mode), mode, coins);
            }));
        }
        std::size_t cheapest = 0;
        Fraction least;
        for (std::size_t i = 0; i < tries.size(); ++i) {
            const Fraction gap = tries[i].get();
            if (i == 0 || gap < least) {
                cheapest = i;
                least = gap;
            }
        }
        removed.push_back(kept[cheapest]);
        gaps.push_back(least);
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(cheapest));
        std::fprintf(stderr, "%zu lines: %s %%\n", kept.size(), least.percent(6).c_str());
    }
    std::printf("// %s, %s: line numbers (from 1) in the order taken out, and the gap after each\n",
                mode == PlayMode::high ? "high poker" : "lowball",
                mode == PlayMode::lowball ? "any coins"
                : coins == 5              ? "5 coins"
                                          : "1-4 coins");
    std::printf("{{");
    for (std::size_t i = 0; i < removed.size(); ++i) {
        std::printf("%s%zu", i == 0 ? "" : ", ", removed[i] + 1);
    }
    std::printf("}},\n{{");
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        std::printf("%s{%lld, %lld}", i == 0 ? "" : ", ",
                    static_cast<long long>(gaps[i].numerator()),
                    static_cast<long long>(gaps[i].denominator()));
    }
    std::printf("}}\n");
    return 0;
}
