#include "strategy/set_sums.hpp"

#include <algorithm>
#include <stdexcept>

namespace {

CountRow& operator+=(CountRow& a, const CountRow& b) {
    for (std::size_t p = 0; p < a.part.size(); ++p) {
        a.part[p] += b.part[p];
    }
    return a;
}
CountRow& operator-=(CountRow& a, const CountRow& b) {
    for (std::size_t p = 0; p < a.part.size(); ++p) {
        a.part[p] -= b.part[p];
    }
    return a;
}
CountRow unit(int category) {
    CountRow r;
    if (category > 0) {
        r.part[static_cast<std::size_t>(category - 1) / 4][(category - 1) % 4] = 1;
    }
    return r;
}
std::int32_t countOf(const CountRow& r, int category) {
    return r.part[static_cast<std::size_t>(category - 1) / 4][(category - 1) % 4];
}

// The number of k rising ranks as a multiset, the sum of C(r_i + i, i + 1)
// (below C(12 + k, k)), and of k different rising ranks as a set, the sum of
// C(r_i, i + 1) (below C(13, k)).
std::size_t multisetNumber(const int* r, int k) {
    std::int64_t n = 0;
    for (int i = 0; i < k; ++i) {
        n += binomial[r[i] + i][i + 1];
    }
    return static_cast<std::size_t>(n);
}
std::size_t setNumber(const int* r, int k) {
    std::int64_t n = 0;
    for (int i = 0; i < k; ++i) {
        n += binomial[r[i]][i + 1];
    }
    return static_cast<std::size_t>(n);
}

// The rising runs of k ranks, sets or (not `distinct`) multisets, walked
// in place, the first `fixed` ranks of r held: firstRun makes the rest the
// least run after them, nextRun the next; both false when there is none.
// No list and no visitor: a thread's first allocation costs it an arena,
// and a recursive template inlined into every visitor cost seconds of
// every build. Runs of up to four ranks only, so that any multiset of them
// is in the deck.
bool firstRun(std::array<int, 8>& r, int fixed, int k, bool distinct) {
    const int gap = distinct ? 1 : 0;
    for (int i = fixed; i < k; ++i) {
        r[static_cast<std::size_t>(i)] = i == 0 ? 0 : r[static_cast<std::size_t>(i) - 1] + gap;
    }
    return k == 0 || r[static_cast<std::size_t>(k) - 1] < rankCount;
}
bool nextRun(std::array<int, 8>& r, int fixed, int k, bool distinct) {
    const int gap = distinct ? 1 : 0;
    for (int i = k - 1; i >= fixed; --i) {
        if (r[static_cast<std::size_t>(i)] < rankCount - 1 - gap * (k - 1 - i)) {
            ++r[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < k; ++j) {
                r[static_cast<std::size_t>(j)] = r[static_cast<std::size_t>(j) - 1] + gap;
            }
            return true;
        }
    }
    return false;
}

// The numbers of the k rising ranks r with each rank x put in its place,
// as a multiset and as a set (the latter only meant for x not among them),
// and how many of r are x. The ranks below x keep their terms; those above
// move up one place, which their sums from the top give at once.
struct Joined {
    std::array<std::size_t, rankCount> multiset{};
    std::array<std::size_t, rankCount> set{};
    std::array<int, rankCount> held{};
};
Joined joinedTo(const int* r, int k) {
    std::array<std::int64_t, handSize> aboveMultiset{};
    std::array<std::int64_t, handSize> aboveSet{};
    for (int i = k - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        aboveMultiset[at] = aboveMultiset[at + 1] + binomial[r[i] + i + 1][i + 2];
        aboveSet[at] = aboveSet[at + 1] + binomial[r[i]][i + 2];
    }
    Joined out;
    std::int64_t belowMultiset = 0;
    std::int64_t belowSet = 0;
    int j = 0;  // how many of r are at most x
    for (int x = 0; x < rankCount; ++x) {
        const auto xs = static_cast<std::size_t>(x);
        for (; j < k && r[j] <= x; ++j) {
            belowMultiset += binomial[r[j] + j][j + 1];
            belowSet += binomial[r[j]][j + 1];
            out.held[xs] += r[j] == x ? 1 : 0;
        }
        const auto js = static_cast<std::size_t>(j);
        out.multiset[xs] =
            static_cast<std::size_t>(belowMultiset + binomial[x + j][j + 1] + aboveMultiset[js]);
        out.set[xs] = static_cast<std::size_t>(belowSet + binomial[x][j + 1] + aboveSet[js]);
    }
    return out;
}

void divide(CountRow& row, int by) {
    for (Lanes& p : row.part) {
        p /= by;
    }
}

}  // namespace

