#include "strategy/hold_odds.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <vector>

#include "strategy/crew.hpp"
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

namespace {

// Each mode's draw tables, built once, on first use or by a crew: read
// without a lock once built.
struct ModeTables {
    std::mutex mutex;
    std::array<std::atomic<const DrawCounts*>, 2> built{};
    std::array<std::optional<DrawCounts>, 2> tables;
};
ModeTables& modeTables() {
    static ModeTables t;
    return t;
}
std::size_t slotOf(PlayMode mode) {
    return mode == PlayMode::high ? 0 : 1;
}
const Scoring& scoringOf(PlayMode mode) {
    return mode == PlayMode::high ? highScoring() : lowballScoring();
}

}  // namespace

const DrawCounts& drawCounts(PlayMode mode) {
    ModeTables& t = modeTables();
    const std::size_t slot = slotOf(mode);
    if (const DrawCounts* built = t.built[slot].load(std::memory_order_acquire)) {
        return *built;
    }
    const std::scoped_lock lock(t.mutex);
    if (t.built[slot].load() == nullptr) {
        t.built[slot].store(&t.tables[slot].emplace(scoringOf(mode)));
    }
    return *t.built[slot].load();
}

void buildDrawCounts(Crew& crew, std::span<const PlayMode> modes,
                     const std::function<void()>& alongside) {
    ModeTables& t = modeTables();
    const auto asked = [&](PlayMode m) { return std::find(modes.begin(), modes.end(), m) != modes.end(); };
    // The scorings first, as every step of the sums reads them.
    buildGameScorings(crew, asked(PlayMode::high) && t.built[0].load() == nullptr,
                      asked(PlayMode::lowball) && t.built[1].load() == nullptr);
    const std::scoped_lock lock(t.mutex);
    std::vector<std::size_t> slots;
    std::vector<DrawCounts*> missing;
    for (const PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
        const std::size_t slot = slotOf(mode);
        if (asked(mode) && t.built[slot].load() == nullptr) {
            slots.push_back(slot);
            missing.push_back(&t.tables[slot].emplace(scoringOf(mode), SetCounts::InSteps{}));
        }
    }
    // Each step's pieces of every mode in one round, the modes' alternating
    // and the largest first; `alongside` before them, in the first.
    bool along = static_cast<bool>(alongside);
    for (int step = 0; step < SetCounts::steps; ++step) {
        const std::size_t first = along ? 1 : 0;
        const std::size_t pieces = missing.size() * SetCounts::piecesOf(step);
        if (pieces + first == 0) {
            continue;
        }
        crew.each(pieces + first, [&](std::size_t job, int) {
            if (job < first) {
                alongside();
                return;
            }
            const std::size_t i = job - first;
            missing[i % missing.size()]->build(step, i / missing.size());
        });
        along = false;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        t.built[slots[i]].store(missing[i]);
    }
}
