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

// Every rising run of k ranks, a multiset (at most four of a rank) or with
// `distinct` a set, handed to f.
template <class F>
void eachRun(int k, bool distinct, F&& f) {
    std::array<int, 8> r{};  // room past five, so that no bound needs proving
    auto step = [&](auto& self, int i, int from) -> void {
        if (i == k) {
            f(r.data());
            return;
        }
        for (int rank = from; rank < rankCount; ++rank) {
            if (i >= static_cast<int>(r.size()) || (!distinct && i >= 4 && r[i - 4] == rank)) {
                continue;
            }
            r[static_cast<std::size_t>(i)] = rank;
            self(self, i + 1, distinct ? rank + 1 : rank);
        }
    };
    step(step, 0, 0);
}

// The k ranks of r with one more rank put in its place.
std::array<int, 8> withRank(const int* r, int k, int rank) {
    std::array<int, 8> out{};
    int j = 0;
    std::size_t n = 0;
    for (; j < k && r[j] <= rank; ++j) {
        out[n++] = r[j];
    }
    out[n++] = rank;
    for (; j < k; ++j) {
        out[n++] = r[j];
    }
    return out;
}

void divide(CountRow& row, int by) {
    for (Lanes& p : row.part) {
        p /= by;
    }
}

}  // namespace

void numberDeal(const std::array<int, handSize>& rising, DealSets& deal) {
    // The top card of a subset of k cards adds its term for place k - 1.
    std::array<std::array<std::int32_t, handSize + 1>, handSize> multisetTerm{};
    std::array<std::array<std::int32_t, handSize + 1>, handSize> setTerm{};
    std::array<unsigned, 4> ofSuit{};
    for (int i = 0; i < handSize; ++i) {
        const int rank = rankOfCode(rising[i]);
        for (int k = 1; k <= handSize; ++k) {
            multisetTerm[i][k] = static_cast<std::int32_t>(binomial[rank + k - 1][k]);
            setTerm[i][k] = static_cast<std::int32_t>(binomial[rank][k]);
        }
        ofSuit[static_cast<std::size_t>(suitOfCode(rising[i]))] |= 1U << i;
    }
    deal.multiset[0] = 0;
    deal.set[0] = 0;
    for (unsigned mask = 1; mask < holdCount; ++mask) {
        const int top = topOfMask[mask];
        const unsigned rest = mask ^ (1U << top);
        const int k = cardsIn(mask);
        deal.multiset[mask] = deal.multiset[rest] + multisetTerm[top][k];
        deal.set[mask] = deal.set[rest] + setTerm[top][k];
    }
    deal.suited = 0;
    for (unsigned suit : ofSuit) {
        deal.suited |= subsetsOf[suit];
    }
}

