#pragma once

#include <string_view>

#include "cards/random_source.hpp"
#include "game/game_state.hpp"

inline int suitOf(Card card) {
    return card / 13;
}
inline int rankOf(Card card) {
    return card % 13 + 1;
}
inline bool isRed(Card card) {
    return card < 26;
}

// The seed of the current hand from the time of day "hh:mm:ss": minutes x
// seconds (0..3481).
int seedFromClock(std::string_view timeOfDay);
// A random card still in the deck, taken out of it.
Card pickCard(GameState& game, RandomSource& random);
// A full deck, one more hand counted, the generator reseeded from the time
// of day and five cards dealt face down.
void newDeckAndDeal(GameState& game, RandomSource& random, std::string_view timeOfDay);
// A new card from the same deck for every discarded position.
void drawReplacements(GameState& game, RandomSource& random);
