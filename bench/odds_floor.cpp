// The floor under drawpoker-odds: a program written only to work out the same
// exact answers as tightly as the method allows, on one core, for
// bench/odds_floor.py to time beside drawpoker-odds and to check against it
// to the last digit.
//
// The method: the 134,459 suit classes of a deal, weighted; for every set of
// up to four cards the sum, over the five-card hands holding it, of what
// each hand pays in each of the three pay tables (the lanes: high poker on
// one to four coins, on five, lowball), kept as sums by the set's ranks
// (and, for a set of one suit, its flushes), so the sums of any set are two
// look-ups; inclusion and exclusion over the 32 holds of a deal; and the
// counts of each final hand worked out only for the hold played and the
// holds tied with it. It shares with drawpoker-odds only what says what the
// answer is: the scoring, the pays, the list of classes, the order of equal
// holds, the charts' lines and the ruin's arithmetic.
//
//   odds_floor tables | returns | strategy [--lowball] [--coins N]
//   odds_floor ruin UNITS [--lowball] [--coins N]
//   odds_floor hand [--lowball] [--coins N] CARD CARD CARD CARD CARD
//
// Each prints JSON whose every field is the same as drawpoker-odds --json's.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "strategy/card_sets.hpp"
#include "strategy/chart.hpp"
#include "strategy/deal_classes.hpp"
#include "strategy/figures.hpp"
#include "strategy/fraction.hpp"
#include "strategy/hold_order.hpp"
#include "strategy/pays.hpp"
#include "strategy/scoring.hpp"

namespace {

using V = std::int32_t __attribute__((vector_size(16)));
constexpr int paying = 8;     // the game's categories 1..8
constexpr int laneCount = 3;  // high 1-4, high 5, lowball

struct Row {  // counts by paying category, category c at c - 1
    V low{};
    V high{};
};
Row& operator+=(Row& a, const Row& b) {
    a.low += b.low;
    a.high += b.high;
    return a;
}
Row& operator-=(Row& a, const Row& b) {
    a.low -= b.low;
    a.high -= b.high;
    return a;
}
Row unit(int category) {
    Row r;
    if (category > 0) {
        (category <= 4 ? r.low : r.high)[(category - 1) % 4] = 1;
    }
    return r;
}
std::int32_t at(const Row& r, int category) {
    return (category <= 4 ? r.low : r.high)[(category - 1) % 4];
}

// The number of k sorted ranks as a multiset, sum of C(r_i + i, i + 1), and
// of k different sorted ranks as a set, sum of C(r_i, i + 1).
int multisetNumber(const int* r, int k) {
    std::int64_t n = 0;
    for (int i = 0; i < k; ++i) {
        n += binomial[r[i] + i][i + 1];
    }
    return static_cast<int>(n);
}
int setNumber(const int* r, int k) {
    std::int64_t n = 0;
    for (int i = 0; i < k; ++i) {
        n += binomial[r[i]][i + 1];
    }
    return static_cast<int>(n);
}

// Every sorted run of k ranks (a multiset, at most four of a rank, or with
// `distinct` a set), given to f.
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
            r[i] = rank;
            self(self, i + 1, distinct ? rank + 1 : rank);
        }
    };
    step(step, 0, 0);
}

// The counts, by category, of the hands holding a set of cards: by the
// set's size, `mixed` by its ranks as a multiset counts every hand as if no
// flush paid; `flush` by its ranks as a set, for a set of one suit, adds
// what the flushes among them change. Sizes 0 and 1 are always of one suit
// and hold their flushes in `mixed`.
struct SetCounts {
    std::array<std::vector<Row>, handSize> mixed;
    std::array<std::vector<Row>, handSize> flush;
    std::array<std::array<std::uint8_t, rankPatternCount>, 2> pat{};  // by [flush][pattern]
};

