#include "coach/optimal_returns.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "strategy/table_odds.hpp"

namespace {

// The values the game shows stand in a table; they must be the odds'.
TEST(OptimalReturns, AreTheTablesOwnReturns) {
    for (PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
        for (int coins = 1; coins <= 5; ++coins) {
            EXPECT_EQ(optimalReturn(mode, coins), tableOdds(mode, coins).optimalReturn)
                << (mode == PlayMode::high ? "high " : "lowball ") << coins;
        }
    }
    EXPECT_THROW(optimalReturn(PlayMode::high, 0), std::invalid_argument);
    EXPECT_THROW(optimalReturn(PlayMode::lowball, 6), std::invalid_argument);
}

}  // namespace