SetCounts::SetCounts(const Scoring& scoring, int paying) : scoring_(scoring), paying_(paying) {
    if (paying < 1 || paying > maxPaying) {
        throw std::invalid_argument("categories 1 to 12 may pay");
    }
    // Five ranks: the hand's own category, and for five different ranks in
    // one suit what the flush changes.
    std::array<std::vector<CountRow>, handSize + 1> mixed;
    std::array<std::vector<CountRow>, handSize + 1> flush;
    mixed[handSize].resize(rankPatternCount);
    flush[handSize].resize(static_cast<std::size_t>(binomial[rankCount][handSize]));
    eachRun(handSize, false, [&](const int* r) {
        const std::size_t n = multisetNumber(r, handSize);
        const HandCategory category = scoring.byPattern(static_cast<int>(n), false);
        pat_[0][n] = static_cast<std::uint8_t>(category);
        mixed[handSize][n] = unit(category <= paying ? category : 0);
    });
    eachRun(handSize, true, [&](const int* r) {
        const std::size_t n = multisetNumber(r, handSize);
        const HandCategory suited = scoring.byPattern(static_cast<int>(n), true);
        const HandCategory mixedCategory = scoring.byPattern(static_cast<int>(n), false);
        pat_[1][n] = static_cast<std::uint8_t>(suited);
        CountRow change = unit(suited <= paying ? suited : 0);
        change -= unit(mixedCategory <= paying ? mixedCategory : 0);
        flush[handSize][setNumber(r, handSize)] = change;
    });
    // Fewer cards: each hand holding k cards holds 5 - k sets of k + 1 of
    // them, so the sum over the cards that could join, each as often as it is
    // in the deck, counts every hand 5 - k times.
    for (int k = handSize - 1; k >= 0; --k) {
        const auto ks = static_cast<std::size_t>(k);
        mixed[ks].resize(static_cast<std::size_t>(binomial[rankCount + k - 1][k]));
        flush[ks].resize(static_cast<std::size_t>(binomial[rankCount][k]));
        eachRun(k, false, [&](const int* r) {
            CountRow sum;
            for (int rank = 0; rank < rankCount; ++rank) {
                const int held = static_cast<int>(std::count(r, r + k, rank));
                const CountRow& more =
                    mixed[ks + 1][multisetNumber(withRank(r, k, rank).data(), k + 1)];
                for (int card = held; card < 4; ++card) {
                    sum += more;
                }
            }
            divide(sum, handSize - k);
            mixed[ks][multisetNumber(r, k)] = sum;
        });
        // In a suited set the joining card is the one of its suit.
        eachRun(k, true, [&](const int* r) {
            CountRow sum;
            for (int rank = 0; rank < rankCount; ++rank) {
                if (std::find(r, r + k, rank) == r + k) {
                    sum += flush[ks + 1][setNumber(withRank(r, k, rank).data(), k + 1)];
                }
            }
            divide(sum, handSize - k);
            flush[ks][setNumber(r, k)] = sum;
        });
    }
    // No card or one card is always suited: four suits' flushes for none.
    for (int suit = 0; suit < 4; ++suit) {
        mixed[0][0] += flush[0][0];
    }
    for (std::size_t rank = 0; rank < rankCount; ++rank) {
        mixed[1][rank] += flush[1][rank];
    }
    for (std::size_t k = 0; k < handSize; ++k) {
        mixed_[k] = std::move(mixed[k]);
        flush_[k] = k >= 2 ? std::move(flush[k]) : std::vector<CountRow>{};
    }
}

void SetCounts::holdCounts(const DealSets& deal, unsigned keep, std::span<std::int32_t> out) const {
    // The hands holding the kept cards and none of the others: each superset
    // of the hold within the deal, added or taken away by how many more cards
    // it holds.
    CountRow sum;
    const unsigned rest = (holdCount - 1) & ~keep;
    for (unsigned more = rest;; more = (more - 1) & rest) {
        const unsigned mask = keep | more;
        const CountRow row = mask == holdCount - 1 ? unit(dealt(deal)) : holding(deal, mask);
        if (cardsIn(more) % 2 == 0) {
            sum += row;
        } else {
            sum -= row;
        }
        if (more == 0) {
            break;
        }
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
        flush_[k].resize(lanes[0].counts->flush()[k].size());
        for (std::size_t i = 0; i < flush_[k].size(); ++i) {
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

void SetPays::holdPays(const DealSets& deal, std::array<Lanes, holdCount>& paid) const {
    for (unsigned mask = 0; mask + 1 < holdCount; ++mask) {
        const auto k = static_cast<std::size_t>(cardsIn(mask));
        Lanes v = mixed_[k][static_cast<std::size_t>(deal.multiset[mask])];
        if (k >= 2 && ((deal.suited >> mask) & 1U) != 0) {
            v += flush_[k][static_cast<std::size_t>(deal.set[mask])];
        }
        paid[mask] = v;
    }
    paid[holdCount - 1] = pat_[(deal.suited >> (holdCount - 1)) & 1U]
                              [static_cast<std::size_t>(deal.multiset[holdCount - 1])];
    for (unsigned bit = 1; bit < holdCount; bit <<= 1) {
        for (unsigned mask = 0; mask < holdCount; ++mask) {
            if ((mask & bit) == 0) {
                paid[mask] -= paid[mask | bit];
            }
        }
    }
}
