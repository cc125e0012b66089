#include "strategy/hold_odds.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "strategy/hold_order.hpp"

namespace {

void checkHand(const std::array<Card, handSize>& hand) {
    std::array<bool, deckSize> seen{};
    for (Card card : hand) {
        if (card < 0 || card >= deckSize) {
            throw std::invalid_argument("not a card: " + std::to_string(card));
        }
        if (seen[static_cast<std::size_t>(card)]) {
            throw std::invalid_argument("card dealt twice: " + std::to_string(card));
        }
        seen[static_cast<std::size_t>(card)] = true;
    }
}

}  // namespace

HandOdds analyseHand(const std::array<Card, handSize>& hand, PlayMode mode, int coins) {
    requireCoinsBet(coins);
    return analyseHand(hand, drawCounts(mode), paysFor(mode, coins));
}

HandOdds analyseHand(const std::array<Card, handSize>& hand, const DrawCounts& counts,
                     const Pays& pays) {
    checkHand(hand);
    const HoldCounts byKeep = holdCountsByPosition(hand, counts);

    struct Entry {
        unsigned keep;
        const CategoryCounts* counts;
        std::int64_t value;
    };
    std::array<Entry, holdCount> entries{};
    for (unsigned keep = 0; keep < holdCount; ++keep) {
        const CategoryCounts& c = byKeep[keep];
        entries[keep] = {keep, &c, scaledValue(c, cardsIn(keep), pays)};
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return playsBefore(*a.counts, a.keep, a.value, *b.counts, b.keep, b.value);
    });

    HandOdds odds{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        odds[i].keep = e.keep;
        odds[i].ev = Fraction(e.value, drawScale);
        const bool tiesAbove = i > 0 && entries[i - 1].value == e.value;
        odds[i].place = tiesAbove ? odds[i - 1].place : static_cast<int>(i) + 1;
    }
    return odds;
}

HoldCounts holdCountsByPosition(const std::array<Card, handSize>& hand, const DrawCounts& counts) {
    // order[i] is the hand position of the i-th card in code order.
    std::array<int, handSize> order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return codeOf(hand[a]) < codeOf(hand[b]); });
    std::array<int, handSize> rising{};
    for (int i = 0; i < handSize; ++i) {
        rising[i] = codeOf(hand[order[i]]);
    }
    HoldCounts byRising{};
    counts.holdCounts(rising, byRising);
    HoldCounts byKeep{};
    for (unsigned sortedMask = 0; sortedMask < holdCount; ++sortedMask) {
        unsigned keep = 0;
        for (int i = 0; i < handSize; ++i) {
            if ((sortedMask >> i) & 1U) {
                keep |= 1U << order[i];
            }
        }
        byKeep[keep] = byRising[sortedMask];
    }
    return byKeep;
}

const HoldOdds& oddsOfHold(const HandOdds& odds, unsigned keep) {
    const auto* found = std::find_if(odds.begin(), odds.end(),
                                     [keep](const HoldOdds& h) { return h.keep == keep; });
    if (found == odds.end()) {
        throw std::invalid_argument("not a keep mask: " + std::to_string(keep));
    }
    return *found;
}

unsigned keepMaskOf(const std::array<bool, handSize>& discardFlags) {
    unsigned keep = 0;
    for (int i = 0; i < handSize; ++i) {
        if (!discardFlags[i]) {
            keep |= 1U << i;
        }
    }
    return keep;
}

const DrawCounts& drawCounts(PlayMode mode) {
    if (mode == PlayMode::high) {
        static const DrawCounts high(highScoring());
        return high;
    }
    static const DrawCounts lowball(lowballScoring());
    return lowball;
}
