#pragma once

// The sums every hold's odds come from. For a set of up to four cards, over
// the five-card hands that hold it: how many end in each category, and what
// they pay. Inclusion and exclusion over a deal's discarded cards turn the
// sums of its 32 subsets into the draws of its 32 holds.
//
// The sums of a set depend only on its ranks, and for a set of one suit on
// its flushes too, so they are kept by the ranks: the 2,380 multisets of up
// to four ranks, counting every hand as if flushes paid nothing, and the
// 1,093 sets of different ranks, with what the flushes among the hands of a
// suited set change. Any set's sums are then one or two look-ups in tables
// of a few tens of kilobytes, built in well under a millisecond.
//
//   const SetCounts counts(highScoring(), Scoring::maxCategory);
//   DealSets deal;
//   numberDeal(rising, deal);            // a deal's 32 subsets numbered
//   counts.holdCounts(deal, keep, out);  // one hold's final hands
//
// The tables are immutable once built; calls from several threads are safe.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "strategy/card_sets.hpp"
#include "strategy/scoring.hpp"

// Four 32-bit lanes side by side, one vector register wide; the compiler
// spreads them over whatever registers the target has.
using Lanes = std::int32_t __attribute__((vector_size(16)));

// Counts by category: category c (1..12) at slot c - 1 of the parts.
inline constexpr int maxPaying = 12;
struct CountRow {
    std::array<Lanes, maxPaying / 4> part{};
};

// A deal of five codes in rising order, its subsets by keep mask: the
// number of each subset's ranks as a multiset and as a set, and which
// subsets keep one suit.
struct DealSets {
    std::array<std::int32_t, holdCount> multiset{};
    std::array<std::int32_t, holdCount> set{};
    std::uint32_t suited = 0;  // bit m: the cards of mask m share one suit
};
void numberDeal(const std::array<int, handSize>& rising, DealSets& deal);

class SetCounts {
  public:
    // Categories 1..paying count; `paying` at most maxPaying.
    SetCounts(const Scoring& scoring, int paying);
    // Built in steps instead, for a crew: build(step, p) for every step in
    // order and every p below piecesOf(step), a step's pieces in any order
    // and on any threads, each step begun once the one before is done. The
    // first makes the tables' room and reads nothing of the scoring, so it
    // may go alongside the scoring's own pieces.
    struct InSteps {};
    SetCounts(const Scoring& scoring, int paying, InSteps /*unused*/);
    static constexpr int steps = 4;
    static std::size_t piecesOf(int step) {
        const std::size_t tables = 2 * std::size_t{handSize};
        return step == 0 ? tables : step + 1 < steps ? rankPairs + distinctRankPairs : 1;
    }
    void build(int step, std::size_t piece);

    const Scoring& scoring() const { return scoring_; }
    int paying() const { return paying_; }

    // The hands holding the cards of `mask` (below 31), by category.
    CountRow holding(const DealSets& deal, unsigned mask) const {
        const auto k = static_cast<std::size_t>(cardsIn(mask));
        CountRow row = mixed_[k][static_cast<std::size_t>(deal.multiset[mask])];
        if (k >= 2 && ((deal.suited >> mask) & 1U) != 0) {
            const CountRow& f = flush_[k][static_cast<std::size_t>(deal.set[mask])];
            for (std::size_t p = 0; p < row.part.size(); ++p) {
                row.part[p] += f.part[p];
            }
        }
        return row;
    }
    // The dealt hand's own category.
    HandCategory dealt(const DealSets& deal) const {
        return pat_[(deal.suited >> (holdCount - 1)) & 1U]
                   [static_cast<std::size_t>(deal.multiset[holdCount - 1])];
    }
    // The draws of one hold by category, no win at out[0] and category c at
    // out[c], for c up to paying(): out has paying() + 1 slots.
    void holdCounts(const DealSets& deal, unsigned keep, std::span<std::int32_t> out) const;
    // The same for all 32 holds at once, each into out[keep].
    template <std::size_t Slots>
    void allHoldCounts(const DealSets& deal,
                       std::array<std::array<std::int32_t, Slots>, holdCount>& out) const;

    // The sums themselves, for SetPays: by size, mixed by multiset number
    // (sizes 0 and 1 with their flushes), flush by set number.
    const std::array<std::vector<CountRow>, handSize>& mixed() const { return mixed_; }
    const std::array<std::vector<CountRow>, handSize>& flush() const { return flush_; }

  private:
    // The entry of the k ranks r, mixed or suited, from those of k + 1.
    void sumMixed(int k, const int* r);
    void sumFlush(int k, const int* r);
    // Those of every run of k ranks that starts with the first `fixed` of r.
    void sumRuns(int k, std::array<int, 8> r, int fixed, bool distinct);

    template <std::size_t Parts>
    void holdRow(const DealSets& deal, unsigned keep, CountRow& sum) const;
    void allRows(const DealSets& deal, std::array<CountRow, holdCount>& rows) const;

    const Scoring& scoring_;
    int paying_;
    std::array<std::vector<CountRow>, handSize> mixed_;
    std::array<std::vector<CountRow>, handSize> flush_;
    std::array<std::array<std::uint8_t, rankPatternCount>, 2> pat_{};  // [flush][pattern]
};

// What the draws of each hold pay, in up to four lanes at once: a lane is a
// pay table (coins per coin bet, by category) over one scoring's counts.
struct PayLane {
    const SetCounts* counts = nullptr;
    std::span<const int> pays;  // by category 0..paying
};
inline constexpr int maxLanes = 4;

class SetPays {
  public:
    explicit SetPays(std::span<const PayLane> lanes);

    int lanes() const { return lanes_; }
    // Every hold's draws of the deal, what they pay in all, by keep mask.
    void holdPays(const DealSets& deal, std::array<Lanes, holdCount>& paid) const;

  private:
    int lanes_;
    std::array<std::vector<Lanes>, handSize> mixed_;
    std::array<std::vector<Lanes>, handSize> flush_;
    std::array<std::array<Lanes, rankPatternCount>, 2> pat_{};
};

template <std::size_t Slots>
void SetCounts::allHoldCounts(const DealSets& deal,
                              std::array<std::array<std::int32_t, Slots>, holdCount>& out) const {
    std::array<CountRow, holdCount> rows;
    allRows(deal, rows);
    for (unsigned keep = 0; keep < holdCount; ++keep) {
        std::int32_t paid = 0;
        out[keep] = {};
        for (int c = 1; c <= paying_ && static_cast<std::size_t>(c) < Slots; ++c) {
            const std::int32_t n =
                rows[keep].part[static_cast<std::size_t>(c - 1) / 4][(c - 1) % 4];
            out[keep][static_cast<std::size_t>(c)] = n;
            paid += n;
        }
        out[keep][0] = static_cast<std::int32_t>(drawsFor(cardsIn(keep))) - paid;
    }
}
