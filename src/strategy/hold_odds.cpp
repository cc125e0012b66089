/*
 * Ranks the 32 ways to hold a dealt hand by exact expected pay, and owns the per-mode tables the
 * ranking reads. A hand goes from analyseHand through holdCountsByPosition, which translates
 * between hand positions and the code order of the draw tables, to one sort on a whole-number
 * scale. The tables sit in one static object and are published through atomic pointers once
 * complete, either lazily by the first caller or by a crew in rounds. Both ways take the same
 * lock, and a published table is not replaced.
 */
#include "strategy/hold_odds.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <vector>

#include "cards/lowball.hpp"
#include "strategy/crew.hpp"
#include "strategy/hold_order.hpp"

namespace {

void checkHand(const std::array<Card, handSize>& hand) {
    std::array<bool, deckSize> seen{};
    for (Card card : hand) {
        // The range test comes first because the card then indexes `seen`; a negative card would
        // become a huge index.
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

    // Entries point into byKeep instead of copying the counts, so the sort moves small records;
    // byKeep must stay in place until the sort is done.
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
    // The last tie-break is the keep mask, which differs for each entry, so the order is total and
    // an unstable sort still gives one fixed result.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return playsBefore(*a.counts, a.keep, a.value, *b.counts, b.keep, b.value);
    });

    HandOdds odds{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        odds[i].keep = e.keep;
        // The value counts units of 1 / drawScale. A pat hand that pays 6 has one draw of weight
        // drawScale, so its value is 6 * drawScale and its ev 6/1.
        odds[i].ev = Fraction(e.value, drawScale);
        // Ties are exact because the values are integers. Values 9, 7, 7, 5 get places 1, 2, 2, 4:
        // a tied hold copies the place above, and the next one counts from its index.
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
    // Bit i of sortedMask means the i-th lowest code, and order[i] takes it back to its hand
    // position. Codes 30, 5, 12, 40, 1 give order 4, 1, 2, 0, 3, so sortedMask 3 becomes keep 16 +
    // 2 = 18. As order is a permutation, each keep is written exactly once.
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
    // The holds are sorted by value, so a mask cannot index them. The result refers into the
    // caller's odds and must not outlive them.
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
        // The flags mark discards, so a clear flag sets the bit: discarding positions 0 and 3
        // gives 2 + 4 + 16 = 22.
        if (!discardFlags[i]) {
            keep |= 1U << i;
        }
    }
    return keep;
}

namespace {

// Each mode's scoring and draw tables, built once, on first use or by a
// crew, under one lock; read without it once built.
struct ModeTables {
    std::mutex mutex;
    // Null until that slot's table is complete. Readers must go by these pointers, not by the
    // optionals, which are already engaged while a crew is still filling them.
    std::array<std::atomic<const Scoring*>, 2> scoringBuilt{};
    std::array<std::atomic<const DrawCounts*>, 2> countsBuilt{};
    std::array<std::optional<Scoring>, 2> scorings;
    std::array<std::optional<DrawCounts>, 2> counts;
};
ModeTables& modeTables() {
    static ModeTables t;
    return t;
}
// Slot 0 is high and slot 1 lowball; slotOf and classifierOf must keep to the same numbering.
constexpr std::array<PlayMode, 2> modeOfSlot{PlayMode::high, PlayMode::lowball};
std::size_t slotOf(PlayMode mode) {
    return mode == PlayMode::high ? 0 : 1;
}
Scoring::Classify classifierOf(std::size_t slot) {
    return slot == 0 ? classifyHighHand : classifyLowballHand;
}

// The scoring of a slot, built here if need be; under the lock.
const Scoring& lockedScoring(ModeTables& t, std::size_t slot) {
    if (t.scoringBuilt[slot].load() == nullptr) {
        // The pointer is stored only after emplace has returned, so a reader without the lock sees
        // a finished scoring or null.
        t.scoringBuilt[slot].store(&t.scorings[slot].emplace(classifierOf(slot)));
    }
    return *t.scoringBuilt[slot].load();
}

const Scoring& gameScoring(std::size_t slot) {
    ModeTables& t = modeTables();
    if (const Scoring* built = t.scoringBuilt[slot].load(std::memory_order_acquire)) {
        return *built;
    }
    const std::scoped_lock lock(t.mutex);
    return lockedScoring(t, slot);
}

}  // namespace