namespace {

// What the top card of a subset of k cards, of rank r, adds to the
// subset's numbers: C(r + k - 1, k) as a multiset, C(r, k) as a set.
using Terms = std::array<std::array<std::int32_t, handSize + 1>, rankCount>;
constexpr Terms termsOf(bool multiset) {
    Terms t{};
    for (int r = 0; r < rankCount; ++r) {
        for (int k = 1; k <= handSize; ++k) {
            t[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] =
                static_cast<std::int32_t>(multiset ? binomial[r + k - 1][k] : binomial[r][k]);
        }
    }
    return t;
}
constexpr Terms multisetTerm = termsOf(true);
constexpr Terms setTerm = termsOf(false);

}  // namespace

void numberDeal(const std::array<int, handSize>& rising, DealSets& deal) {
    std::array<std::size_t, handSize> rank{};
    std::array<unsigned, 4> ofSuit{};
    for (int i = 0; i < handSize; ++i) {
        rank[i] = static_cast<std::size_t>(rankOfCode(rising[i]));
        ofSuit[static_cast<std::size_t>(suitOfCode(rising[i]))] |= 1U << i;
    }
    deal.multiset[0] = 0;
    deal.set[0] = 0;
    for (unsigned mask = 1; mask < holdCount; ++mask) {
        const int top = topOfMask[mask];
        const unsigned rest = mask ^ (1U << top);
        const auto k = static_cast<std::size_t>(cardsIn(mask));
        deal.multiset[mask] = deal.multiset[rest] + multisetTerm[rank[top]][k];
        deal.set[mask] = deal.set[rest] + setTerm[rank[top]][k];
    }
    deal.suited = 0;
    for (unsigned suit : ofSuit) {
        deal.suited |= subsetsOf[suit];
    }
}

SetCounts::SetCounts(const Scoring& scoring, int paying) : SetCounts(scoring, paying, InSteps{}) {
    for (int step = 0; step < steps; ++step) {
        for (std::size_t piece = 0; piece < piecesOf(step); ++piece) {
            build(step, piece);
        }
    }
}

SetCounts::SetCounts(const Scoring& scoring, int paying, InSteps /*unused*/)
    : scoring_(scoring), paying_(paying) {
    if (paying < 1 || paying > maxPaying) {
        throw std::invalid_argument("categories 1 to 12 may pay");
    }
}

// Fewer cards: each hand holding k cards holds 5 - k sets of k + 1 of them,
// so the sum over the cards that could join, each as often as it is in the
// deck, counts every hand 5 - k times. A hand of five ranks is read off the
// scoring, counted as if flushes paid nothing, and for five different ranks
// in one suit as what the flush changes.
void SetCounts::sumMixed(int k, const int* r) {
    const auto ks = static_cast<std::size_t>(k);
    const Joined joined = joinedTo(r, k);
    CountRow sum;
    for (std::size_t rank = 0; rank < rankCount; ++rank) {
        const std::size_t n = joined.multiset[rank];
        CountRow more;
        if (k + 1 == handSize) {
            const HandCategory c = scoring_.byPattern(static_cast<int>(n), false);
            more = unit(c <= paying_ ? c : 0);
        } else {
            more = mixed_[ks + 1][n];
        }
        // Each of the cards of that rank not held.
        const int cards = 4 - joined.held[rank];
        for (std::size_t p = 0; p < sum.part.size(); ++p) {
            sum.part[p] += more.part[p] * cards;
        }
    }
    divide(sum, handSize - k);
    mixed_[ks][multisetNumber(r, k)] = sum;
}

// In a suited set the joining card is the one of its suit.
void SetCounts::sumFlush(int k, const int* r) {
    const auto ks = static_cast<std::size_t>(k);
    const Joined joined = joinedTo(r, k);
    CountRow sum;
    for (std::size_t rank = 0; rank < rankCount; ++rank) {
        if (joined.held[rank] == 0) {
            if (k + 1 == handSize) {
                const auto n = static_cast<int>(joined.multiset[rank]);
                const HandCategory suited = scoring_.byPattern(n, true);
                const HandCategory mixed = scoring_.byPattern(n, false);
                sum += unit(suited <= paying_ ? suited : 0);
                sum -= unit(mixed <= paying_ ? mixed : 0);
            } else {
                sum += flush_[ks + 1][joined.set[rank]];
            }
        }
    }
    divide(sum, handSize - k);
    flush_[ks][setNumber(r, k)] = sum;
}

void SetCounts::sumRuns(int k, std::array<int, 8> r, int fixed, bool distinct) {
    for (bool more = firstRun(r, fixed, k, distinct); more; more = nextRun(r, fixed, k, distinct)) {
        if (distinct) {
            sumFlush(k, r.data());
        } else {
            sumMixed(k, r.data());
        }
    }
}

