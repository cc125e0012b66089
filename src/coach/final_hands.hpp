#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game_state.hpp"
#include "strategy/draw_counts.hpp"
#include "strategy/fraction.hpp"
#include "strategy/pays.hpp"

// How the draws of every hold of a hand end, category by category, by keep
// mask in hand positions (bit k keeps position k + 1).
using FinalHands = std::array<CategoryCounts, holdCount>;
FinalHands finalHands(const std::array<Card, handSize>& cards, PlayMode mode);

struct FinalChance {
    HandCategory category = 0;
    Fraction chance;  // of the hold's draws, 0..1
};

// The hold's likeliest paying hands, at most `count`, likeliest first; of
// equal chances the better hand first. None when nothing can pay.
std::vector<FinalChance> likeliestWins(const FinalHands& finals, unsigned keep, int count);

// A paying hand's name as the pay table shows it: "THREE OF A KIND",
// "6-4321 ANY SUITS".
std::string shortHandName(PlayMode mode, HandCategory category);
