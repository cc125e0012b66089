#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game_state.hpp"

// Cards and holds named as the player sees them on the table: ranks as the
// card faces show them (A, 2 .. 10, J, Q, K), suits as their glyphs, hand
// positions 1..5 as the keys that mark them.

// "J♠", "10♥".
std::string cardName(Card card);

// The kept cards in hand order, joined by `gap`. Bit k of `keep` keeps the
// card at position k + 1.
std::string keptCards(const std::array<Card, 5>& hand, unsigned keep, std::string_view gap);

// "keep 1 2 3 4:" before the kept cards, "stand pat:" for all five, "draw
// five" for none.
std::string holdHeading(unsigned keep);

// The hold as the five places of the hand, "--" where a card is thrown
// away: "10♠ J♠ -- Q♠ K♠". Never wider than 19 columns.
std::string holdSlots(const std::array<Card, 5>& hand, unsigned keep);
