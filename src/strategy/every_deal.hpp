#pragma once

// One pass over every deal, split over the cores: the suit classes
// (deal_classes.hpp) are handed out in chunks to a crew's threads, each adding
// into sums of its own, and the sums are added up at the end. Every sum is
// a whole number, so the answer is the same for any number of threads.
//
// And the choices a pass makes on each deal, from what every hold's draws
// pay (SetPays::holdPays): the best value in a lane, and the hold that
// plays it, equal holds ordered as hold_order.hpp orders them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "strategy/crew.hpp"
#include "strategy/deal_classes.hpp"
#include "strategy/hold_order.hpp"
#include "strategy/pays.hpp"
#include "strategy/set_sums.hpp"

// work(sum, deal) for every class, over the crew: the sums of each of its
// workers, to be added up.
template <class Sum, class Work>
std::vector<Sum> overEveryDeal(Crew& crew, const Work& work) {
    // A cache line or more each, so that no two workers write to one.
    struct alignas(64) Own {
        Sum sum{};
    };
    std::vector<Own> own(static_cast<std::size_t>(crew.size()));
    // The classes walked in their parts, no list built first. The parts are
    // many and uneven (up to 1,469 classes, the largest last in the walk's
    // order), so they are handed out one at a time from the last: the long
    // ones first, the short ones filling in at the end.
    crew.each(dealClassParts, [&](std::size_t job, int worker) {
        Sum& sum = own[static_cast<std::size_t>(worker)].sum;
        eachDealClassOf(dealClassParts - 1 - job, [&](const DealClass& deal) { work(sum, deal); });
    });
    std::vector<Sum> sums;
    sums.reserve(own.size());
    for (Own& o : own) {
        sums.push_back(std::move(o.sum));
    }
    return sums;
}

// The draw tables of these modes (hold_odds.hpp), built in pieces over the
// crew before a pass, with `alongside` done among them.
void prepareDeals(Crew& crew, std::span<const PlayMode> modes,
                  const std::function<void()>& alongside = {});

namespace everyDealDetail {

// Keep masks by size, and where each size starts among them.
inline constexpr std::array<unsigned, holdCount> bySize = [] {
    std::array<unsigned, holdCount> order{};
    std::size_t n = 0;
    for (int k = 0; k <= handSize; ++k) {
        for (unsigned mask = 0; mask < holdCount; ++mask) {
            if (cardsIn(mask) == k) {
                order[n++] = mask;
            }
        }
    }
    return order;
}();
inline constexpr std::array<int, handSize + 2> sizeStart{0, 1, 6, 16, 26, 31, 32};

}  // namespace everyDealDetail

// Of the holds of each size, the most their draws pay, in every lane at
// once: holds of one size are valued on one scale.
using MostBySize = std::array<Lanes, holdSizes>;
inline MostBySize mostBySize(const std::array<Lanes, holdCount>& paid) {
    using everyDealDetail::bySize;
    using everyDealDetail::sizeStart;
    MostBySize most{};
    for (std::size_t k = 0; k <= handSize; ++k) {
        Lanes m = paid[bySize[static_cast<std::size_t>(sizeStart[k])]];
        for (int i = sizeStart[k] + 1; i < sizeStart[k + 1]; ++i) {
            const Lanes v = paid[bySize[static_cast<std::size_t>(i)]];
            m = v > m ? v : m;
        }
        most[k] = m;
    }
    return most;
}

// The best value of a lane, in 1 / drawScale coins per coin bet.
inline std::int64_t bestValue(const MostBySize& most, int lane) {
    std::int64_t best = 0;
    for (int k = 0; k <= handSize; ++k) {
        best =
            std::max(best, std::int64_t{most[static_cast<std::size_t>(k)][lane]} * drawWeight(k));
    }
    return best;
}

// The hold played in a lane. Where several holds are worth the best, their
// final hands decide (playsBefore); only then are they counted.
inline unsigned playedHold(const SetCounts& sets, const DealSets& deal,
                           const std::array<Lanes, holdCount>& paid, const MostBySize& most,
                           int lane, std::int64_t best) {
    using everyDealDetail::bySize;
    using everyDealDetail::sizeStart;
    unsigned keep = holdCount;
    int equal = 0;
    for (int k = 0; k <= handSize; ++k) {
        const std::int32_t top = most[static_cast<std::size_t>(k)][lane];
        if (std::int64_t{top} * drawWeight(k) != best) {
            continue;
        }
        for (int i = sizeStart[k]; i < sizeStart[k + 1]; ++i) {
            const unsigned mask = bySize[static_cast<std::size_t>(i)];
            if (paid[mask][lane] == top) {
                ++equal;
                keep = std::min(keep, mask);
            }
        }
    }
    if (equal > 1) {
        std::array<std::int32_t, maxPaying + 1> counts{};
        std::array<std::int32_t, maxPaying + 1> other{};
        sets.holdCounts(deal, keep, counts);
        for (unsigned mask = keep + 1; mask < holdCount; ++mask) {
            if (std::int64_t{paid[mask][lane]} * drawWeight(cardsIn(mask)) == best) {
                sets.holdCounts(deal, mask, other);
                if (playsBefore(other, mask, best, counts, keep, best)) {
                    keep = mask;
                    counts = other;
                }
            }
        }
    }
    return keep;
}
