#pragma once

#include <array>
#include <cstdint>

#include "cards/card.hpp"

// The seven properties of an evaluated hand.
struct HandFlags {
    bool flush = false;
    bool straight = false;
    bool fourOfAKind = false;
    bool fullHouse = false;
    bool threeOfAKind = false;
    bool twoPair = false;
    bool pair = false;
};

// The part of the game's record the cards work on: the deck of this hand,
// its five cards and marks, and what their evaluation found. The game's
// state holds it as its base, so the game reads these fields as its own and
// the odds can evaluate a hand without the rest of the game. Positions in
// the hand are 1..5 on screen and index 0..4 in the arrays.
struct HandInPlay {
    std::int64_t handsDealt = 0;  // every deal counts one
    std::array<Card, 5> handCards{};
    std::array<bool, 52> deckAvailable{};
    std::array<bool, 5> discardFlags{};
    bool initialDeal = true;
    std::array<int, 5> handRanks{};
    HandFlags handFlags;
};
