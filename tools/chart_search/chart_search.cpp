// chart_search: orders a vocabulary of hold patterns into a chart of at most
// 40 lines for one table, and prints the order as chart_data.hpp spells it.
// The game's charts were found with it; drawpoker-odds never runs it, it
// only works out what the chosen order returns.
//
//   chart_search high 1 | high 5 | lowball 1 | jacks
//   chart_search high 1 10     the best it finds of at most 10 lines
//
// The search: every deal's value under every pattern is worked out once; a
// chart then plays each deal by its first line. Lines are inserted where
// they gain the most, one at a time, then each line in turn is taken out and
// the best line (itself or another) put in its best place, while that gains.
// Lowball's vocabulary is too rich to order whole: its chart is grown from
// DRAW FIVE, the line that gains most put in each time, settling as it goes.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "cards/evaluate.hpp"
#include "strategy/chart.hpp"
#include "strategy/deal_classes.hpp"
#include "strategy/draw_counts.hpp"
#include "strategy/hold_odds.hpp"
#include "strategy/hold_order.hpp"
#include "strategy/jacks_or_better.hpp"
#include "strategy/pays.hpp"
#include "strategy/table_odds.hpp"

namespace {

using S = Pattern::Shape;
using U = Pattern::Suits;

// The game's charts are at most this long; a shorter chart can be asked for.
constexpr std::size_t longestChart = 40;
std::vector<Pattern> highVocabulary(bool jacks) {
    std::vector<Pattern> v;
    for (int c = 1; c <= 6; ++c) {
        v.push_back({.shape = S::pat, .cards = handSize, .category = c});
    }
    v.push_back({.shape = S::quads, .cards = 4});
    v.push_back({.shape = S::trips, .cards = 3});
    v.push_back({.shape = S::twoPair, .cards = 4});
    v.push_back({.shape = S::pair, .cards = 2});
    if (jacks) {
        v.push_back({.shape = S::pair, .cards = 2, .high = 2});
        v.push_back({.shape = S::pair, .cards = 2, .high = 0});
    }
    const std::vector<int> highs = jacks ? std::vector<int>{-1, 0, 1, 2, 3} : std::vector<int>{-1};
    for (int n = 2; n <= 4; ++n) {
        for (int w = 0; w <= 3; ++w) {
            v.push_back({.shape = S::royal, .cards = n, .ways = w});
        }
        for (int w = 0; w <= 5; ++w) {
            for (int h : highs) {
                if (h <= n) {
                    v.push_back({.shape = S::straightFlush, .cards = n, .ways = w, .high = h});
                }
            }
        }
        for (int h : highs) {
            if (h <= n) {
                v.push_back({.shape = S::flush, .cards = n, .high = h});
            }
        }
    }
    for (int n = 1; n <= 4; ++n) {
        for (int w = 0; w <= 5; ++w) {
            for (int h : highs) {
                if (h <= n) {
                    v.push_back({.shape = S::straight, .cards = n, .ways = w, .high = h});
                }
            }
        }
        if (jacks) {
            for (U u : {U::any, U::unsuited}) {
                v.push_back({.shape = S::highCards, .cards = n, .suits = u});
            }
        }
    }
    v.push_back({.shape = S::drawFive});
    return v;
}

std::vector<Pattern> lowballVocabulary() {
    std::vector<Pattern> v;
    for (int c = 1; c <= 8; ++c) {
        v.push_back({.shape = S::pat, .cards = handSize, .category = c});
    }
    // n cards of different ranks, the top one `top` or lower and the second
    // `second` or lower (0: below the top). No two patterns fit the same holds.
    for (int n = 1; n <= 4; ++n) {
        for (int top = n; top <= 8; ++top) {
            for (int second = 0; second < top - 1; ++second) {
                if ((n == 1 && second != 0) || (second != 0 && second < n - 1)) {
                    continue;
                }
                for (U u : {U::any, U::suited, U::unsuited}) {
                    if (n == 1 && u != U::any) {
                        continue;
                    }
                    v.push_back(
                        {.shape = S::low, .cards = n, .top = top, .second = second, .suits = u});
                    // Three or four cards may still fit straights, which pay nothing.
                    for (int straights = 0; n >= 3 && straights <= 5 - n; ++straights) {
                        v.push_back({.shape = S::low,
                                     .cards = n,
                                     .top = top,
                                     .second = second,
                                     .suits = u,
                                     .straights = straights});
                    }
                }
            }
        }
    }
    // Every set of up to four low ranks on its own.
    for (unsigned ranks = 1; ranks < (1U << 8); ++ranks) {
        const int n = std::popcount(ranks);
        if (n > 4 || n == 1) {
            continue;
        }
        for (U u : {U::any, U::suited}) {
            if (n == 1 && u != U::any) {
                continue;
            }
            v.push_back({.shape = S::low, .cards = n, .suits = u, .ranks = ranks});
        }
    }
    v.push_back({.shape = S::drawFive});
    return v;
}

struct Problem {
    std::size_t patterns = 0;
    std::vector<std::uint32_t> dealStart;  // entries of deal d: dealStart[d] .. [d + 1]
    std::vector<std::uint16_t> entryPattern;
    std::vector<std::int64_t> entryValue;               // the hold's value times the class's deals
    std::vector<std::vector<std::uint32_t>> byPattern;  // entry numbers
    std::int64_t optimal = 0;
    std::int64_t scale = 0;
    std::vector<std::uint16_t> bestLine;  // the first vocabulary line a best hold fits
    std::vector<double> dealWeight;       // deals of each class
};

template <int Top>
Problem buildProblem(const Chart& vocabulary, const DrawCountsUpTo<Top>& counts,
                     const PaysUpTo<Top>& pays) {
    const std::vector<DealClass>& classes = dealClasses();
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    struct Part {
        std::vector<std::uint32_t> sizes;
        std::vector<std::uint16_t> pattern;
        std::vector<std::int64_t> value;
        std::int64_t optimal = 0;
        std::vector<std::uint16_t> bestLine;
    };
    std::vector<Part> parts(threads);
    std::vector<std::thread> workers;
    const std::size_t per = (classes.size() + threads - 1) / threads;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            Part& part = parts[t];
            HoldCountsUpTo<Top> holds{};
            std::vector<int> keeps;
            const std::size_t end = std::min(classes.size(), (t + 1) * per);
            for (std::size_t d = t * per; d < end; ++d) {
                const DealClass& deal = classes[d];
                counts.holdCounts(deal.rising, holds);
                std::array<std::int64_t, holdCount> value{};
                std::int64_t best = 0;
                for (unsigned keep = 0; keep < holdCount; ++keep) {
                    value[keep] = scaledValue(holds[keep], cardsIn(keep), pays) * deal.deals;
                    best = std::max(best, value[keep]);
                }
                part.optimal += best;
                unsigned bestKeep = 0;
                for (unsigned keep = 0; keep < holdCount; ++keep) {
                    if (value[keep] == best) {
                        bestKeep = keep;
                        break;
                    }
                }
                part.bestLine.push_back(static_cast<std::uint16_t>(
                    vocabulary.lineOfCodes(deal.rising, bestKeep).value_or(vocabulary.size())));
                vocabulary.holdsByLine(deal.rising, keeps);
                std::uint32_t n = 0;
                for (std::size_t p = 0; p < keeps.size(); ++p) {
                    if (keeps[p] >= 0) {
                        part.pattern.push_back(static_cast<std::uint16_t>(p));
                        part.value.push_back(value[static_cast<std::size_t>(keeps[p])]);
                        ++n;
                    }
                }
                part.sizes.push_back(n);
            }
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
    Problem problem;
    problem.patterns = vocabulary.size();
    problem.scale = tableOddsDetail::allDeals * drawScale;
    problem.dealStart.push_back(0);
    for (const Part& part : parts) {
        for (std::uint32_t n : part.sizes) {
            problem.dealStart.push_back(problem.dealStart.back() + n);
        }
        problem.entryPattern.insert(problem.entryPattern.end(), part.pattern.begin(),
                                    part.pattern.end());
        problem.entryValue.insert(problem.entryValue.end(), part.value.begin(), part.value.end());
        problem.optimal += part.optimal;
        problem.bestLine.insert(problem.bestLine.end(), part.bestLine.begin(), part.bestLine.end());
    }
    for (const DealClass& deal : classes) {
        problem.dealWeight.push_back(deal.deals);
    }
    problem.byPattern.resize(problem.patterns);
    for (std::uint32_t e = 0; e < problem.entryPattern.size(); ++e) {
        problem.byPattern[problem.entryPattern[e]].push_back(e);
    }
    return problem;
}

class Search {
  public:
    Search(const Problem& problem, std::size_t drawFive, std::size_t maxLines)
        : maxLines_(maxLines),
          p_(problem),
          drawFive_(drawFive),
          deals_(problem.dealStart.size() - 1),
          position_(problem.patterns, -1),
          dealOf_(problem.entryPattern.size()),
          current_(deals_),
          currentValue_(deals_) {
        for (std::size_t d = 0; d < deals_; ++d) {
            for (std::uint32_t e = p_.dealStart[d]; e < p_.dealStart[d + 1]; ++e) {
                dealOf_[e] = static_cast<std::uint32_t>(d);
            }
        }
    }

