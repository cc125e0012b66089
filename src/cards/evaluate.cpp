#include "cards/evaluate.hpp"

#include "cards/deck.hpp"

namespace {

// Exchange passes over positions 1..5, exchanging neighbours when the first
// has the smaller key. Only a strictly smaller key moves down, so equal keys
// keep their order. Four passes always finish five values, so they run in
// full without the "until nothing moved" test: the order comes out the same,
// and the unrolled exchanges become conditional moves instead of branches
// that shuffled hands would keep mispredicting.
template <typename Key>
void sortHighestFirst(std::array<int, 5>& values, Key key) {
#pragma GCC unroll 4
    for (int pass = 0; pass < 4; ++pass) {
#pragma GCC unroll 4
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            const int first = values[i];
            const int second = values[i + 1];
            const bool exchange = key(first) < key(second);
            values[i] = exchange ? second : first;
            values[i + 1] = exchange ? first : second;
        }
    }
}

// The rank sort carries each card with its rank worked out once: rank in the
// high bits, card number in the low six.
constexpr int cardBits = 6;
constexpr int cardMask = (1 << cardBits) - 1;

}  // namespace

void evaluateHand(HandInPlay& game) {
    std::array<int, 5> cards = game.handCards;
    HandFlags flags;

    sortHighestFirst(cards, [](int c) { return c; });
    // Highest and lowest number in one suit block means all five are.
    const Card top = cards[0];
    const Card bottom = cards[4];
    flags.flush = top < 13 || (top < 26 && bottom > 12) || (top < 39 && bottom > 25) || bottom > 38;

    // After the number sort, equal ranks stay higher card number first.
    for (int& c : cards) {
        c |= rankOf(c) << cardBits;
    }
    sortHighestFirst(cards, [](int packed) { return packed >> cardBits; });
    auto& r = game.handRanks;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        game.handCards[i] = cards[i] & cardMask;
        r[i] = cards[i] >> cardBits;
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

HandCategory classifyHighHand(const HandInPlay& game) {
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