void SetCounts::build(int step, std::size_t piece) {
    // The room of one table: the first touch of some hundred kilobytes,
    // a fault a page, is not left to one thread.
    if (step == 0) {
        const std::size_t k = piece % handSize;
        if (piece < handSize) {
            mixed_[k].resize(static_cast<std::size_t>(binomial[rankCount + k - 1][k]));
        } else {
            flush_[k].resize(static_cast<std::size_t>(binomial[rankCount][k]));
        }
        return;
    }
    // Four ranks, then three, in pieces by their two lowest ranks.
    if (step + 1 < steps) {
        const int k = handSize - step;
        const bool distinct = piece >= rankPairs;
        const std::array<int, 2> low = rankPair(distinct ? piece - rankPairs : piece, distinct);
        sumRuns(k, {low[0], low[1]}, 2, distinct);
        return;
    }
    // The rest at once: two ranks and fewer are few.
    for (int k = handSize + 1 - steps; k >= 0; --k) {
        sumRuns(k, {}, 0, false);
        sumRuns(k, {}, 0, true);
    }
    // No card or one card is always suited: four suits' flushes for none.
    for (int suit = 0; suit < 4; ++suit) {
        mixed_[0][0] += flush_[0][0];
    }
    for (std::size_t rank = 0; rank < rankCount; ++rank) {
        mixed_[1][rank] += flush_[1][rank];
    }
    flush_[0] = {};
    flush_[1] = {};
    // Five ranks: the hand's own category, by the number of its ranks as a
    // multiset, which is the scoring's own pattern number.
    for (std::size_t n = 0; n < rankPatternCount; ++n) {
        for (std::size_t f = 0; f < 2; ++f) {
            pat_[f][n] = static_cast<std::uint8_t>(scoring_.byPattern(static_cast<int>(n), f == 1));
        }
    }
}

// The hands holding the kept cards and none of the others: each superset
// of the hold within the deal, added or taken away by how many more cards
// it holds. Only the parts of the rows that categories use are added.
template <std::size_t Parts>
void SetCounts::holdRow(const DealSets& deal, unsigned keep, CountRow& sum) const {
    const unsigned rest = (holdCount - 1) & ~keep;
    for (unsigned more = rest;; more = (more - 1) & rest) {
        const unsigned mask = keep | more;
        const bool add = cardsIn(more) % 2 == 0;
        if (mask == holdCount - 1) {
            const HandCategory c = dealt(deal);
            if (c > 0 && c <= paying_) {
                sum.part[static_cast<std::size_t>(c - 1) / 4][(c - 1) % 4] += add ? 1 : -1;
            }
        } else {
            const auto k = static_cast<std::size_t>(cardsIn(mask));
            const CountRow& m = mixed_[k][static_cast<std::size_t>(deal.multiset[mask])];
            const bool suited = k >= 2 && ((deal.suited >> mask) & 1U) != 0;
            const CountRow* f =
                suited ? &flush_[k][static_cast<std::size_t>(deal.set[mask])] : nullptr;
            for (std::size_t p = 0; p < Parts; ++p) {
                const Lanes v = f != nullptr ? m.part[p] + f->part[p] : m.part[p];
                sum.part[p] = add ? sum.part[p] + v : sum.part[p] - v;
            }
        }
        if (more == 0) {
            return;
        }
    }
}

void SetCounts::holdCounts(const DealSets& deal, unsigned keep, std::span<std::int32_t> out) const {
    CountRow sum;
    if (paying_ <= 4) {
        holdRow<1>(deal, keep, sum);
    } else if (paying_ <= 8) {
        holdRow<2>(deal, keep, sum);
    } else {
        holdRow<3>(deal, keep, sum);
    }
    std::int32_t paid = 0;
    for (int c = 1; c <= paying_; ++c) {
        out[static_cast<std::size_t>(c)] = countOf(sum, c);
        paid += countOf(sum, c);
    }
    out[0] = static_cast<std::int32_t>(drawsFor(cardsIn(keep))) - paid;
}

void SetCounts::allRows(const DealSets& deal, std::array<CountRow, holdCount>& rows) const {
    for (unsigned mask = 0; mask + 1 < holdCount; ++mask) {
        rows[mask] = holding(deal, mask);
    }
    rows[holdCount - 1] = unit(dealt(deal));
    // After one pass per card, a mask's row counts the hands holding its
    // cards and none of the others: the draws of that hold.
    for (unsigned bit = 1; bit < holdCount; bit <<= 1) {
        for (unsigned mask = 0; mask < holdCount; ++mask) {
            if ((mask & bit) == 0) {
                rows[mask] -= rows[mask | bit];
            }
        }
    }
}

