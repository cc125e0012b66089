#include "cards/deck.hpp"

#include <algorithm>

namespace {

// The two-digit number at a 0-based offset of the clock text; a short or
// garbled reading counts as 0 rather than reading past the text.
int twoDigits(std::string_view text, std::size_t at) {
    if (text.size() < at + 2) {
        return 0;
    }
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

int seedFromClock(std::string_view timeOfDay) {
    // "hh:mm:ss": minutes at characters 4-5, seconds at 7-8.
    return twoDigits(timeOfDay, 3) * twoDigits(timeOfDay, 6);
}

Card pickCard(HandInPlay& game, RandomSource& random) {
    for (;;) {
        // The clamp only guards the index; a fraction below 1 always lands in 0..51.
        const Card candidate = std::clamp(static_cast<Card>(random.nextFraction() * 52.0), 0, 51);
        if (game.deckAvailable[candidate]) {
            game.deckAvailable[candidate] = false;
            return candidate;
        }
    }
}

void newDeckAndDeal(HandInPlay& game, RandomSource& random, std::string_view timeOfDay) {
    game.deckAvailable.fill(true);
    ++game.handsDealt;
    game.initialDeal = true;
    random.reseed(static_cast<std::int16_t>(seedFromClock(timeOfDay)));
    for (Card& card : game.handCards) {
        card = pickCard(game, random);
    }
    // All five are still to be shown by the reveal.
    game.discardFlags.fill(true);
}

void replaceDealtCards(HandInPlay& game, const std::array<Card, 5>& cards) {
    for (const Card card : game.handCards) {
        game.deckAvailable[static_cast<std::size_t>(card)] = true;
    }
    for (const Card card : cards) {
        game.deckAvailable[static_cast<std::size_t>(card)] = false;
    }
    game.handCards = cards;
}

void drawReplacements(HandInPlay& game, RandomSource& random) {
    for (std::size_t position = 0; position < game.handCards.size(); ++position) {
        if (game.discardFlags[position]) {
            game.handCards[position] = pickCard(game, random);
        }
    }
}
