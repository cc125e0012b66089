#pragma once

// One pass over every deal, split over the cores: the suit classes
// (deal_classes.hpp) are handed out in chunks to the threads, each adding
// into sums of its own, and the sums are added up at the end. Every sum is
// a whole number, so the answer is the same for any number of threads.
//
// And the choices a pass makes on each deal, from what every hold's draws
// pay (SetPays::holdPays): the best value in a lane, and the hold that
// plays it, equal holds ordered as hold_order.hpp orders them.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "strategy/deal_classes.hpp"
#include "strategy/hold_order.hpp"
#include "strategy/set_sums.hpp"

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

// The cores this process may run on (taskset narrows them); 1 in a browser.
int oddsThreads();

// work(sum, deal) for every class, over `threads` threads (0 for
// oddsThreads()); the sums of the threads, to be added up.
template <class Sum, class Work>
std::vector<Sum> overEveryDeal(int threads, const Work& work) {
    const std::vector<DealClass>& classes = dealClasses();
    const int count = std::max(1, threads > 0 ? threads : oddsThreads());
    std::vector<Sum> sums(static_cast<std::size_t>(count));
    // Many more chunks than threads, so that no thread waits long for the
    // last one.
    constexpr std::size_t chunk = 1024;
    std::atomic<std::size_t> next{0};
    auto run = [&](Sum& sum) {
        for (;;) {
            const std::size_t from = next.fetch_add(chunk);
            if (from >= classes.size()) {
                return;
            }
            const std::size_t to = std::min(classes.size(), from + chunk);
            for (std::size_t i = from; i < to; ++i) {
                work(sum, classes[i]);
            }
        }
    };
#ifdef __EMSCRIPTEN__
    for (Sum& sum : sums) {
        run(sum);
    }
#else
    std::vector<std::thread> helpers;
    helpers.reserve(sums.size() - 1);
    for (std::size_t t = 1; t < sums.size(); ++t) {
        helpers.emplace_back([&, t] { run(sums[t]); });
    }
    run(sums[0]);
    for (std::thread& helper : helpers) {
        helper.join();
    }
#endif
    return sums;
}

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
using MostBySize = std::array<Lanes, handSize + 1>;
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

// The hold played in a lane and its draws' final hands (counts, paying()
// + 1 slots). Where several holds are worth the best, their final hands
// decide (playsBefore); only then are they counted.
template <std::size_t Slots>
unsigned playedHold(const SetCounts& sets, const DealSets& deal,
                    const std::array<Lanes, holdCount>& paid, const MostBySize& most, int lane,
                    std::int64_t best, std::array<std::int32_t, Slots>& counts) {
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
    counts = {};
    sets.holdCounts(deal, keep, counts);
    if (equal > 1) {
        std::array<std::int32_t, Slots> other{};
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
