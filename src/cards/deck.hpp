#pragma once

#include "game/game_state.hpp"

class TextScreen;

inline int suitOf(Card card) {
    return card / 13;
}
inline int rankOf(Card card) {
    return card % 13 + 1;
}
inline bool isRed(Card card) {
    return card < 26;
}

// The seed of the current hand, minutes x seconds of the time of day (0..3481).
int seedFromClock(TextScreen& screen);
// A random card still in the deck, taken out of it.
Card pickCard(GameState& game, TextScreen& screen);
// A full deck, one more hand counted, the generator reseeded from the clock
// and five cards dealt face down.
void newDeckAndDeal(GameState& game, TextScreen& screen);
// A new card from the same deck for every discarded position.
void drawReplacements(GameState& game, TextScreen& screen);