SetCounts setCounts(const Scoring& scoring) {
    SetCounts t;
    std::array<std::vector<Row>, handSize + 1> mixed;
    std::array<std::vector<Row>, handSize + 1> flush;
    mixed[handSize].resize(rankPatternCount);
    flush[handSize].resize(static_cast<std::size_t>(binomial[rankCount][handSize]));
    eachRun(handSize, false, [&](const int* r) {
        const int n = multisetNumber(r, handSize);
        t.pat[0][static_cast<std::size_t>(n)] =
            static_cast<std::uint8_t>(scoring.byPattern(n, false));
        mixed[handSize][static_cast<std::size_t>(n)] = unit(scoring.byPattern(n, false));
    });
    eachRun(handSize, true, [&](const int* r) {
        const int n = multisetNumber(r, handSize);
        t.pat[1][static_cast<std::size_t>(n)] =
            static_cast<std::uint8_t>(scoring.byPattern(n, true));
        Row d = unit(scoring.byPattern(n, true));
        d -= unit(scoring.byPattern(n, false));
        flush[handSize][static_cast<std::size_t>(setNumber(r, handSize))] = d;
    });
    // A set of k cards: the hands holding it are those holding it and one
    // more card, each counted 5 - k times.
    for (int k = handSize - 1; k >= 0; --k) {
        const auto ks = static_cast<std::size_t>(k);
        mixed[ks].resize(static_cast<std::size_t>(binomial[rankCount + k - 1][k]));
        flush[ks].resize(static_cast<std::size_t>(binomial[rankCount][k]));
        eachRun(k, false, [&](const int* r) {
            Row sum;
            std::array<int, handSize> bigger{};
            for (int rank = 0; rank < rankCount; ++rank) {
                const int held = static_cast<int>(std::count(r, r + k, rank));
                if (held == 4) {
                    continue;
                }
                int j = 0;
                int n = 0;
                for (; j < k && r[j] <= rank; ++j) {
                    bigger[static_cast<std::size_t>(n++)] = r[j];
                }
                bigger[static_cast<std::size_t>(n++)] = rank;
                for (; j < k; ++j) {
                    bigger[static_cast<std::size_t>(n++)] = r[j];
                }
                const Row& more =
                    mixed[ks + 1][static_cast<std::size_t>(multisetNumber(bigger.data(), k + 1))];
                for (int w = 0; w < 4 - held; ++w) {
                    sum += more;
                }
            }
            sum.low /= 5 - k;
            sum.high /= 5 - k;
            mixed[ks][static_cast<std::size_t>(multisetNumber(r, k))] = sum;
        });
        eachRun(k, true, [&](const int* r) {
            Row sum;
            std::array<int, handSize> bigger{};
            for (int rank = 0; rank < rankCount; ++rank) {
                if (std::find(r, r + k, rank) != r + k) {
                    continue;
                }
                int j = 0;
                int n = 0;
                for (; j < k && r[j] < rank; ++j) {
                    bigger[static_cast<std::size_t>(n++)] = r[j];
                }
                bigger[static_cast<std::size_t>(n++)] = rank;
                for (; j < k; ++j) {
                    bigger[static_cast<std::size_t>(n++)] = r[j];
                }
                sum += flush[ks + 1][static_cast<std::size_t>(setNumber(bigger.data(), k + 1))];
            }
            sum.low /= 5 - k;
            sum.high /= 5 - k;
            flush[ks][static_cast<std::size_t>(setNumber(r, k))] = sum;
        });
    }
    for (int suit = 0; suit < 4; ++suit) {
        mixed[0][0] += flush[0][0];
    }
    for (int rank = 0; rank < rankCount; ++rank) {
        mixed[1][static_cast<std::size_t>(rank)] += flush[1][static_cast<std::size_t>(rank)];
    }
    for (std::size_t k = 0; k < handSize; ++k) {
        t.mixed[k] = std::move(mixed[k]);
        t.flush[k] = std::move(flush[k]);
    }
    return t;
}

// The same sums as pays, one lane a pay table.
struct SetPays {
    std::array<std::vector<V>, handSize> mixed;
    std::array<std::vector<V>, handSize> flush;
    std::array<std::array<V, rankPatternCount>, 2> pat{};
};

struct Lane {
    const SetCounts* counts;
    Pays pays;
};

V paysOf(const std::array<const Row*, laneCount>& rows, const std::array<Lane, laneCount>& ls) {
    V v{};
    for (int l = 0; l < laneCount; ++l) {
        std::int32_t sum = 0;
        for (int c = 1; c <= paying; ++c) {
            sum += at(*rows[static_cast<std::size_t>(l)], c) *
                   ls[static_cast<std::size_t>(l)].pays[static_cast<std::size_t>(c)];
        }
        v[l] = sum;
    }
    return v;
}

