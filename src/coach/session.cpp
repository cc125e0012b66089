#include "coach/session.hpp"

void Session::record(int coinsBet, std::int64_t coinsWon, const Fraction& heldValue) {
    ++hands_;
    coinsBet_ += coinsBet;
    coinsWon_ += coinsWon;
    expectedCoins_ += heldValue.scaled(coinsBet);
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
    return expectedCoins_.scaled(1, coinsBet_);
}
