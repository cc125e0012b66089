/*
 * Adds up a session hand by hand and ranks its costliest mistakes. Per-coin values are multiplied
 * by the coins bet as they come in, so dividing a sum by all coins bet weighs a five-coin hand
 * five times a one-coin hand.
 */
#include "coach/session.hpp"

#include <algorithm>

Fraction PlayedHand::givenUp() const {
    return (bestValue - heldValue).scaled(coins);
}

void Session::record(PlayedHand hand, std::int64_t coinsWon) {
    hand.number = ++hands_;
    coinsBet_ += hand.coins;
    coinsWon_ += coinsWon;
    expectedCoins_ += hand.heldValue.scaled(hand.coins);
    bestCoins_ += hand.bestValue.scaled(hand.coins);
    hinted_ += hand.hinted ? 1 : 0;
    if (hand.kind() == HoldKind::chartException) {
        ++exceptions_;
    }
    // A chart exception is counted above but adds nothing to the EV given up.
    if (hand.kind() != HoldKind::mistake) {
        return;
    }
    ++mistakes_;
    const Fraction cost = hand.givenUp();
    givenUp_ += cost;
    // After every mistake that cost as much or more, so earlier ones stay first.
    const auto at = std::find_if(costliest_.begin(), costliest_.end(),
                                 [&](const PlayedHand& kept) { return kept.givenUp() < cost; });
    // With five kept and none cheaper, the index is 5 and the hand is left out; otherwise the list
    // may hold six until its cheapest, the last, is dropped.
    if (static_cast<std::size_t>(at - costliest_.begin()) < reviewed) {
        costliest_.insert(at, hand);
        if (costliest_.size() > reviewed) {
            costliest_.pop_back();
        }
    }
}

std::optional<Fraction> Session::perCoin(const Fraction& coins) const {
    // Before the first bet there is nothing to divide by.
    if (coinsBet_ == 0) {
        return std::nullopt;
    }
    return coins.scaled(1, coinsBet_);
}

std::optional<Fraction> Session::actualReturn() const {
    return perCoin(Fraction(coinsWon_, 1));
}

std::optional<Fraction> Session::expectedReturn() const {
    return perCoin(expectedCoins_);
}

std::optional<Fraction> Session::bestReturn() const {
    return perCoin(bestCoins_);
}
