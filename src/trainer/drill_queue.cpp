/*
 * Groups recorded hands into deals and picks those still to be practised. dealKey gives hands that
 * differ just in suit names or card order the same key. dueDeals walks the record under those
 * keys, oldest hand first, since its count of right answers depends on that order, and then sorts
 * what is still due.
 */
#include "trainer/drill_queue.hpp"

#include <algorithm>
#include <map>

PayTable payTableOf(PlayMode game, int coins) {
    if (game == PlayMode::lowball) {
        return PayTable::lowball;
    }
    return coins == 5 ? PayTable::highFive : PayTable::highOneToFour;
}

DealKey dealKey(PlayMode game, int coins, const std::array<Card, 5>& cards) {
    DealKey key{payTableOf(game, coins), {}};
    std::array<int, 4> names = {0, 1, 2, 3};
    bool first = true;
    // Goes through all 24 suit renamings, because names starts in ascending order. The flag is
    // needed since the empty key's zeros would compare below a real hand. Five cards of one suit
    // end up in 0..12, whichever suit it was.
    do {
        std::array<Card, 5> renamed{};
        for (std::size_t i = 0; i < cards.size(); ++i) {
            renamed[i] =
                names[static_cast<std::size_t>(suitOf(cards[i]))] * 13 + rankOf(cards[i]) - 1;
        }
        std::sort(renamed.begin(), renamed.end());
        if (first || renamed < key.cards) {
            key.cards = renamed;
            first = false;
        }
    } while (std::next_permutation(names.begin(), names.end()));
    return key;
}

std::vector<DueDeal> dueDeals(const std::vector<HandRecord>& hands) {
    std::map<DealKey, DueDeal> deals;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const HandRecord& hand = hands[i];
        const DealKey key = dealKey(hand.game, hand.coins, hand.cards);
        auto found = deals.find(key);
        if (found == deals.end()) {
            if (hand.judged != Judged::mistake) {
                continue;  // only a mistake puts a deal in the drill
            }
            found = deals.emplace(key, DueDeal{key, i, {}, 0, {}}).first;
        }
        DueDeal& deal = found->second;
        deal.all.push_back(i);
        if (hand.judged == Judged::mistake) {
            deal.lastMistake = i;
            deal.cost = hand.cost().scaled(1, hand.coins);
            deal.rightSince = 0;
        } else {
            // Wrong, right, wrong, right leaves 1 and the deal still due; one more right makes 2
            // and drops it, until a new mistake sets 0 again.
            ++deal.rightSince;
        }
    }
    std::vector<DueDeal> due;
    for (auto& [key, deal] : deals) {
        if (deal.rightSince < rightToRetire) {
            due.push_back(std::move(deal));
        }
    }
    std::sort(due.begin(), due.end(), [](const DueDeal& a, const DueDeal& b) {
        return a.cost != b.cost ? a.cost > b.cost : a.lastMistake > b.lastMistake;
    });
    return due;
}
