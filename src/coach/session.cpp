#include "coach/session.hpp"

#include "coach/exact_sums.hpp"

void Session::record(int coinsBet, std::int64_t coinsWon, const Fraction& heldValue) {
    ++hands_;
    coinsBet_ += coinsBet;
    coinsWon_ += coinsWon;
    expectedCoins_ = sum(expectedCoins_, scaled(heldValue, coinsBet));
}

std::optional<Fraction> Session::actualReturn() const {
    if (coinsBet_ == 0) {
        return std::nullopt;
    }
    return Fraction(coinsWon_, coinsBet_);
}

std::optional<Fraction> Session::expectedReturn() const {
    if (coinsBet_ == 0) {
        return std::nullopt;
    }
    return scaled(expectedCoins_, 1, coinsBet_);
}