SetPays setPays(const std::array<Lane, laneCount>& ls) {
    SetPays p;
    for (std::size_t k = 0; k < handSize; ++k) {
        for (auto [from, to] : {std::pair{&SetCounts::mixed, &SetPays::mixed},
                                std::pair{&SetCounts::flush, &SetPays::flush}}) {
            const std::size_t size = (ls[0].counts->*from)[k].size();
            std::size_t room = 1;  // the largest set number of k ranks, repeated or not
            for (std::size_t i = 0; i < k; ++i) {
                room += static_cast<std::size_t>(binomial[rankCount - 1][i + 1]);
            }
            (p.*to)[k].resize(std::max(size, room));
            for (std::size_t i = 0; i < size; ++i) {
                std::array<const Row*, laneCount> rows{};
                for (std::size_t l = 0; l < laneCount; ++l) {
                    rows[l] = &(ls[l].counts->*from)[k][i];
                }
                (p.*to)[k][i] = paysOf(rows, ls);
            }
        }
    }
    for (std::size_t f = 0; f < 2; ++f) {
        for (std::size_t n = 0; n < rankPatternCount; ++n) {
            for (std::size_t l = 0; l < laneCount; ++l) {
                p.pat[f][n][l] = ls[l].pays[ls[l].counts->pat[f][n]];
            }
        }
    }
    return p;
}

// One deal's 32 holds: each subset's numbers and, after inclusion and
// exclusion, what each hold's draws pay in each lane.
struct Deal {
    std::array<int, holdCount> multiset{};
    std::array<int, holdCount> set{};
    std::uint32_t suited = 0;  // bit m: the cards of mask m share a suit
    bool flush = false;
    std::array<V, holdCount> paid{};
};

// Bit m of subsetsOf[s]: mask m within mask s.
constexpr std::array<std::uint32_t, holdCount> subsetsOfTable() {
    std::array<std::uint32_t, holdCount> t{};
    for (unsigned s = 0; s < holdCount; ++s) {
        for (unsigned m = 0; m < holdCount; ++m) {
            if ((m & ~s) == 0) {
                t[s] |= 1U << m;
            }
        }
    }
    return t;
}
constexpr auto subsetsOf = subsetsOfTable();
constexpr auto topOf = [] {
    std::array<int, holdCount> top{};
    for (std::size_t m = 2; m < holdCount; ++m) {
        top[m] = top[m >> 1] + 1;
    }
    return top;
}();

using Terms = std::array<std::array<int, handSize + 1>, rankCount>;
constexpr Terms termsOf(bool multiset) {
    Terms t{};
    for (int r = 0; r < rankCount; ++r) {
        for (int k = 1; k <= handSize; ++k) {
            t[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] =
                static_cast<int>(multiset ? binomial[r + k - 1][k] : binomial[r][k]);
        }
    }
    return t;
}
constexpr Terms msTerm = termsOf(true);
constexpr Terms rsTerm = termsOf(false);

void number(const std::array<int, handSize>& c, Deal& d) {
    std::array<std::size_t, handSize> rank{};
    std::array<unsigned, 4> ofSuit{};
    for (int i = 0; i < handSize; ++i) {
        rank[i] = static_cast<std::size_t>(rankOfCode(c[i]));
        ofSuit[static_cast<std::size_t>(suitOfCode(c[i]))] |= 1U << i;
    }
    for (unsigned m = 1; m < holdCount; ++m) {
        const int top = topOf[m];
        const auto k = static_cast<std::size_t>(cardsIn(m));
        d.multiset[m] = d.multiset[m ^ (1U << top)] + msTerm[rank[top]][k];
        d.set[m] = d.set[m ^ (1U << top)] + rsTerm[rank[top]][k];
    }
    d.suited =
        subsetsOf[ofSuit[0]] | subsetsOf[ofSuit[1]] | subsetsOf[ofSuit[2]] | subsetsOf[ofSuit[3]];
    d.flush = (d.suited >> 31) & 1U;
}

template <int K>
constexpr auto ofSize = [] {
    std::array<unsigned, static_cast<std::size_t>(binomial[handSize][K])> masks{};
    std::size_t n = 0;
    for (unsigned m = 0; m < holdCount; ++m) {
        if (cardsIn(m) == K) {
            masks[n++] = m;
        }
    }
    return masks;
}();