    // The whole vocabulary in the order its pairs prefer, then each line
    // moved where it gains while any does, then the lines whose loss costs
    // least taken out until the chart is short enough.
    // Lines added one at a time where the most is gained, settling the
    // order after each: for a vocabulary so rich that the whole of it ordered
    // is too slow to shorten.
    void grow() {
        chart_ = {drawFive_};
        renumber();
        for (std::size_t d = 0; d < deals_; ++d) {
            refresh(d);
        }
        while (chart_.size() < maxLines_) {
            const Insertion best = bestInsertion();
            if (best.gain <= 0) {
                break;
            }
            insert(best);
            if (chart_.size() % 4 == 0) {
                improve();
            }
        }
        improve();
        while (chart_.size() > 1 && removeCheapest(true)) {
        }
        readingOrder();
        report("final");
    }

    void run() {
        chart_ = meanValueOrder();
        renumber();
        for (std::size_t d = 0; d < deals_; ++d) {
            refresh(d);
        }
        report("mean order");

        improve();
        report("improved");
        if (vocabulary_ != nullptr) {
            confusions(*vocabulary_);
        }
        while (chart_.size() > maxLines_) {
            removeCheapest();
            // Long charts only shed lines; short ones settle after each few.
            if (chart_.size() % (chart_.size() > 2 * maxLines_ ? 64 : 8) == 0) {
                improve();
            }
        }
        improve();
        while (chart_.size() > 1 && removeCheapest(true)) {
        }
        readingOrder();
        report("final");
    }

