#include "strategy/scoring.hpp"

#include <algorithm>

namespace {

HandInPlay evaluated(const std::array<int, handSize>& codes) {
    HandInPlay game;
    for (int i = 0; i < handSize; ++i) {
        game.handCards[i] = cardOfCode(codes[i]);
    }
    evaluateHand(game);
    return game;
}

}  // namespace

Scoring::Scoring(Classify classify) : Scoring(classify, InPieces{}) {
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        fill(piece);
    }
}

void Scoring::fill(std::size_t piece) {
    Scoring* const self = this;
    fill({&self, 1}, piece);
}

void Scoring::fill(std::span<Scoring* const> scorings, std::size_t piece) {
    // Every multiset of five ranks r0 <= ... <= r4 that starts with the
    // piece's two, four of a kind at most.
    const std::array<int, 2> low = rankPair(piece, false);
    std::array<int, handSize> r{low[0], low[1]};
    for (r[2] = r[1]; r[2] < rankCount; ++r[2]) {
        for (r[3] = r[2]; r[3] < rankCount; ++r[3]) {
            for (r[4] = std::max(r[3], r[0] + 1); r[4] < rankCount; ++r[4]) {
                score(scorings, r);
            }
        }
    }
}

void Scoring::score(std::span<Scoring* const> scorings, const std::array<int, handSize>& rising) {
    // Each card of a rank takes the next suit from hearts, and five
    // different ranks move their first card to diamonds, so the cards differ
    // and never make a flush.
    std::array<int, handSize> codes{};
    int suit = 0;
    for (int i = 0; i < handSize; ++i) {
        suit = i > 0 && rising[i] == rising[i - 1] ? suit + 1 : 0;
        codes[i] = rising[i] * 4 + suit;
    }
    const bool fiveRanks = std::adjacent_find(rising.begin(), rising.end()) == rising.end();
    if (fiveRanks) {
        codes[0] += 1;
    }
    const int index = rankPatternIndex(rising);
    const HandInPlay mixed = evaluated(codes);
    for (Scoring* s : scorings) {
        s->mixed_[index] = static_cast<std::uint8_t>(s->classify_(mixed));
    }
    if (fiveRanks) {
        for (int i = 0; i < handSize; ++i) {
            codes[i] = rising[i] * 4;  // all hearts
        }
        const HandInPlay flush = evaluated(codes);
        for (Scoring* s : scorings) {
            s->flush_[index] = static_cast<std::uint8_t>(s->classify_(flush));
        }
    }
}

HandCategory Scoring::category(const std::array<Card, handSize>& cards) const {
    std::array<int, handSize> codes{};
    std::transform(cards.begin(), cards.end(), codes.begin(), codeOf);
    std::sort(codes.begin(), codes.end());
    return categoryOfCodes(codes);
}
