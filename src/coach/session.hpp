#pragma once

#include <cstdint>
#include <optional>

#include "strategy/fraction.hpp"

// The coach's own account of the hands played since the game began, kept
// from what it saw at the draw rather than from the machine's purse.
class Session {
  public:
    // One hand played: coins bet, coins its final hand paid, and the
    // expected pay per coin bet of the hold the player chose.
    void record(int coinsBet, std::int64_t coinsWon, const Fraction& heldValue);

    std::int64_t hands() const { return hands_; }
    std::int64_t coinsBet() const { return coinsBet_; }
    std::int64_t coinsWon() const { return coinsWon_; }
    // Coins won per coin bet; none before the first hand.
    std::optional<Fraction> actualReturn() const;
    // What the chosen holds pay per coin bet on average over every draw.
    std::optional<Fraction> expectedReturn() const;

  private:
    std::int64_t hands_ = 0;
    std::int64_t coinsBet_ = 0;
    std::int64_t coinsWon_ = 0;
    Fraction expectedCoins_;  // the holds' expected pays, times the coins bet
};
