// The charts as a learner reads them: each line's words taken as
// `--strategy` defines them (chart_words.cpp), nothing of the chart's own
// patterns, and every deal played by that reading. Where a line could be
// read two ways the return would differ from the chart's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cards/hand_names.hpp"
#include "strategy/chart.hpp"
#include "strategy/chart_odds.hpp"
#include "strategy/deal_classes.hpp"
#include "strategy/hold_odds.hpp"
#include "strategy/short_chart.hpp"
#include "strategy/table_odds.hpp"

namespace {

// A kept card as the words speak of it: rank 1 (ace) to 13, and a suit.
struct Kept {
    int rank;
    int suit;
};
using Hold = std::vector<Kept>;

bool oneSuit(const Hold& hold) {
    return std::all_of(hold.begin(), hold.end(),
                       [&](const Kept& k) { return k.suit == hold.front().suit; });
}

bool differentRanks(const Hold& hold) {
    for (std::size_t i = 0; i < hold.size(); ++i) {
        for (std::size_t j = i + 1; j < hold.size(); ++j) {
            if (hold[i].rank == hold[j].rank) {
                return false;
            }
        }
    }
    return true;
}

// "the ten straights (ace to five up to ten to ace)" a hold fits.
int straightsFitted(const Hold& hold) {
    int fitted = 0;
    for (int low = 1; low <= 10; ++low) {
        const bool inside = std::all_of(hold.begin(), hold.end(), [&](const Kept& k) {
            const int rank = k.rank == 1 && low == 10 ? 14 : k.rank;
            return rank >= low && rank < low + 5;
        });
        fitted += inside ? 1 : 0;
    }
    return fitted;
}

// The kept ranks from the top down; the ace highest in high poker, lowest
// in lowball.
std::vector<int> fromTheTop(const Hold& hold, bool aceHigh) {
    std::vector<int> ranks;
    for (const Kept& k : hold) {
        ranks.push_back(aceHigh && k.rank == 1 ? 14 : k.rank);
    }
    std::sort(ranks.rbegin(), ranks.rend());
    return ranks;
}

int mostOfOneSuit(const Hold& hold) {
    std::array<int, 4> count{};
    for (const Kept& k : hold) {
        ++count[static_cast<std::size_t>(k.suit)];
    }
    return *std::max_element(count.begin(), count.end());
}

int countOfRank(const Hold& hold, int rank) {
    return static_cast<int>(
        std::count_if(hold.begin(), hold.end(), [&](const Kept& k) { return k.rank == rank; }));
}

// "X" of a low as a rank: "A" is the ace.
int lowRank(const std::string& word) {
    return word == "A" ? 1 : std::stoi(word);
}

// A line read: how many cards it keeps and what they must be. The five
// dealt cards are given for PAT, which names the hand they make.
struct Reading {
    int cards = 0;
    std::function<bool(const Hold&, int category)> fits;
};

// The paying hand a name stands for, by the pay table's own names.
int categoryNamed(const std::string& name, bool high) {
    for (int c = 1; c <= 8; ++c) {
        std::string shown(handName(high ? c : c + 8));
        shown.erase(shown.find_last_not_of(' ') + 1);
        shown.erase(0, shown.find_first_not_of(' '));
        if (shown == name) {
            return c;
        }
    }
    ADD_FAILURE() << "no hand named " << name;
    return -1;
}

Reading read(const std::string& line, bool high) {
    std::vector<std::string> parts;  // the words before each comma
    std::stringstream in(line);
    for (std::string part; std::getline(in, part, ',');) {
        parts.push_back(part.substr(part.find_first_not_of(' ')));
    }
    const std::string head = parts.front();
    std::vector<std::function<bool(const Hold&)>> also;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& q = parts[i];
        std::smatch count;
        if (q == "OPEN") {
            also.emplace_back([](const Hold& h) { return straightsFitted(h) == 2; });
        } else if (q == "INSIDE") {
            also.emplace_back([](const Hold& h) { return straightsFitted(h) == 1; });
        } else if (q == "SUITED") {
            also.emplace_back([](const Hold& h) { return oneSuit(h); });
        } else if (q == "NOT ALL ONE SUIT") {
            also.emplace_back([](const Hold& h) { return !oneSuit(h); });
        } else if (q == "NO STRAIGHT") {
            also.emplace_back([](const Hold& h) { return straightsFitted(h) == 0; });
        } else if (std::regex_match(q, count,
                                    std::regex(R"(EXACTLY (\d) STRAIGHTS?|(\d) WAYS?)"))) {
            const int n = std::stoi(count[1].matched ? count[1].str() : count[2].str());
            also.emplace_back([n](const Hold& h) { return straightsFitted(h) == n; });
        } else if (q.ends_with(" OR LOWER") && head == "ONE CARD") {
            const int top = lowRank(q.substr(0, q.find(' ')));
            also.emplace_back([top](const Hold& h) { return h[0].rank <= top; });
        } else {
            ADD_FAILURE() << "a word the chart does not define: " << q;
        }
    }
    auto withAlso = [also](std::function<bool(const Hold&)> base) {
        return [base, also](const Hold& h, int) {
            return base(h) &&
                   std::all_of(also.begin(), also.end(), [&](const auto& f) { return f(h); });
        };
    };

