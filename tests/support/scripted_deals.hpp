#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "cards/random_source.hpp"
#include "game/game_state.hpp"
#include "game/machine_random.hpp"
#include "screen/machine/text_screen.hpp"

// A deal's random source for tests: scripted fractions first, then the
// machine's own generator (as the game would use it), which also takes every
// reseed, so that a scenario deals exactly the cards it needs and the rest
// of the run is dealt as the game deals it.
class ScriptedDeals final : public RandomSource {
  public:
    explicit ScriptedDeals(TextScreen& screen) : machine_(screen) {}

    void pushFraction(double fraction) { fractions_.push_back(fraction); }
    // Fractions that make pickCard take exactly these cards.
    void dealCards(std::initializer_list<Card> cards) { dealCards(std::vector<Card>(cards)); }
    void dealCards(const std::vector<Card>& cards) {
        for (Card c : cards) {
            pushFraction(fractionFor(c));
        }
    }
    static double fractionFor(Card card) { return (card + 0.5) / 52.0; }
    std::size_t fractionsLeft() const { return fractions_.size(); }

    double nextFraction() override {
        if (fractions_.empty()) {
            return machine_.nextFraction();
        }
        const double f = fractions_.front();
        fractions_.pop_front();
        return f;
    }
    void reseed(std::int16_t seed) override { machine_.reseed(seed); }

  private:
    MachineRandom machine_;
    std::deque<double> fractions_;
};
