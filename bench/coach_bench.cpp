#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "coach/coach.hpp"

namespace {

// A Device that only counts the panels it is given.
struct PanelSink : Device {
    int panels = 0;
    void present(const PageBytes& /*page*/) override {}
    std::string readKey() override { return {}; }
    Instant now() override { return 0; }
    void sleepUntil(Instant /*when*/, SleepReason /*why*/) override {}
    ClockReading timeOfDay() override { return {}; }
    void sound(int /*hz*/, int /*units*/) override {}
    void silence() override {}
    void showCoachPanel(const std::vector<std::string>& /*lines*/) override { ++panels; }
    void restore() override {}
};

// Deals from a fixed seed, so runs compare.
std::vector<std::array<Card, 5>> someDeals(int count) {
    std::mt19937 random(20261220U);
    std::vector<std::array<Card, 5>> deals;
    std::array<Card, 52> deck{};
    for (Card c = 0; c < 52; ++c) {
        deck[static_cast<std::size_t>(c)] = c;
    }
    for (int i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), random);
        std::array<Card, 5> hand{};
        std::copy_n(deck.begin(), 5, hand.begin());
        deals.push_back(hand);
    }
    return deals;
}

// What the coach does in one hand: the 32 holds when the cards are dealt,
// the panel at every wait (the first marks, two discards), the verdict and
// the session after the draw, and the panel once more. The draw tables are
// built before the clock starts, as the coach builds them at start-up.
void coachOneHand(benchmark::State& state) {
    const PlayMode mode = state.range(0) == 0 ? PlayMode::high : PlayMode::lowball;
    const auto deals = someDeals(1024);
    PanelSink device;
    Coach coach(device);
    GameState game;
    game.highPoker = mode == PlayMode::high;
    game.coinsBet = 5;
    std::size_t next = 0;
    for (auto _ : state) {
        game.handCards = deals[next++ % deals.size()];
        game.discardFlags.fill(false);
        coach.holdPhaseBegins(game);
        coach.refresh(game);
        game.discardFlags[0] = true;
        coach.refresh(game);
        game.discardFlags[4] = true;
        coach.refresh(game);
        coach.handDrawn(game);
        coach.refresh(game);
    }
    benchmark::DoNotOptimize(device.panels);
    state.SetLabel(mode == PlayMode::high ? "high poker, 5 coins" : "lowball, 5 coins");
}
BENCHMARK(coachOneHand)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The panel at a wait where nothing changed: what every present costs.
void coachUnchangedRefresh(benchmark::State& state) {
    PanelSink device;
    Coach coach(device);
    GameState game;
    game.handCards = someDeals(1)[0];
    coach.holdPhaseBegins(game);
    coach.refresh(game);
    for (auto _ : state) {
        coach.refresh(game);
    }
    benchmark::DoNotOptimize(device.panels);
}
BENCHMARK(coachUnchangedRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