    Reading r;
    if (head.starts_with("PAT ")) {
        std::string name = head.substr(4);
        name = name.substr(0, name.find(" OR "));  // the machine's name, then plain words
        const int category = categoryNamed(name, high);
        r.cards = 5;
        r.fits = [category](const Hold&, int dealt) { return dealt == category; };
        return r;
    }
    const std::pair<const char*, int> groups[] = {
        {"FOUR OF A KIND", 4}, {"THREE OF A KIND", 3}, {"TWO PAIR", 4}, {"PAIR", 2}};
    for (const auto& [name, cards] : groups) {
        if (head == name) {
            r.cards = cards;
            const bool twoPairs = head == "TWO PAIR";
            r.fits = withAlso([twoPairs](const Hold& h) {
                return std::all_of(h.begin(), h.end(), [&](const Kept& k) {
                    return countOfRank(h, k.rank) == (twoPairs ? 2 : static_cast<int>(h.size()));
                });
            });
            return r;
        }
    }
    if (head == "DRAW FIVE") {
        r.cards = 0;
        r.fits = [](const Hold&, int) { return true; };
        return r;
    }
    if (head == "ONE CARD") {
        r.cards = 1;
        r.fits = withAlso([](const Hold&) { return true; });
        return r;
    }
    if (head.starts_with("KEEP ")) {
        std::vector<int> ranks;
        std::stringstream words(head.substr(5));
        for (std::string word; std::getline(words, word, '-');) {
            ranks.push_back(lowRank(word));
        }
        r.cards = static_cast<int>(ranks.size());
        r.fits = withAlso([ranks](const Hold& h) {
            return differentRanks(h) && std::all_of(h.begin(), h.end(), [&](const Kept& k) {
                       return std::find(ranks.begin(), ranks.end(), k.rank) != ranks.end();
                   });
        });
        return r;
    }
    // "n TO A ..." and "n TO AN ...".
    std::smatch toA;
    if (!std::regex_match(head, toA, std::regex(R"((\d) TO AN? (.+))"))) {
        ADD_FAILURE() << "a line the words do not read: " << line;
        return r;
    }
    const std::string hand = toA[2];
    r.cards = std::stoi(toA[1]);
    if (hand == "ROYAL") {
        r.fits = withAlso([](const Hold& h) {
            return oneSuit(h) && std::all_of(h.begin(), h.end(), [](const Kept& k) {
                       return k.rank == 1 || k.rank >= 10;
                   });
        });
    } else if (hand == "STRAIGHT FLUSH") {
        r.fits = withAlso([](const Hold& h) { return oneSuit(h) && straightsFitted(h) > 0; });
    } else if (hand == "FLUSH") {
        r.fits = withAlso([](const Hold& h) { return oneSuit(h); });
    } else if (hand == "STRAIGHT") {
        r.fits =
            withAlso([](const Hold& h) { return differentRanks(h) && straightsFitted(h) > 0; });
    } else if (hand.ends_with(" LOW")) {
        // "X-Y LOW" or "X LOW": the highest X or lower, the next Y or lower.
        const std::string tops = hand.substr(0, hand.size() - 4);
        const std::size_t dash = tops.find('-');
        const int top = lowRank(tops.substr(0, dash));
        const int second = dash == std::string::npos ? 13 : lowRank(tops.substr(dash + 1));
        r.fits = withAlso([top, second](const Hold& h) {
            const std::vector<int> ranks = fromTheTop(h, false);
            return differentRanks(h) && ranks[0] <= 8 && ranks[0] <= top &&
                   (ranks.size() < 2 || ranks[1] <= second);
        });
    } else {
        ADD_FAILURE() << "a hand the words do not name: " << line;
    }
    return r;
}