    void report(const char* stage) const {
        std::fprintf(
            stderr, "%-12s %3zu lines %.6f %%\n", stage, chart_.size(),
            static_cast<double>(p_.optimal - total()) / static_cast<double>(p_.scale) * 100);
    }

    // Sweeps while one gains, and a few more after moves that only lift a
    // line: what they lift may let another gain.
    void improve() {
        int liftsLeft = 3;
        for (bool better = true; better || liftsLeft-- > 0;) {
            better = false;
            for (std::size_t i = 0; i + 1 < chart_.size(); ++i) {
                const std::size_t line = chart_[i];
                const std::int64_t before = total();
                remove(i);
                const Insertion own = bestPlace(line);
                const Insertion other = bestInsertion();
                const Insertion best = other.gain > own.gain ? other : own;
                // The branches that leave a line out read alike, but the
                // cascade may only be tried once a better place is ruled out.
                if (best.gain <= 0 && total() > before) {  // NOLINT(bugprone-branch-clone)
                    // The line cost more than it gave: it stays out.
                    better = true;
                    liftsLeft = 3;
                    --i;
                } else if (total() + best.gain > before) {
                    insert(best);
                    better = true;
                    liftsLeft = 3;
                } else if (total() == before && cascade(i, before)) {
                    // Lines that only stood in for each other went together.
                    better = true;
                    liftsLeft = 3;
                    --i;
                } else if (total() + best.gain == before && best.pattern == line) {
                    // As good as before, and as high as it can stand: a line
                    // above the lines it covers lets them move past others.
                    insert(best);
                } else {
                    insert({line, i, 0});
                }
            }
        }
    }

    std::int64_t total() const {
        std::int64_t sum = 0;
        for (std::int64_t v : currentValue_) {
            sum += v;
        }
        return sum;
    }
    const std::vector<std::size_t>& chart() const { return chart_; }