// A suited subset's flushes added without a branch: the flush tables have
// room for the set number of any ranks.
template <int K>
void subsetPays(const SetPays& p, Deal& d) {
    const V* mixed = p.mixed[K].data();
    const V* flush = p.flush[K].data();
#pragma GCC unroll 10
    for (const unsigned m : ofSize<K>) {
        V v = mixed[d.multiset[m]];
        if constexpr (K >= 2) {
            v += flush[d.set[m]] & (-V{} - static_cast<std::int32_t>((d.suited >> m) & 1U));
        }
        d.paid[m] = v;
    }
}

void holdPays(const SetPays& p, Deal& d) {
    d.paid[0] = p.mixed[0][0];
    subsetPays<1>(p, d);
    subsetPays<2>(p, d);
    subsetPays<3>(p, d);
    subsetPays<4>(p, d);
    d.paid[holdCount - 1] =
        p.pat[d.flush ? 1 : 0][static_cast<std::size_t>(d.multiset[holdCount - 1])];
#pragma GCC unroll 5
    for (unsigned bit = 1; bit < holdCount; bit <<= 1) {
#pragma GCC unroll 16
        for (unsigned i = 0; i < holdCount / 2; ++i) {
            const unsigned m = ((i & ~(bit - 1)) << 1) | (i & (bit - 1));
            d.paid[m] -= d.paid[m | bit];
        }
    }
}

// The final hands of one hold's draws, no win in slot 0.
CategoryCounts holdCounts(const SetCounts& t, const Deal& d, unsigned keep) {
    Row sum;
    const unsigned rest = (holdCount - 1) & ~keep;
    for (unsigned more = rest;; more = (more - 1) & rest) {
        const unsigned m = keep | more;
        Row row;
        if (m == holdCount - 1) {
            row = unit(t.pat[d.flush ? 1 : 0][static_cast<std::size_t>(d.multiset[m])]);
        } else {
            const auto k = static_cast<std::size_t>(cardsIn(m));
            row = t.mixed[k][static_cast<std::size_t>(d.multiset[m])];
            if (k >= 2 && ((d.suited >> m) & 1U) != 0) {
                row += t.flush[k][static_cast<std::size_t>(d.set[m])];
            }
        }
        if (cardsIn(more) % 2 == 0) {
            sum += row;
        } else {
            sum -= row;
        }
        if (more == 0) {
            break;
        }
    }
    CategoryCounts counts{};
    std::int32_t paid = 0;
    for (int c = 1; c <= paying; ++c) {
        counts[static_cast<std::size_t>(c)] = at(sum, c);
        paid += at(sum, c);
    }
    counts[0] = static_cast<std::int32_t>(drawsFor(cardsIn(keep))) - paid;
    return counts;
}

std::int64_t value(const Deal& d, unsigned keep, int lane) {
    return std::int64_t{d.paid[keep][lane]} * drawWeight(cardsIn(keep));
}

// The masks by size, and where each size starts.
constexpr std::array<unsigned, holdCount> bySize = [] {
    std::array<unsigned, holdCount> order{};
    std::size_t n = 0;
    for (int k = 0; k <= handSize; ++k) {
        for (unsigned m = 0; m < holdCount; ++m) {
            if (cardsIn(m) == k) {
                order[n++] = m;
            }
        }
    }
    return order;
}();
constexpr std::array<int, handSize + 2> sizeStart{0, 1, 6, 16, 26, 31, 32};

// Of the holds of each size the most paid, in every lane at once: holds of
// one size are valued on one scale.
std::array<V, handSize + 1> mostOfEachSize(const Deal& d) {
    std::array<V, handSize + 1> most{};
    for (int k = 0; k <= handSize; ++k) {
        V m = d.paid[bySize[static_cast<std::size_t>(sizeStart[k])]];
        for (int i = sizeStart[k] + 1; i < sizeStart[k + 1]; ++i) {
            const V v = d.paid[bySize[static_cast<std::size_t>(i)]];
            m = v > m ? v : m;
        }
        most[static_cast<std::size_t>(k)] = m;
    }
    return most;
}

std::int64_t bestValue(const std::array<V, handSize + 1>& most, int lane) {
    std::int64_t best = 0;
    for (int k = 0; k <= handSize; ++k) {
        best =
            std::max(best, std::int64_t{most[static_cast<std::size_t>(k)][lane]} * drawWeight(k));
    }
    return best;
}