namespace {

Lanes lanePays(std::span<const PayLane> lanes, auto rowOf) {
    Lanes v{};
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        const CountRow& row = rowOf(*lanes[l].counts);
        std::int32_t sum = 0;
        for (int c = 1; c <= lanes[l].counts->paying(); ++c) {
            sum += countOf(row, c) * lanes[l].pays[static_cast<std::size_t>(c)];
        }
        v[l] = sum;
    }
    return v;
}

}  // namespace

SetPays::SetPays(std::span<const PayLane> lanes) : lanes_(static_cast<int>(lanes.size())) {
    if (lanes.empty() || lanes.size() > maxLanes) {
        throw std::invalid_argument("one to four pay tables at once");
    }
    for (std::size_t k = 0; k < handSize; ++k) {
        mixed_[k].resize(lanes[0].counts->mixed()[k].size());
        for (std::size_t i = 0; i < mixed_[k].size(); ++i) {
            mixed_[k][i] = lanePays(
                lanes, [&](const SetCounts& c) -> const CountRow& { return c.mixed()[k][i]; });
        }
        // Room for the set number of any k ranks, even repeated ones, which
        // holdPays looks up and then drops: at most the sum of C(12, i + 1).
        std::size_t room = 1;
        for (std::size_t i = 0; i < k; ++i) {
            room += static_cast<std::size_t>(binomial[rankCount - 1][i + 1]);
        }
        flush_[k].resize(std::max(room, lanes[0].counts->flush()[k].size()));
        for (std::size_t i = 0; i < lanes[0].counts->flush()[k].size(); ++i) {
            flush_[k][i] = lanePays(
                lanes, [&](const SetCounts& c) -> const CountRow& { return c.flush()[k][i]; });
        }
    }
    for (std::size_t f = 0; f < 2; ++f) {
        for (std::size_t n = 0; n < rankPatternCount; ++n) {
            DealSets pattern;
            pattern.multiset[holdCount - 1] = static_cast<std::int32_t>(n);
            pattern.suited = f == 1 ? 1U << (holdCount - 1) : 0;
            for (std::size_t l = 0; l < lanes.size(); ++l) {
                const HandCategory c = lanes[l].counts->dealt(pattern);
                pat_[f][n][l] =
                    c <= lanes[l].counts->paying() ? lanes[l].pays[static_cast<std::size_t>(c)] : 0;
            }
        }
    }
}

namespace {

// The masks of each size 1..4, in rising order.
template <int K>
constexpr auto masksOfSize = [] {
    std::array<unsigned, static_cast<std::size_t>(binomial[handSize][K])> masks{};
    std::size_t n = 0;
    for (unsigned m = 0; m < holdCount; ++m) {
        if (cardsIn(m) == K) {
            masks[n++] = m;
        }
    }
    return masks;
}();

// The pay sums of every subset of size K: a suited one's flushes added
// without a branch, the set number of an unsuited one being any number
// below the padded size of its table.
template <int K>
void subsetPays(const DealSets& deal, const Lanes* mixed, const Lanes* flush,
                std::array<Lanes, holdCount>& paid) {
#pragma GCC unroll 10
    for (const unsigned mask : masksOfSize<K>) {
        Lanes v = mixed[deal.multiset[mask]];
        if constexpr (K >= 2) {
            const Lanes suited = -Lanes{} - static_cast<std::int32_t>((deal.suited >> mask) & 1U);
            v += flush[deal.set[mask]] & suited;
        }
        paid[mask] = v;
    }
}

}  // namespace

void SetPays::holdPays(const DealSets& deal, std::array<Lanes, holdCount>& paid) const {
    paid[0] = mixed_[0][0];
    subsetPays<1>(deal, mixed_[1].data(), nullptr, paid);
    subsetPays<2>(deal, mixed_[2].data(), flush_[2].data(), paid);
    subsetPays<3>(deal, mixed_[3].data(), flush_[3].data(), paid);
    subsetPays<4>(deal, mixed_[4].data(), flush_[4].data(), paid);
    paid[holdCount - 1] = pat_[(deal.suited >> (holdCount - 1)) & 1U]
                              [static_cast<std::size_t>(deal.multiset[holdCount - 1])];
    // Each pass pairs the masks without a card with the same masks with it;
    // written without a test, so that it unrolls into plain subtractions.
#pragma GCC unroll 5
    for (unsigned bit = 1; bit < holdCount; bit <<= 1) {
#pragma GCC unroll 16
        for (unsigned i = 0; i < holdCount / 2; ++i) {
            const unsigned mask = ((i & ~(bit - 1)) << 1) | (i & (bit - 1));
            paid[mask] -= paid[mask | bit];
        }
    }
}
