#pragma once

#include <string_view>

#include "cards/card.hpp"
#include "cards/hand_in_play.hpp"
#include "cards/random_source.hpp"

// The seed of the current hand from the time of day "hh:mm:ss": minutes x
// seconds (0..3481).
int seedFromClock(std::string_view timeOfDay);
// A random card still in the deck, taken out of it.
Card pickCard(HandInPlay& game, RandomSource& random);
// A full deck, one more hand counted, the generator reseeded from the time
// of day and five cards dealt face down.
void newDeckAndDeal(HandInPlay& game, RandomSource& random, std::string_view timeOfDay);
// Other cards in the hand in place of the five dealt (still face down): the
// dealt ones go back into the deck and these come out of it, so the draw
// takes from the deck as if they had been dealt.
void replaceDealtCards(HandInPlay& game, const std::array<Card, 5>& cards);
// A new card from the same deck for every discarded position.
void drawReplacements(HandInPlay& game, RandomSource& random);