// The hold the words' tie rule keeps of those that fit the first line:
// the higher cards (lowball: the lower) from the top down, then more cards
// of one suit (lowball: fewer).
bool before(const Hold& a, const Hold& b, bool high) {
    const std::vector<int> ra = fromTheTop(a, high);
    const std::vector<int> rb = fromTheTop(b, high);
    if (ra != rb) {
        return high ? ra > rb : ra < rb;
    }
    return high ? mostOfOneSuit(a) > mostOfOneSuit(b) : mostOfOneSuit(a) < mostOfOneSuit(b);
}

// The return of a chart played by its words over every class of deals.
Fraction readersReturn(const Chart& chart, PlayMode mode, int coins) {
    const bool high = mode == PlayMode::high;
    std::vector<Reading> lines;
    for (std::size_t i = 0; i < chart.size(); ++i) {
        lines.push_back(read(chart.rule(i), high));
    }
    const DrawCounts& counts = drawCounts(mode);
    const Pays pays = paysFor(mode, coins);
    const std::vector<DealClass>& deals = dealClasses();
    auto part = [&](std::size_t from, std::size_t to) {
        std::int64_t paid = 0;
        HoldCounts holds{};
        for (std::size_t d = from; d < to; ++d) {
            const DealClass& deal = deals[d];
            counts.holdCounts(deal.rising, holds);
            const int category = counts.scoring().categoryOfCodes(deal.rising);
            std::array<Hold, holdCount> kept;
            for (unsigned keep = 0; keep < holdCount; ++keep) {
                for (int i = 0; i < handSize; ++i) {
                    if ((keep >> i) & 1U) {
                        kept[keep].push_back(
                            {rankOfCode(deal.rising[i]) + 1, suitOfCode(deal.rising[i])});
                    }
                }
            }
            int chosen = -1;
            for (const Reading& line : lines) {
                for (unsigned keep = 0; keep < holdCount; ++keep) {
                    if (cardsIn(keep) == line.cards && line.fits(kept[keep], category) &&
                        (chosen < 0 ||
                         before(kept[keep], kept[static_cast<unsigned>(chosen)], high))) {
                        chosen = static_cast<int>(keep);
                    }
                }
                if (chosen >= 0) {
                    break;
                }
            }
            const auto keep = static_cast<unsigned>(chosen);
            paid += scaledValue(holds[keep], cardsIn(keep), pays) * deal.deals;
        }
        return paid;
    };
    std::vector<std::future<std::int64_t>> parts;
    constexpr std::size_t pieces = 8;
    for (std::size_t p = 0; p < pieces; ++p) {
        parts.push_back(std::async(std::launch::async, part, deals.size() * p / pieces,
                                   deals.size() * (p + 1) / pieces));
    }
    std::int64_t paid = 0;
    for (auto& p : parts) {
        paid += p.get();
    }
    return Fraction(paid, tableOddsDetail::allDeals * drawScale);
}

TEST(ChartReading, EachLineReadFromItsWordsGivesTheChartsOwnReturn) {
    for (const auto& [mode, coins] : {std::pair{PlayMode::high, 1}, std::pair{PlayMode::high, 5},
                                      std::pair{PlayMode::lowball, 1}}) {
        SCOPED_TRACE(std::string(mode == PlayMode::high ? "high " : "lowball ") +
                     std::to_string(coins));
        EXPECT_EQ(readersReturn(strategyChart(mode, coins), mode, coins),
                  chartOdds(mode, coins).chartReturn);
    }
}

// The shorter charts of --strategy --lines read the same way.
TEST(ChartReading, TheShorterChartsReadFromTheirWordsToo) {
    for (const auto& [mode, coins] : {std::pair{PlayMode::high, 1}, std::pair{PlayMode::high, 5},
                                      std::pair{PlayMode::lowball, 1}}) {
        for (const ChartLength& length : chartLengths(mode, coins)) {
            SCOPED_TRACE(std::to_string(length.lines) + " lines");
            const Chart& chart = chartOfAtMost(mode, coins, length.lines);
            EXPECT_EQ(readersReturn(chart, mode, coins),
                      chartOdds(chart, drawCounts(mode), paysFor(mode, coins)).chartReturn);
        }
    }
}

}  // namespace
