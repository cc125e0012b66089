#pragma once

// A card is a number 0..51: suit = number / 13 (hearts, diamonds, clubs,
// spades), rank = number % 13 + 1 (ace 1 .. king 13).
using Card = int;

inline int suitOf(Card card) {
    return card / 13;
}
inline int rankOf(Card card) {
    return card % 13 + 1;
}
inline bool isRed(Card card) {
    return card < 26;
}