const Scoring& highScoring() {
    return gameScoring(0);
}

const Scoring& lowballScoring() {
    return gameScoring(1);
}

const DrawCounts& drawCounts(PlayMode mode) {
    ModeTables& t = modeTables();
    const std::size_t slot = slotOf(mode);
    if (const DrawCounts* built = t.countsBuilt[slot].load(std::memory_order_acquire)) {
        return *built;
    }
    const std::scoped_lock lock(t.mutex);
    // Tested again under the lock, as another thread may have built the table during the wait. The
    // scoring comes from lockedScoring because gameScoring would lock the same mutex a second
    // time.
    if (t.countsBuilt[slot].load() == nullptr) {
        t.countsBuilt[slot].store(&t.counts[slot].emplace(lockedScoring(t, slot)));
    }
    return *t.countsBuilt[slot].load();
}

void buildDrawCounts(Crew& crew, std::span<const PlayMode> modes,
                     const std::function<void()>& alongside) {
    ModeTables& t = modeTables();
    // Held through all the rounds, so `alongside` must not ask drawCounts for a mode being built
    // here: it would wait for a lock that is released only after it returns.
    const std::scoped_lock lock(t.mutex);
    std::vector<Scoring*> scorings;   // to fill
    std::vector<DrawCounts*> counts;  // to build
    std::vector<std::size_t> slots;   // of counts
    for (std::size_t slot = 0; slot < 2; ++slot) {
        if (std::find(modes.begin(), modes.end(), modeOfSlot[slot]) == modes.end() ||
            t.countsBuilt[slot].load() != nullptr) {
            continue;
        }
        const Scoring* scoring = t.scoringBuilt[slot].load();
        if (scoring == nullptr) {
            scorings.push_back(&t.scorings[slot].emplace(classifierOf(slot), Scoring::InPieces{}));
            scoring = scorings.back();
        }
        // The scoring passed here may still be unfilled; it is filled in the first round and read
        // from the second on.
        counts.push_back(&t.counts[slot].emplace(*scoring, SetCounts::InSteps{}));
        slots.push_back(slot);
    }
    // Each round's pieces of the modes taken in turn, the largest first:
    // the scorings, both modes' from one evaluation of each hand, with the
    // first step of the sums, which reads none of them; then the other
    // steps, with `alongside` first in the second round, once the scorings
    // stand.
    const std::size_t firstStep = SetCounts::piecesOf(0) * counts.size();
    // With nothing to build, the rounds have no jobs except `alongside`, so the jobs below never
    // divide by a zero counts.size().
    const auto round = [&](std::size_t jobs, const std::function<void(std::size_t, int)>& job) {
        if (jobs > 0) {
            crew.each(jobs, job);
        }
    };
    round(firstStep + (scorings.empty() ? 0 : Scoring::pieces), [&](std::size_t job, int) {
        if (job < firstStep) {
            // With two modes, jobs 0, 1, 2, 3 are piece 0 of the first, piece 0 of the second,
            // then piece 1 of each.
            counts[job % counts.size()]->build(0, job / counts.size());
        } else {
            Scoring::fill(scorings, job - firstStep);
        }
    });
    // Published between the rounds because `alongside` reads the scorings through the pointers; a
    // null one would send it to the lock held here.
    for (std::size_t slot = 0; slot < 2; ++slot) {
        if (t.scorings[slot] && t.scoringBuilt[slot].load() == nullptr) {
            t.scoringBuilt[slot].store(&*t.scorings[slot]);
        }
    }
    for (int step = 1; step < SetCounts::steps; ++step) {
        const std::size_t along = step == 1 && alongside ? 1 : 0;
        round(along + SetCounts::piecesOf(step) * counts.size(), [&](std::size_t job, int) {
            if (job < along) {
                alongside();
            } else {
                job -= along;
                counts[job % counts.size()]->build(step, job / counts.size());
            }
        });
    }
    // Stored only after the last step, so drawCounts cannot hand out a half-summed table.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        t.countsBuilt[slots[i]].store(counts[i]);
    }
}