    // The losses by the line played and the line a best hold fits.
    void confusions(const Chart& vocabulary) const {
        std::vector<std::tuple<std::int64_t, std::size_t, std::size_t>> loss;
        std::map<std::pair<std::size_t, std::size_t>, std::int64_t> byPair;
        for (std::size_t d = 0; d < deals_; ++d) {
            std::int64_t best = 0;
            for (std::uint32_t e = p_.dealStart[d]; e < p_.dealStart[d + 1]; ++e) {
                if (p_.entryPattern[e] == p_.bestLine[d]) {
                    best = p_.entryValue[e];
                }
            }
            if (best > currentValue_[d]) {
                byPair[{chart_[static_cast<std::size_t>(current_[d])], p_.bestLine[d]}] +=
                    best - currentValue_[d];
            }
        }
        loss.reserve(byPair.size());
        for (const auto& [key, v] : byPair) {
            loss.emplace_back(v, key.first, key.second);
        }
        std::sort(loss.rbegin(), loss.rend());
        for (std::size_t i = 0; i < std::min<std::size_t>(20, loss.size()); ++i) {
            const auto& [v, played, best] = loss[i];
            std::fprintf(stderr, "%10.6f %%  played %-40s best %s\n",
                         static_cast<double>(v) / static_cast<double>(p_.scale) * 100,
                         vocabulary.rule(played).c_str(),
                         best < vocabulary.size() ? vocabulary.rule(best).c_str() : "?");
        }
    }

