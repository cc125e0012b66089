#include "cards/evaluate.hpp"

#include <utility>

#include "cards/deck.hpp"

namespace {

// Exchange passes over positions 1..5 until one pass changes nothing. Only a
// strictly smaller key moves down, so equal keys keep their order.
template <typename Key>
void sortHighestFirst(std::array<Card, 5>& cards, Key key) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
            if (key(cards[i]) < key(cards[i + 1])) {
                std::swap(cards[i], cards[i + 1]);
                exchanged = true;
            }
        }
    }
}

}  // namespace

void evaluateHand(GameState& game) {
    auto& cards = game.handCards;
    HandFlags flags;

    sortHighestFirst(cards, [](Card c) { return c; });
    // Highest and lowest number in one suit block means all five are.
    const Card top = cards[0];
    const Card bottom = cards[4];
    flags.flush = top < 13 || (top < 26 && bottom > 12) || (top < 39 && bottom > 25) || bottom > 38;

    // After the number sort, equal ranks stay higher card number first.
    sortHighestFirst(cards, [](Card c) { return rankOf(c); });
    auto& r = game.handRanks;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        r[i] = rankOf(cards[i]);
    }

    // Ace high only in ten-jack-queen-king-ace; nothing wraps past the ace.
    flags.straight = (r[0] == 13 && r[1] == 12 && r[2] == 11 && r[3] == 10 && r[4] == 1) ||
                     (r[0] - r[1] == 1 && r[1] - r[2] == 1 && r[2] - r[3] == 1 && r[3] - r[4] == 1);
    flags.fourOfAKind = r[0] == r[3] || r[1] == r[4];
    flags.fullHouse = (r[0] == r[2] && r[3] == r[4]) || (r[0] == r[1] && r[2] == r[4]);
    flags.threeOfAKind = r[0] == r[2] || r[1] == r[3] || r[2] == r[4];
    flags.twoPair = (r[0] == r[1] && r[2] == r[3]) || (r[0] == r[1] && r[3] == r[4]) ||
                    (r[1] == r[2] && r[3] == r[4]);
    flags.pair = r[0] == r[1] || r[1] == r[2] || r[2] == r[3] || r[3] == r[4];
    game.handFlags = flags;
}

HandCategory classifyHighHand(const GameState& game) {
    const HandFlags& f = game.handFlags;
    const auto& r = game.handRanks;
    if (f.straight && f.flush && r[0] == 13 && r[4] == 1) {
        return 1;  // royal flush
    }
    if (f.straight && f.flush) {
        return 2;
    }
    if (f.fourOfAKind) {
        return 3;
    }
    if (f.fullHouse) {
        return 4;
    }
    if (f.flush) {
        return 5;
    }
    if (f.straight) {
        return 6;
    }
    if (f.threeOfAKind) {
        return 7;
    }
    if (f.twoPair) {
        return 8;
    }
    return 0;  // a single pair pays nothing
}
