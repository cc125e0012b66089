/*
 * Spells cards and holds as text, walking positions 1 to 5 against a keep mask whose lowest bit is
 * position 1.
 */
#include "coach/hold_names.hpp"

#include <cstdint>

#include "cards/deck.hpp"
#include "screen/machine/cp437.hpp"

namespace {

// Moves the position's bit to the bottom and masks off the rest: keep 5, binary 101, keeps
// positions 1 and 3.
bool keeps(unsigned keep, int position) {
    return (keep >> (position - 1) & 1U) != 0;
}

}  // namespace

std::string cardName(Card card) {
    static constexpr std::array<std::string_view, 13> ranks = {"A", "2", "3",  "4", "5", "6", "7",
                                                               "8", "9", "10", "J", "Q", "K"};
    // The same glyphs as the card faces: code page 437's 3 to 6.
    return std::string(ranks[static_cast<std::size_t>(rankOf(card) - 1)]) +
           cp437ToUtf8(static_cast<std::uint8_t>(3 + suitOf(card)));
}

std::string keptCards(const std::array<Card, 5>& hand, unsigned keep, std::string_view gap) {
    std::string text;
    for (int position = 1; position <= 5; ++position) {
        if (keeps(keep, position)) {
            // The gap goes before every kept card but the first, so none leads or trails.
            if (!text.empty()) {
                text += gap;
            }
            text += cardName(hand[static_cast<std::size_t>(position - 1)]);
        }
    }
    return text;
}

std::string holdHeading(unsigned keep) {
    // No cards follow this heading, hence no colon.
    if (keep == 0) {
        return "draw five";
    }
    // 31 has all five position bits set.
    if (keep == 31) {
        return "stand pat:";
    }
    std::string text = "keep";
    for (int position = 1; position <= 5; ++position) {
        if (keeps(keep, position)) {
            text += ' ';
            text += static_cast<char>('0' + position);
        }
    }
    return text + ':';
}

// A ten takes three columns, other cards and "--" two: four tens, another card and four spaces
// make 18.
std::string holdSlots(const std::array<Card, 5>& hand, unsigned keep) {
    std::string text;
    for (int position = 1; position <= 5; ++position) {
        if (position > 1) {
            text += ' ';
        }
        text +=
            keeps(keep, position) ? cardName(hand[static_cast<std::size_t>(position - 1)]) : "--";
    }
    return text;
}