  private:
    // Neighbours that never share a deal, or whose order changes nothing,
    // stand in falling order of what they pay: the chart reads top down.
    void readingOrder() {
        const std::vector<double> mean = meanValues();
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t i = 0; i + 2 < chart_.size(); ++i) {
                const std::size_t a = chart_[i];
                const std::size_t b = chart_[i + 1];
                if (mean[b] <= mean[a]) {
                    continue;
                }
                const std::int64_t before = total();
                remove(i + 1);
                insert({b, i, 0});
                if (total() == before) {
                    moved = true;
                } else {
                    remove(i);
                    insert({b, i + 1, 0});
                }
            }
        }
    }

    // Each pattern's summed hold value and deal weight over the deals that
    // have it.
    std::pair<std::vector<double>, std::vector<double>> valueAndWeight() const {
        std::vector<double> value(p_.patterns);
        std::vector<double> weight(p_.patterns);
        for (std::size_t d = 0; d < deals_; ++d) {
            for (std::uint32_t e = p_.dealStart[d]; e < p_.dealStart[d + 1]; ++e) {
                value[p_.entryPattern[e]] += static_cast<double>(p_.entryValue[e]);
                weight[p_.entryPattern[e]] += p_.dealWeight[d];
            }
        }
        return {std::move(value), std::move(weight)};
    }

    std::vector<double> meanValues() const {
        auto [value, weight] = valueAndWeight();
        for (std::size_t i = 0; i < p_.patterns; ++i) {
            value[i] = weight[i] > 0 ? value[i] / weight[i] : 0;
        }
        return value;
    }

    // With line `place` just taken out and nothing changed, the deals it
    // played fell to lines that keep the same cards. Takes out, up to three
    // deep, the line that now plays most of them, while that gains over
    // `before`; otherwise puts all back. `place` is where the first stood.
    bool cascade(std::size_t place, std::int64_t before) {
        std::vector<std::pair<std::size_t, std::size_t>> removed;  // (pattern, place)
        removed.emplace_back(std::size_t{p_.patterns}, place);
        for (int depth = 0; depth < 3; ++depth) {
            std::vector<std::int64_t> played(chart_.size());
            for (std::size_t d = 0; d < deals_; ++d) {
                played[static_cast<std::size_t>(current_[d])] += p_.dealWeight[d] > 0 ? 1 : 0;
            }
            // The absorber: the first line below `place` that plays the most.
            std::size_t next = chart_.size() - 1;
            for (std::size_t j = place; j + 1 < chart_.size(); ++j) {
                if (played[j] > 0 && (next == chart_.size() - 1 || played[j] > played[next])) {
                    next = j;
                }
            }
            if (next + 1 == chart_.size()) {
                break;
            }
            removed.emplace_back(chart_[next], next);
            remove(next);
            if (total() > before) {
                return true;
            }
        }
        for (std::size_t k = removed.size(); k-- > 1;) {
            insert({removed[k].first, removed[k].second, 0});
        }
        return false;
    }

    // Patterns by the mean value of their hold over the deals that have
    // them, best first: a line that stands for a better draw comes first.
    std::vector<std::size_t> meanValueOrder() const {
        // Named, not bound: a lambda below takes them.
        const auto sums = valueAndWeight();
        const std::vector<double>& value = sums.first;
        const std::vector<double>& weight = sums.second;
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < p_.patterns; ++i) {
            if (i != drawFive_ && weight[i] > 0) {
                order.push_back(i);
            }
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return value[a] / weight[a] > value[b] / weight[b];
        });
        order.push_back(drawFive_);
        return order;
    }

    // Takes out the line whose deals lose least by falling to their next line.
    bool removeCheapest(bool onlyFree = false) {
        std::vector<std::int64_t> cost(chart_.size());
        for (std::size_t d = 0; d < deals_; ++d) {
            int second = -1;
            std::int64_t secondValue = 0;
            for (std::uint32_t e = p_.dealStart[d]; e < p_.dealStart[d + 1]; ++e) {
                const int at = position_[p_.entryPattern[e]];
                if (at > current_[d] && (second < 0 || at < second)) {
                    second = at;
                    secondValue = p_.entryValue[e];
                }
            }
            cost[static_cast<std::size_t>(current_[d])] +=
                second < 0 ? std::int64_t{1} << 60 : currentValue_[d] - secondValue;
        }
        std::size_t cheapest = 0;
        for (std::size_t i = 0; i + 1 < chart_.size(); ++i) {
            if (cost[i] < cost[cheapest]) {
                cheapest = i;
            }
        }
        if (onlyFree && cost[cheapest] != 0) {
            return false;
        }
        remove(cheapest);
        return true;
    }

    struct Insertion {
        std::size_t pattern = 0;
        std::size_t place = 0;
        std::int64_t gain = 0;
    };

    void renumber() {
        std::fill(position_.begin(), position_.end(), -1);
        for (std::size_t i = 0; i < chart_.size(); ++i) {
            position_[chart_[i]] = static_cast<int>(i);
        }
    }

    // The deal's first line in the chart.
    void refresh(std::size_t d) {
        int first = -1;
        std::int64_t value = 0;
        for (std::uint32_t e = p_.dealStart[d]; e < p_.dealStart[d + 1]; ++e) {
            const int at = position_[p_.entryPattern[e]];
            if (at >= 0 && (first < 0 || at < first)) {
                first = at;
                value = p_.entryValue[e];
            }
        }
        current_[d] = first;
        currentValue_[d] = value;
    }

    Insertion bestInsertion() const {
        Insertion best;
        for (std::size_t pattern = 0; pattern < p_.patterns; ++pattern) {
            if (position_[pattern] < 0) {
                const Insertion i = bestPlace(pattern);
                if (i.gain > best.gain) {
                    best = i;
                }
            }
        }
        return best;
    }

    // Where a pattern gains most; of equal places the highest.
    Insertion bestPlace(std::size_t pattern) const {
        std::vector<std::int64_t> gainAt(chart_.size() + 1);
        for (std::uint32_t e : p_.byPattern[pattern]) {
            const std::uint32_t d = dealOf_[e];
            gainAt[static_cast<std::size_t>(current_[d])] += p_.entryValue[e] - currentValue_[d];
        }
        Insertion best{pattern, chart_.size() - 1, gainAt[chart_.size() - 1]};
        std::int64_t suffix = 0;
        for (std::size_t place = chart_.size(); place-- > 0;) {
            suffix += gainAt[place];
            if (suffix >= best.gain) {
                best = {pattern, place, suffix};
            }
        }
        return best;
    }

    void insert(const Insertion& at) {
        chart_.insert(chart_.begin() + static_cast<std::ptrdiff_t>(at.place), at.pattern);
        renumber();
        for (std::size_t d = 0; d < deals_; ++d) {
            if (current_[d] >= static_cast<int>(at.place)) {
                ++current_[d];
            }
        }
        for (std::uint32_t e : p_.byPattern[at.pattern]) {
            const std::uint32_t d = dealOf_[e];
            if (current_[d] > static_cast<int>(at.place)) {
                current_[d] = static_cast<int>(at.place);
                currentValue_[d] = p_.entryValue[e];
            }
        }
    }

    void remove(std::size_t place) {
        chart_.erase(chart_.begin() + static_cast<std::ptrdiff_t>(place));
        renumber();
        for (std::size_t d = 0; d < deals_; ++d) {
            if (current_[d] == static_cast<int>(place)) {
                refresh(d);
            } else if (current_[d] > static_cast<int>(place)) {
                --current_[d];
            }
        }
    }

  public:
    const Chart* vocabulary_ = nullptr;

  private:
    std::size_t maxLines_;
    const Problem& p_;
    std::size_t drawFive_;
    std::size_t deals_;
    std::vector<int> position_;
    std::vector<std::uint32_t> dealOf_;
    std::vector<int> current_;
    std::vector<std::int64_t> currentValue_;
    std::vector<std::size_t> chart_;
};

