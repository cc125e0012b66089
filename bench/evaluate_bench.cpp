/*
 * Times evaluateHand followed by one classifier, high or lowball, over the whole list of five-card
 * hands. Both benchmarks run the same template on one shared list, so their times compare
 * directly.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "cards/evaluate.hpp"
#include "cards/lowball.hpp"

namespace {

// Every five-card hand once, each in a shuffled order as a deal would leave
// it (a fixed seed, so runs compare).
const std::vector<std::array<Card, 5>>& allHands() {
    // Built on the first call and kept; classifyAllHands calls this before its timed loop, so the
    // building is not measured.
    static const std::vector<std::array<Card, 5>> hands = [] {
        std::vector<std::array<Card, 5>> all;
        all.reserve(2'598'960);
        std::mt19937 shuffle(20240501u);
        for (Card a = 0; a < 52; ++a) {
            // Each card starts above the one before, so no set of five repeats: 52 choose 5 is
            // 2,598,960, the room reserved.
            for (Card b = a + 1; b < 52; ++b) {
                for (Card c = b + 1; c < 52; ++c) {
                    for (Card d = c + 1; d < 52; ++d) {
                        for (Card e = d + 1; e < 52; ++e) {
                            std::array<Card, 5> h{a, b, c, d, e};
                            std::shuffle(h.begin(), h.end(), shuffle);
                            all.push_back(h);
                        }
                    }
                }
            }
        }
        return all;
    }();
    return hands;
}

template <HandCategory (*classify)(const HandInPlay&)>
void classifyAllHands(benchmark::State& state) {
    const auto& hands = allHands();
    HandInPlay game;
    for (auto _ : state) {
        long paying = 0;
        for (const auto& h : hands) {
            game.handCards = h;
            evaluateHand(game);
            // Adds 1 for a non-zero category; DoNotOptimize then uses the count, so the compiler
            // cannot drop the work.
            paying += classify(game) != 0;
        }
        benchmark::DoNotOptimize(paying);
    }
    // Ten iterations count as 25,989,600 items, making the reported rate hands per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}

void highPoker(benchmark::State& state) {
    classifyAllHands<classifyHighHand>(state);
}
void lowball(benchmark::State& state) {
    classifyAllHands<classifyLowballHand>(state);
}

}  // namespace

BENCHMARK(highPoker)->Unit(benchmark::kMillisecond);
BENCHMARK(lowball)->Unit(benchmark::kMillisecond);
