/*
 * Finds the exact odds of the game's pay tables by a pass over every deal and keeps them while the
 * program runs. workOutTables turns the tables not yet solved into lanes, everyDealSums adds up
 * the lanes side by side, and the sums become stored answers. tableOdds goes the same way with one
 * table, then reads its slot. One mutex guards the slots and stays locked during the whole pass,
 * so a second caller waits and then finds the work done.
 */
#include "strategy/table_odds.hpp"

#include <mutex>
#include <optional>

#include "strategy/every_deal.hpp"
#include "strategy/hold_odds.hpp"

namespace tableOddsDetail {

// Each part has its own whole-number sums, added together after the pass, so the split of the
// deals does not change the result. A part has room for maxLanes lanes, and the caller must not
// pass more.
std::vector<Sums> everyDealSums(Crew& crew, std::span<const PayLane> lanes, bool probabilities) {
    const SetPays pays(lanes);
    const int laneCount = static_cast<int>(lanes.size());
    using Part = std::array<Sums, maxLanes>;
    const std::vector<Part> parts =
        overEveryDeal<Part>(crew, [&](Part& part, const DealClass& deal) {
            DealSets sets;
            numberDeal(deal.rising, sets);
            std::array<Lanes, holdCount> paid;
            pays.holdPays(sets, paid);
            const MostBySize most = mostBySize(paid);
            // Lanes of one scoring often play the same hold: its counts once.
            const SetCounts* countedSets = nullptr;
            unsigned countedKeep = holdCount;
            std::array<std::int32_t, maxPaying + 1> counts{};
            for (int l = 0; l < laneCount; ++l) {
                Sums& sums = part[static_cast<std::size_t>(l)];
                const std::int64_t best = bestValue(most, l);
                sums.paid += best * deal.deals;
                if (!probabilities) {
                    continue;
                }
                const SetCounts& laneSets = *lanes[static_cast<std::size_t>(l)].counts;
                const unsigned keep = playedHold(laneSets, sets, paid, most, l, best);
                if (&laneSets != countedSets || keep != countedKeep) {
                    laneSets.holdCounts(sets, keep, counts);
                    countedSets = &laneSets;
                    countedKeep = keep;
                }
                // A hold of four cards has 47 draws and a hold of five has one, so raw counts of
                // different holds cannot be added; the weight brings them to the common scale that
                // answer divides out.
                const std::int64_t weight = drawWeight(cardsIn(keep)) * deal.deals;
                for (int c = 0; c <= laneSets.paying(); ++c) {
                    sums.categories[static_cast<std::size_t>(c)] +=
                        counts[static_cast<std::size_t>(c)] * weight;
                }
            }
        });
    std::vector<Sums> total(lanes.size());
    for (const Part& part : parts) {
        for (std::size_t l = 0; l < lanes.size(); ++l) {
            total[l].paid += part[l].paid;
            for (std::size_t c = 0; c < total[l].categories.size(); ++c) {
                total[l].categories[c] += part[l].categories[c];
            }
        }
    }
    return total;
}

}  // namespace tableOddsDetail

namespace {

// High poker pays more for a royal on five coins; lowball pays the same per
// coin on every bet, so one table answers all its coins.
int slotOf(PlayMode mode, int coins) {
    requireCoinsBet(coins);
    return mode == PlayMode::lowball ? 2 : coins == 5 ? 1 : 0;
}

// A slot is filled once, under the mutex, and not changed afterwards, which is why tableOdds may
// return a reference that outlives its lock.
struct Solved {
    std::mutex mutex;
    std::array<std::optional<TableOdds>, 3> tables;
};
Solved& solved() {
    static Solved s;
    return s;
}

}  // namespace

void workOutTables(std::span<const GameTable> tables) {
    Solved& s = solved();
    const std::scoped_lock lock(s.mutex);
    std::vector<int> slots;
    std::vector<GameTable> asked;
    for (const GameTable& t : tables) {
        const int slot = slotOf(t.mode, t.coins);
        // High poker on 1 and on 3 coins both give slot 0, so the second adds no lane. slots and
        // asked grow together: index i means the same table in both, and later in pays and sums.
        if (!s.tables[static_cast<std::size_t>(slot)] &&
            std::find(slots.begin(), slots.end(), slot) == slots.end()) {
            slots.push_back(slot);
            asked.push_back(t);
        }
    }
    if (asked.empty()) {
        return;
    }
    // The crew first builds the modes' sums in pieces, then makes the pass.
    Crew crew;
    std::vector<PlayMode> modes;
    for (const GameTable& t : asked) {
        if (std::find(modes.begin(), modes.end(), t.mode) == modes.end()) {
            modes.push_back(t.mode);
        }
    }
    prepareDeals(crew, modes);
    std::vector<Pays> pays;
    std::vector<PayLane> lanes;
    // Reserved so that no push_back moves the earlier pays while lanes are built from them.
    pays.reserve(asked.size());
    for (const GameTable& t : asked) {
        pays.push_back(paysFor(t.mode, t.coins));
        lanes.push_back({&drawCounts(t.mode).sets(), pays.back()});
    }
    const auto sums = tableOddsDetail::everyDealSums(crew, lanes, true);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        s.tables[static_cast<std::size_t>(slots[i])] =
            tableOddsDetail::answer<Scoring::maxCategory>(pays[i], sums[i]);
    }
}

const TableOdds& tableOdds(PlayMode mode, int coins) {
    const auto slot = static_cast<std::size_t>(slotOf(mode, coins));
    const GameTable one{mode, coins};
    // Takes and releases the mutex itself; locking before this call would lock a std::mutex twice
    // on one thread.
    workOutTables({&one, 1});
    Solved& s = solved();
    const std::scoped_lock lock(s.mutex);
    return *s.tables[slot];
}