// The data file's spelling: the shape, then each field that differs from
// the pattern's default, by name.
std::string spelt(const Pattern& p) {
    const char* shapes[] = {"pat",           "quads", "trips",    "twoPair",   "pair", "royal",
                            "straightFlush", "flush", "straight", "highCards", "low",  "drawFive"};
    const char* suits[] = {"U::any", "U::suited", "U::unsuited"};
    const Pattern open;
    std::string s = "{.shape = S::" + std::string(shapes[static_cast<int>(p.shape)]);
    const auto field = [&s](const char* name, const std::string& value) {
        s += ", .";
        s += name;
        s += " = " + value;
    };
    const auto number = [&field](const char* name, auto value, auto unset) {
        if (value != unset) {
            field(name, std::to_string(value));
        }
    };
    number("cards", p.cards, open.cards);
    number("category", p.category, open.category);
    number("ways", p.ways, open.ways);
    number("high", p.high, open.high);
    number("top", p.top, open.top);
    number("second", p.second, open.second);
    if (p.suits != open.suits) {
        field("suits", suits[static_cast<int>(p.suits)]);
    }
    number("ranks", p.ranks, open.ranks);
    number("straights", p.straights, open.straights);
    return s + "}";
}

template <int Top>
int searchTable(const std::vector<Pattern>& vocabulary, const Scoring& scoring, bool lowball,
                PlayMode mode, const PaysUpTo<Top>& pays, bool grow = false,
                std::size_t maxLines = longestChart) {
    std::vector<ChartLine> lines;
    lines.reserve(vocabulary.size());
    for (const Pattern& p : vocabulary) {
        lines.push_back({p, patternRule(p, mode)});
    }
    const Chart all(lines, scoring, lowball);
    const DrawCountsUpTo<Top> counts(scoring);
    const Problem problem = buildProblem(all, counts, pays);
    std::fprintf(stderr, "%zu patterns, %zu entries\n", problem.patterns,
                 problem.entryPattern.size());
    Search search(problem, vocabulary.size() - 1, maxLines);
    search.vocabulary_ = &all;
    if (grow) {
        search.grow();
    } else {
        search.run();
    }
    search.confusions(all);
    const double gap = static_cast<double>(problem.optimal - search.total()) /
                       static_cast<double>(problem.scale) * 100;
    std::printf("// %zu lines, %.6f %% below the best play\n", search.chart().size(), gap);
    for (std::size_t line : search.chart()) {
        std::printf("    // %s\n    %s,\n", all.rule(line).c_str(),
                    spelt(vocabulary[line]).c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "jacks") {
        static const Scoring scoring(jacksOrBetter);
        return searchTable<jacksOrBetterTop>(highVocabulary(true), scoring, false, PlayMode::high,
                                             jacksOrBetterPays);
    }
    if ((args.size() == 2 || args.size() == 3) && (args[0] == "high" || args[0] == "lowball")) {
        const PlayMode mode = args[0] == "high" ? PlayMode::high : PlayMode::lowball;
        const int coins = args[1] == "5" ? 5 : 1;
        const bool high = mode == PlayMode::high;
        const std::size_t lines =
            args.size() == 3 ? std::stoul(std::string(args[2])) : longestChart;
        return searchTable<Scoring::maxCategory>(high ? highVocabulary(false) : lowballVocabulary(),
                                                 high ? highScoring() : lowballScoring(), !high,
                                                 mode, paysFor(mode, coins), !high,
                                                 std::clamp<std::size_t>(lines, 1, longestChart));
    }
    std::fputs("usage: chart_search high 1|5 [LINES], lowball 1 [LINES], jacks\n", stderr);
    return 2;
}
