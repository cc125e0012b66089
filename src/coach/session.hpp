#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "coach/verdict.hpp"
#include "game/game_state.hpp"
#include "strategy/fraction.hpp"
#include "strategy/pays.hpp"

// One hand as the coach saw it at the draw.
struct PlayedHand {
    std::int64_t number = 0;  // 1 for the session's first hand
    PlayMode mode = PlayMode::high;
    int coins = 1;
    std::array<Card, handSize> cards{};  // as dealt
    unsigned held = 0;                   // the player's keep mask
    unsigned best = 0;                   // the best hold's
    unsigned chart = 0;                  // the chart's hold on this deal
    std::size_t chartLine = 0;           // and its line (0 the first)
    Fraction heldValue;                  // per coin bet
    Fraction bestValue;
    Fraction chartValue;
    bool hinted = false;  // the quiz's hint was asked for
    // EV given up, in coins: the best value's lead over the held one times
    // the coins bet.
    Fraction givenUp() const;
    HoldKind kind() const { return holdKind(heldValue, bestValue, chartValue); }
};

// The coach's own account of the hands played since it began, kept from
// what it saw at the draw rather than from the machine's purse.
class Session {
  public:
    // Kept for the review: no more than this many mistakes, costliest first.
    static constexpr std::size_t reviewed = 5;

    // One hand played: how it stood at the draw and what its final hand paid
    // in coins. Its number is filled in here.
    void record(PlayedHand hand, std::int64_t coinsWon);

    std::int64_t hands() const { return hands_; }
    std::int64_t coinsBet() const { return coinsBet_; }
    std::int64_t coinsWon() const { return coinsWon_; }
    // Holds worth less than the best hold of their deal, but for the
    // chart's own holds, which are the chart's exceptions instead.
    std::int64_t mistakes() const { return mistakes_; }
    std::int64_t chartExceptions() const { return exceptions_; }
    // Hands on which the quiz's hint was asked for.
    std::int64_t hinted() const { return hinted_; }
    // The EV the mistakes gave up, in coins.
    const Fraction& givenUp() const { return givenUp_; }
    // Per coin bet, none before the first hand: coins won, what the chosen
    // holds pay on average over every draw, and what the best holds of the
    // same deals would have.
    std::optional<Fraction> actualReturn() const;
    std::optional<Fraction> expectedReturn() const;
    std::optional<Fraction> bestReturn() const;
    // The costliest mistakes, most coins given up first; of equal ones the
    // earlier.
    const std::vector<PlayedHand>& costliest() const { return costliest_; }

  private:
    std::optional<Fraction> perCoin(const Fraction& coins) const;

    std::int64_t hands_ = 0;
    std::int64_t coinsBet_ = 0;
    std::int64_t coinsWon_ = 0;
    std::int64_t mistakes_ = 0;
    std::int64_t exceptions_ = 0;
    std::int64_t hinted_ = 0;
    Fraction givenUp_;
    Fraction expectedCoins_;  // the holds' expected pays, times the coins bet
    Fraction bestCoins_;      // the best holds' the same way
    std::vector<PlayedHand> costliest_;
};
