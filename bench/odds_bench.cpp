#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "cards/evaluate.hpp"
#include "cards/lowball.hpp"
#include "strategy/chart_odds.hpp"
#include "strategy/figures.hpp"
#include "strategy/hold_odds.hpp"
#include "strategy/table_odds.hpp"

namespace {

// The whole run of drawpoker-odds without a hand: both scorings and their
// draw counts built from nothing, then all four tables (lowball's two are one
// pass, as its pays do not change with the coins).
void fourTablesFromScratch(benchmark::State& state) {
    for (auto _ : state) {
        const Scoring high(classifyHighHand);
        const DrawCounts highCounts(high);
        const std::array<Pays, 2> highTables{paysFor(PlayMode::high, 1),
                                             paysFor(PlayMode::high, 5)};
        benchmark::DoNotOptimize(solveTables(highCounts, highTables));
        const Scoring lowball(classifyLowballHand);
        const DrawCounts lowballCounts(lowball);
        const std::array<Pays, 1> lowballTables{paysFor(PlayMode::lowball, 1)};
        benchmark::DoNotOptimize(solveTables(lowballCounts, lowballTables));
    }
}

// What a mode's first call of tableOdds costs: its scoring, its draw counts
// and every deal for its tables.
void tablesOfOneMode(benchmark::State& state) {
    const bool high = state.range(0) == 0;
    for (auto _ : state) {
        const Scoring scoring(high ? classifyHighHand : classifyLowballHand);
        const DrawCounts counts(scoring);
        const std::array<Pays, 2> tables{paysFor(PlayMode::high, 1), paysFor(PlayMode::high, 5)};
        const std::array<Pays, 1> lowball{paysFor(PlayMode::lowball, 1)};
        benchmark::DoNotOptimize(high ? solveTables(counts, tables) : solveTables(counts, lowball));
    }
}

// A mode's sums in their two parts: its scoring, then its sets' sums.
void scoringOfAMode(benchmark::State& state) {
    for (auto _ : state) {
        const Scoring high(classifyHighHand);
        benchmark::DoNotOptimize(high.byPattern(0, false));
    }
}
void setSumsOfAMode(benchmark::State& state) {
    const Scoring high(classifyHighHand);
    for (auto _ : state) {
        const SetCounts sets(high, Scoring::maxCategory);
        benchmark::DoNotOptimize(sets.mixed()[0][0]);
    }
}

// What the first question in a mode costs: its tables, then one hand.
void firstHandOfAMode(benchmark::State& state) {
    for (auto _ : state) {
        const Scoring high(classifyHighHand);
        const DrawCounts counts(high);
        benchmark::DoNotOptimize(
            analyseHand({0, 13, 26, 39, 12}, counts, paysFor(PlayMode::high, 1)));
    }
}

// One hand's 32 holds once the tables stand, over a spread of random deals.
void oneHand(benchmark::State& state) {
    const auto mode = static_cast<PlayMode>(state.range(0));
    std::mt19937 random(20240501u);
    std::vector<std::array<Card, 5>> deals(1024);
    for (auto& deal : deals) {
        std::array<Card, 52> deck{};
        for (int c = 0; c < 52; ++c) {
            deck[static_cast<std::size_t>(c)] = c;
        }
        std::shuffle(deck.begin(), deck.end(), random);
        std::copy_n(deck.begin(), 5, deal.begin());
    }
    analyseHand(deals[0], mode, 1);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyseHand(deals[next], mode, 1));
        next = (next + 1) % deals.size();
    }
}

// What --strategy costs for one table: the scoring, its draw counts, and
// every deal played by the chart beside the best play.
void chartOfOneTable(benchmark::State& state) {
    const auto mode = static_cast<PlayMode>(state.range(0));
    const Chart& chart = strategyChart(mode, 1);
    for (auto _ : state) {
        const Scoring scoring(mode == PlayMode::high ? classifyHighHand : classifyLowballHand);
        const DrawCounts counts(scoring);
        benchmark::DoNotOptimize(chartOdds(chart, counts, paysFor(mode, 1)));
    }
}

// The two high tables of one pass over range(0) threads, the sums built:
// how the pass spreads over the cores (bench/odds_floor.py times whole runs).
void highTablesOnThreads(benchmark::State& state) {
    const DrawCounts& counts = drawCounts(PlayMode::high);
    const std::array<Pays, 2> tables{paysFor(PlayMode::high, 1), paysFor(PlayMode::high, 5)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveTables(counts, tables, static_cast<int>(state.range(0))));
    }
}

// The four tables' variances once their odds stand.
void variances(benchmark::State& state) {
    for (PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
        tableOdds(mode, 1);
    }
    for (auto _ : state) {
        for (PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
            for (int coins : {1, 5}) {
                const TableOdds& t = tableOdds(mode, coins);
                benchmark::DoNotOptimize(handVariance(t.probability, t.pays));
            }
        }
    }
}

// The risk of ruin of a bankroll of range(0) bets at the five-coin high table.
void ruin(benchmark::State& state) {
    const TableOdds& t = tableOdds(PlayMode::high, 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ruinOdds(t.probability, t.pays, static_cast<int>(state.range(0))));
    }
}

}  // namespace

BENCHMARK(chartOfOneTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(variances)->Unit(benchmark::kMicrosecond);
BENCHMARK(ruin)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(fourTablesFromScratch)->Unit(benchmark::kMillisecond);
BENCHMARK(highTablesOnThreads)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(tablesOfOneMode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(firstHandOfAMode)->Unit(benchmark::kMillisecond);
BENCHMARK(scoringOfAMode)->Unit(benchmark::kMicrosecond);
BENCHMARK(setSumsOfAMode)->Unit(benchmark::kMicrosecond);
BENCHMARK(oneHand)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