// The hold played in a lane: the most paid, equal holds ordered as
// drawpoker-odds orders them.
unsigned bestHold(const SetCounts& t, const Deal& d, const std::array<V, handSize + 1>& most,
                  int lane, std::int64_t& best) {
    best = bestValue(most, lane);
    unsigned keep = holdCount;
    int equal = 0;
    for (int k = 0; k <= handSize; ++k) {
        const std::int32_t top = most[static_cast<std::size_t>(k)][lane];
        if (std::int64_t{top} * drawWeight(k) != best) {
            continue;
        }
        for (int i = sizeStart[k]; i < sizeStart[k + 1]; ++i) {
            const unsigned m = bySize[static_cast<std::size_t>(i)];
            if (d.paid[m][lane] == top) {
                ++equal;
                keep = std::min(keep, m);
            }
        }
    }
    if (equal > 1) {
        CategoryCounts kept = holdCounts(t, d, keep);
        for (unsigned m = keep + 1; m < holdCount; ++m) {
            if (value(d, m, lane) == best) {
                const CategoryCounts other = holdCounts(t, d, m);
                if (playsBefore(other, m, best, kept, keep, best)) {
                    keep = m;
                    kept = other;
                }
            }
        }
    }
    return keep;
}

// "Ah", "Ts": a rank letter and a suit letter, as drawpoker-odds writes them.
constexpr std::string_view rankLetters = "A23456789TJQK";
constexpr std::string_view suitLetters = "hdcs";
std::optional<Card> cardFromWord(std::string_view word) {
    const std::size_t rank = word.size() == 2 ? rankLetters.find(word[0]) : std::string_view::npos;
    const std::size_t suit = word.size() == 2 ? suitLetters.find(word[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<Card>(suit * 13 + rank);
}
std::string cardWord(Card card) {
    return {rankLetters[static_cast<std::size_t>(rankOf(card) - 1)],
            suitLetters[static_cast<std::size_t>(suitOf(card))]};
}

const char* modeWord(PlayMode m) {
    return m == PlayMode::high ? "high" : "lowball";
}
// The bets a table is for, as drawpoker-odds lists them.
const char* coinsList(int coins) {
    return coins == 5 ? "[5]" : "[1,2,3,4]";
}
std::string q(const std::string& s) {
    return '"' + s + '"';
}

struct Tables {
    SetCounts high;
    SetCounts lowball;
    std::array<Lane, laneCount> lanes;
    SetPays pays;
};

// Held by pointer, as the lanes point into it.
std::unique_ptr<Tables> tables() {
    auto t = std::make_unique<Tables>();
    t->high = setCounts(highScoring());
    t->lowball = setCounts(lowballScoring());
    t->lanes = {Lane{&t->high, paysFor(PlayMode::high, 1)},
                Lane{&t->high, paysFor(PlayMode::high, 5)},
                Lane{&t->lowball, paysFor(PlayMode::lowball, 1)}};
    t->pays = setPays(t->lanes);
    return t;
}

int laneOf(PlayMode mode, int coins) {
    return mode == PlayMode::lowball ? 2 : coins == 5 ? 1 : 0;
}

constexpr std::int64_t allDeals = 2'598'960;

// Every class, walked part by part with no list built first.
void eachDeal(const std::function<void(const DealClass&)>& visit) {
    for (std::size_t part = 0; part < dealClassParts; ++part) {
        eachDealClassOf(part, visit);
    }
}

// Every deal for the lanes asked; with `probabilities` the final hands too.
struct Sums {
    std::array<std::int64_t, laneCount> paid{};
    std::array<std::array<std::int64_t, paying + 1>, laneCount> categories{};
};

// The first `used` lanes only.
Sums everyDeal(const Tables& t, bool probabilities, int used = laneCount) {
    Sums s;
    Deal d;
    eachDeal([&](const DealClass& c) {
        number(c.rising, d);
        holdPays(t.pays, d);
        const auto most = mostOfEachSize(d);
        // The two high lanes mostly play one hold: counted once.
        unsigned counted = holdCount;
        CategoryCounts counts{};
        for (int l = 0; l < used; ++l) {
            if (!probabilities) {
                s.paid[static_cast<std::size_t>(l)] += bestValue(most, l) * c.deals;
                continue;
            }
            std::int64_t best = 0;
            const unsigned keep =
                bestHold(*t.lanes[static_cast<std::size_t>(l)].counts, d, most, l, best);
            s.paid[static_cast<std::size_t>(l)] += best * c.deals;
            if (l != 1 || keep != counted) {
                counts = holdCounts(*t.lanes[static_cast<std::size_t>(l)].counts, d, keep);
            }
            counted = keep;
            const std::int64_t weight = drawWeight(cardsIn(keep)) * c.deals;
            for (int cat = 0; cat <= paying; ++cat) {
                s.categories[static_cast<std::size_t>(l)][static_cast<std::size_t>(cat)] +=
                    counts[static_cast<std::size_t>(cat)] * weight;
            }
        }
    });
    return s;
}

std::string tableJson(const Tables& t, const Sums& s, int l, bool probabilities) {
    const auto lane = static_cast<std::size_t>(l);
    const PlayMode mode = l == 2 ? PlayMode::lowball : PlayMode::high;
    std::string out = "{\"mode\":" + q(modeWord(mode)) +
                      ",\"coins\":" + std::string(coinsList(l == 1 ? 5 : 1)) +
                      ",\"return\":" + q(Fraction(s.paid[lane], allDeals * drawScale).text());
    if (probabilities) {
        out += ",\"categories\":[";
        for (int row = 1; row <= paying + 1; ++row) {
            const auto cat = static_cast<std::size_t>(row <= paying ? row : 0);
            out += std::string(row > 1 ? "," : "") + "{\"category\":" + std::to_string(cat) +
                   ",\"probability\":" +
                   q(Fraction(s.categories[lane][cat], allDeals * drawScale).text()) +
                   ",\"share\":" +
                   q(Fraction(s.categories[lane][cat] * t.lanes[lane].pays[cat], s.paid[lane])
                         .text()) +
                   "}";
        }
        out += "]";
    }
    return out + "}";
}

std::string strategy(const Tables& t, PlayMode mode, int coins) {
    const int l = laneOf(mode, coins);
    const Chart& chart = strategyChart(mode, coins);
    std::vector<std::int64_t> deals(chart.size());
    std::vector<std::int64_t> paid(chart.size());
    std::int64_t optimal = 0;
    std::int64_t agreeing = 0;
    Deal d;
    eachDeal([&](const DealClass& c) {
        number(c.rising, d);
        holdPays(t.pays, d);
        const std::int64_t best = bestValue(mostOfEachSize(d), l);
        const ChartPlay play = chart.playCodes(c.rising);
        const std::int64_t v = value(d, play.keep, l);
        deals[play.line] += c.deals;
        paid[play.line] += v * c.deals;
        optimal += best * c.deals;
        agreeing += v == best ? c.deals : 0;
    });
    std::string out = "{\"mode\":" + q(modeWord(mode)) +
                      ",\"coins\":" + std::string(coinsList(coins)) + ",\"lines\":[";
    std::int64_t total = 0;
    for (std::size_t i = 0; i < chart.size(); ++i) {
        total += paid[i];
        const Fraction ev = deals[i] == 0 ? Fraction() : Fraction(paid[i], deals[i] * drawScale);
        out += std::string(i > 0 ? "," : "") +
               "{\"played\":" + q(Fraction(deals[i], allDeals).text()) + ",\"ev\":" + q(ev.text()) +
               "}";
    }
    return out + "],\"return\":" + q(Fraction(total, allDeals * drawScale).text()) +
           ",\"optimal\":" + q(Fraction(optimal, allDeals * drawScale).text()) +
           ",\"agreement\":" + q(Fraction(agreeing, allDeals).text()) + "}";
}

std::string chance(long double p) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.17Lg", p);
    return text.data();
}

// One table only: its scoring's sums in lane 0.
std::unique_ptr<Tables> oneTable(PlayMode mode, int coins) {
    auto t = std::make_unique<Tables>();
    t->high = setCounts(mode == PlayMode::high ? highScoring() : lowballScoring());
    const Lane lane{&t->high, paysFor(mode, coins)};
    t->lanes = {lane, lane, lane};
    t->pays = setPays(t->lanes);
    return t;
}

std::string ruin(PlayMode mode, int coins, int units) {
    const auto t = oneTable(mode, coins);
    const Sums s = everyDeal(*t, true, 1);
    std::array<Fraction, paying + 1> probability{};
    for (std::size_t c = 0; c <= paying; ++c) {
        probability[c] = Fraction(s.categories[0][c], allDeals * drawScale);
    }
    const RuinOdds r = ruinOdds(probability, t->lanes[0].pays, units);
    return "{\"mode\":" + q(modeWord(mode)) + ",\"coins\":" + std::string(coinsList(coins)) +
           ",\"units\":" + std::to_string(units) +
           ",\"beforeDoubling\":" + chance(r.beforeDoubling) + ",\"ever\":" + chance(r.ever) + "}";
}

std::string hand(PlayMode mode, int coins, const std::array<Card, handSize>& cards) {
    const SetCounts t = setCounts(mode == PlayMode::high ? highScoring() : lowballScoring());
    const Pays pays = paysFor(mode, coins);
    std::array<int, handSize> order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return codeOf(cards[a]) < codeOf(cards[b]); });
    std::array<int, handSize> rising{};
    for (int i = 0; i < handSize; ++i) {
        rising[i] = codeOf(cards[order[i]]);
    }
    Deal d;
    number(rising, d);
    struct Hold {
        unsigned keep;  // by hand position
        CategoryCounts counts;
        std::int64_t value;
    };
    std::array<Hold, holdCount> holds{};
    for (unsigned m = 0; m < holdCount; ++m) {
        unsigned keep = 0;
        for (int i = 0; i < handSize; ++i) {
            keep |= ((m >> i) & 1U) << order[i];
        }
        holds[m] = {keep, holdCounts(t, d, m), 0};
        holds[m].value = scaledValue(holds[m].counts, cardsIn(m), pays);
    }
    std::sort(holds.begin(), holds.end(), [](const Hold& a, const Hold& b) {
        return playsBefore(a.counts, a.keep, a.value, b.counts, b.keep, b.value);
    });
    std::string out = "{\"mode\":" + q(modeWord(mode)) + ",\"holds\":[";
    int place = 0;
    for (std::size_t i = 0; i < holds.size(); ++i) {
        if (i == 0 || holds[i].value != holds[i - 1].value) {
            place = static_cast<int>(i) + 1;
        }
        std::string keep;
        for (int p = 0; p < handSize; ++p) {
            if ((holds[i].keep >> p) & 1U) {
                keep += (keep.empty() ? "" : ",") + q(cardWord(cards[p]));
            }
        }
        out += std::string(i > 0 ? "," : "") + "{\"keep\":[" + keep +
               "],\"ev\":" + q(Fraction(holds[i].value, drawScale).text()) +
               ",\"place\":" + std::to_string(place) + "}";
    }
    return out + "]}";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(
            "usage: odds_floor tables | returns | strategy | ruin UNITS | hand CARDS [--lowball] "
            "[--coins N]\n",
            stderr);
        return 2;
    }
    PlayMode mode = PlayMode::high;
    int coins = 1;
    std::vector<Card> cards;
    int units = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--lowball") {
            mode = PlayMode::lowball;
        } else if (args[i] == "--coins" && i + 1 < args.size()) {
            coins = std::stoi(args[++i]);
        } else if (args[0] == "ruin" && units == 0) {
            units = std::stoi(args[i]);
        } else if (const auto card = cardFromWord(args[i])) {
            cards.push_back(*card);
        }
    }
    std::string out;
    if (args[0] == "tables" || args[0] == "returns") {
        const bool probabilities = args[0] == "tables";
        const auto t = tables();
        const Sums s = everyDeal(*t, probabilities);
        out = "{\"tables\":[" + tableJson(*t, s, 0, probabilities) + "," +
              tableJson(*t, s, 1, probabilities) + "," + tableJson(*t, s, 2, probabilities) + "," +
              tableJson(*t, s, 2, probabilities) + "]}";
        // Lowball's five-coin table is its one-coin table, named so.
        const std::string oneToFour = "\"coins\":[1,2,3,4]";
        out.replace(out.rfind(oneToFour), oneToFour.size(), "\"coins\":[5]");
    } else if (args[0] == "strategy") {
        out = strategy(*oneTable(mode, coins), mode, coins);
        // oneTable puts the table in every lane; strategy reads the lane of
        // its table, which is one of them.
    } else if (args[0] == "ruin") {
        out = ruin(mode, coins, units);
    } else if (args[0] == "hand" && cards.size() == handSize) {
        std::array<Card, handSize> h{};
        std::copy(cards.begin(), cards.end(), h.begin());
        out = hand(mode, coins, h);
    } else {
        std::fputs("odds_floor: not understood\n", stderr);
        return 2;
    }
    std::puts(out.c_str());
    return 0;
}
