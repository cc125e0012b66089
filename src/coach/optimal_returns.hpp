#pragma once

#include "strategy/fraction.hpp"
#include "strategy/pays.hpp"

// The return of each of the machine's tables under the best play, in coins
// paid per coin bet. Working it out takes far too long for a game in
// progress, so the values stand here as they came out of the odds; a test
// keeps them equal to a fresh computation.
Fraction optimalReturn(PlayMode mode, int coins);
