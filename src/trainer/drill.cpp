/*
 * Chooses practice hands from a queue of past mistakes and from random hard deals. The constructor
 * fills the queue through dueDeals, deal takes the first entry that has rested long enough or
 * falls back on hardHand, and answered updates the queue from the hand as played. dealt_ numbers
 * the hands and serves as the clock for the spacing, so answered belongs after its deal and before
 * the next.
 */
#include "trainer/drill.hpp"

#include <algorithm>

#include "strategy/chart.hpp"
#include "strategy/hold_odds.hpp"

namespace {

// Closer than this per coin bet, the best two holds are hard to tell apart.
const Fraction closeHolds(1, 50);
constexpr int hardTries = 4000;

}  // namespace

bool isHardDeal(const std::array<Card, 5>& cards, PlayMode game, int coins) {
    const HandOdds odds = analyseHand(cards, game, coins);
    const Fraction& best = odds[0].ev;
    // Compared by value, not by cards: a chart hold that ties with the best does not make the deal
    // hard.
    if (oddsOfHold(odds, strategyChart(game, coins).play(cards).keep).ev != best) {
        return true;
    }
    // Relies on the holds coming best first. Ties with the best are passed over, and a lead of
    // exactly closeHolds still counts as hard.
    const auto next = std::find_if(odds.begin(), odds.end(),
                                   [&](const HoldOdds& hold) { return hold.ev != best; });
    return next != odds.end() && best - next->ev <= closeHolds;
}

Drill::Drill(const std::vector<HandRecord>& hands, std::uint64_t seed) : random_(seed) {
    for (const DueDeal& deal : dueDeals(hands)) {
        const HandRecord& mistake = hands[deal.lastMistake];
        // The -100 lets the deal come up at once: at dealt_ 1 the gap is already 101.
        due_.push_back({deal.key, mistake.cards, mistake.game, deal.cost, deal.rightSince, -100});
    }
    fromRecord_ = !due_.empty();
}

std::array<Card, 5> Drill::deal(PlayMode game, int coins) {
    ++dealt_;
    if (left_ == 0) {
        left_ = roundHands;
    }
    const PayTable table = payTableOf(game, coins);
    // Hands 3, 6 and 9 are hard ones. A due deal dealt as hand 1 has a gap of 1 at hand 2 and can
    // return at hand 4, where the gap is 3.
    if (dealt_ % hardEvery != 0) {
        for (Due& due : due_) {
            if (due.key.table == table && dealt_ - due.dealtAt > spacing) {
                due.dealtAt = dealt_;
                return renamedSuits(due.cards);
            }
        }
    }
    return hardHand(game, coins);
}

void Drill::answered(const HandRecord& hand) {
    left_ = std::max(0, left_ - 1);
    const DealKey key = dealKey(hand.game, hand.coins, hand.cards);
    const auto found =
        std::find_if(due_.begin(), due_.end(), [&](const Due& due) { return due.key == key; });
    const bool right = hand.judged != Judged::mistake;
    if (found != due_.end() && right) {
        if (++found->right >= rightToRetire) {
            due_.erase(found);
        }
        return;
    }
    if (right) {
        return;
    }
    // A wrong answer starts the entry over, with no right answers and its rest counted from this
    // hand.
    Due due{key, hand.cards, hand.game, hand.cost().scaled(1, hand.coins), 0, dealt_};
    if (found != due_.end()) {
        due_.erase(found);
    }
    // Costliest first; after the ones that cost as much.
    const auto at = std::find_if(due_.begin(), due_.end(),
                                 [&](const Due& other) { return other.cost < due.cost; });
    due_.insert(at, due);
}

std::array<Card, 5> Drill::renamedSuits(const std::array<Card, 5>& cards) {
    std::array<int, 4> names = {0, 1, 2, 3};
    std::shuffle(names.begin(), names.end(), random_);
    std::array<Card, 5> renamed{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The names are a permutation, so cards of one suit stay together and different suits stay
        // apart; each card also keeps its rank and place.
        renamed[i] = names[static_cast<std::size_t>(suitOf(cards[i]))] * 13 + rankOf(cards[i]) - 1;
    }
    return renamed;
}

std::array<Card, 5> Drill::hardHand(PlayMode game, int coins) {
    std::uniform_int_distribution<Card> pick(0, 51);
    std::array<Card, 5> cards{};
    for (int attempt = 0; attempt < hardTries; ++attempt) {
        std::array<bool, 52> used{};
        for (Card& card : cards) {
            do {
                card = pick(random_);
            } while (used[static_cast<std::size_t>(card)]);
            used[static_cast<std::size_t>(card)] = true;
        }
        if (isHardDeal(cards, game, coins)) {
            break;
        }
    }
    // After hardTries failures this is the last hand drawn, hard or not.
    return cards;
}
