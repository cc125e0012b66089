/*
 * Turns chart patterns into rule text, finds which of the 32 holds of a dealt hand fit a chart
 * line, and picks the play. Hands are sorted by card code first, and keep masks then count places
 * in that sorted order; lineOfHold and play translate from and to the order of the hand as given.
 * Playing goes down the lines and stops at the first with a fitting hold, and preferred chooses
 * between several. The pattern test exists twice, for one hold in fitsKept and as bit sets in
 * HoldSets, so a change to a pattern's meaning belongs in both, or lineOfCodes and playCodes will
 * disagree.
 */
#include "strategy/chart.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "strategy/chart_data.hpp"

namespace {

constexpr int windowCount = 10;  // ace to five .. ten to ace
// The ace is code 0 and the ten to the king are codes 9 to 12, so these five ranks are not
// neighbouring bits.
constexpr unsigned royalRanks = 1U | (0xFU << 9);
constexpr int highestLowRank = 7;  // rank code of the eight

// Window w starts at rank code w, so w = 3 gives bits 3 to 7, the four to the eight. The last
// window needs its own mask, as 0x1F << 9 would set bit 13 instead of the ace's bit 0.
constexpr unsigned windowMask(int w) {
    return w == windowCount - 1 ? royalRanks : 0x1FU << w;
}

// How many straights hold every rank of a rank mask.
constexpr std::array<std::uint8_t, 1U << rankCount> waysTable() {
    std::array<std::uint8_t, 1U << rankCount> ways{};
    for (unsigned mask = 0; mask < ways.size(); ++mask) {
        for (int w = 0; w < windowCount; ++w) {
            // A window counts when the mask has no rank outside it. Five to eight, bits 4 to 7,
            // lies in windows 3 and 4 and gets 2; jack to ace lies in the last one alone and gets
            // 1. The empty mask fits all 10.
            if ((mask & ~windowMask(w)) == 0) {
                ++ways[mask];
            }
        }
    }
    return ways;
}
constexpr auto straightWays = waysTable();

bool isHigh(int rankCode) {
    return rankCode == 0 || rankCode >= 10;
}

}  // namespace

// What a hold keeps, as the patterns ask.
struct Chart::Kept {
    int cards = 0;
    // Cards of one rank share a bit, so a pair looks like a single card here; comparing distinct
    // with cards tells them apart.
    unsigned ranks = 0;  // bit per rank code
    int distinct = 0;
    int largestGroup = 0;
    // Ranks kept exactly twice; three of a kind adds nothing.
    int pairs = 0;
    int high = 0;
    bool suited = false;  // two or more cards, one suit
    int top = 0;          // lowball ranks 1..13 of the two highest (ace 1)
    int second = 0;
};

namespace {

using Kept = Chart::Kept;

// Bit i of keep stands for rising[i], and the codes must be in rising order for top and second to
// come out right.
Kept keptOf(const std::array<int, handSize>& rising, unsigned keep) {
    Kept k;
    std::array<int, rankCount> count{};
    int suit = -1;
    bool oneSuit = true;
    for (int i = 0; i < handSize; ++i) {
        if (((keep >> i) & 1U) == 0) {
            continue;
        }
        const int rank = rankOfCode(rising[i]);
        ++k.cards;
        ++count[static_cast<std::size_t>(rank)];
        k.ranks |= 1U << rank;
        k.high += isHigh(rank) ? 1 : 0;
        // suit is -1 until the first kept card, so that card cannot fail the test; each later one
        // is compared with the kept card before it.
        oneSuit = oneSuit && (suit < 0 || suit == suitOfCode(rising[i]));
        suit = suitOfCode(rising[i]);
        // Codes rise, so the last two kept are the top two in lowball.
        k.second = k.top;
        // Keeping 3, 5 and 8 ends with top 8 and second 5. With one card kept second stays 0,
        // which passes every upper limit.
        k.top = rank + 1;
    }
    // An empty hold or a single card leaves oneSuit true, so the count has to be tested as well.
    k.suited = k.cards >= 2 && oneSuit;
    for (int c : count) {
        k.distinct += c > 0 ? 1 : 0;
        k.pairs += c == 2 ? 1 : 0;
        k.largestGroup = std::max(k.largestGroup, c);
    }
    return k;
}

// Unsuited here means "not suited" in the sense of Kept, so a single card fits it too.
bool suitsFit(Pattern::Suits suits, const Kept& k) {
    return suits == Pattern::Suits::any || (suits == Pattern::Suits::suited) == k.suited;
}

// Ways 0 asks for one straight or more, not for none, hence the separate w > 0. Pairs do not show
// in the rank bits, so the caller tests for different ranks first.
bool waysFit(int ways, const Kept& k) {
    const int w = straightWays[k.ranks];
    return w > 0 && (ways == 0 || ways == w);
}

std::string waysWords(int cards, int ways) {
    if (ways == 0) {
        return "";
    }
    // Four cards that fit two straights are neighbours, such as 5-6-7-8. One way covers both a gap
    // and a run at the end of the ranks, such as A-2-3-4, and both read as INSIDE.
    if (cards == 4) {
        return ways == 2 ? ", OPEN" : ", INSIDE";
    }
    return ", " + std::to_string(ways) + (ways == 1 ? " WAY" : " WAYS");
}

std::string highWords(int high) {
    // A negative count means the pattern does not ask about high cards, while 0 asks for none.
    if (high < 0) {
        return "";
    }
    if (high == 0) {
        return ", NO HIGH CARD";
    }
    return ", " + std::to_string(high) + (high == 1 ? " HIGH CARD" : " HIGH CARDS");
}

std::string lowRank(int rank) {
    return rank == 1 ? "A" : std::to_string(rank);
}

std::string article(int rank) {
    return rank == 1 || rank == 8 ? "AN " : "A ";
}

std::string suitsWords(Pattern::Suits suits) {
    switch (suits) {
        case Pattern::Suits::suited:
            return ", SUITED";
        case Pattern::Suits::unsuited:
            return ", NOT ALL ONE SUIT";
        case Pattern::Suits::any:
            break;
    }
    return "";
}

// A low that may draw to a straight pays nothing on that card.
std::string straightsWords(int straights) {
    if (straights < 0) {
        return "";
    }
    if (straights == 0) {
        return ", NO STRAIGHT";
    }
    return ", EXACTLY " + std::to_string(straights) + (straights == 1 ? " STRAIGHT" : " STRAIGHTS");
}

// "3 TO A 7 LOW", "KEEP 6-4-3-A, SUITED", "ONE CARD, 5 OR LOWER".
std::string lowRuleWithout(const Pattern& p) {
    if (p.ranks != 0) {
        std::string kept;
        // Bit r - 1 stands for lowball rank r, so 0x2D, bits 0, 2, 3 and 5, reads from the top as
        // 6-4-3-A.
        for (int r = 8; r >= 1; --r) {
            if ((p.ranks >> (r - 1)) & 1U) {
                kept += (kept.empty() ? "" : "-") + lowRank(r);
            }
        }
        return "KEEP " + kept + suitsWords(p.suits);
    }
    if (p.cards == 1) {
        if (p.top == 0) {
            return "ONE LOW CARD";
        }
        return p.top == 1 ? "AN ACE" : "ONE CARD, " + lowRank(p.top) + " OR LOWER";
    }
    std::string top = p.top == 0 ? "" : lowRank(p.top);
    if (p.second != 0) {
        top += "-" + lowRank(p.second);
    }
    // Four cards with top 8 and second 6 give "4 TO AN 8-6 LOW"; with both limits 0 the ranks drop
    // out and it reads "4 TO A LOW".
    return std::to_string(p.cards) + " TO " + (p.top == 0 ? "A " : article(p.top)) + top +
           (top.empty() ? "" : " ") + "LOW" + suitsWords(p.suits);
}

std::string lowRule(const Pattern& p) {
    return lowRuleWithout(p) + straightsWords(p.straights);
}

// The numeric value of the hand category is the index here and in lowNames, so the order of the
// names must follow the enumeration. A value past the last name makes at() throw.
constexpr std::array<const char*, 9> highNames{
    "NO WIN", "ROYAL FLUSH", "STRAIGHT FLUSH",  "FOUR OF A KIND", "FULL HOUSE",
    "FLUSH",  "STRAIGHT",    "THREE OF A KIND", "TWO PAIR"};
// The machine's names; its 7-4-X-X-X row pays 6-5-X-X-X too, which the
// chart says in plain words.
constexpr std::array<const char*, 9> lowNames{
    "NO WIN",    "6-4321 SAME SUIT", "6-4321 ANY SUITS", "7-4-X-X-X OR 6-5-X-X-X",
    "7-5-X-X-X", "7-6-X-X-X",        "8-4-X-X-X",        "8-5-X-X-X",
    "8-6-X-X-X"};

}  // namespace

std::string patternRule(const Pattern& p, PlayMode mode) {
    const std::string n = std::to_string(p.cards);
    using Shape = Pattern::Shape;
    switch (p.shape) {
        case Shape::pat: {
            const auto c = static_cast<std::size_t>(p.category);
            return "PAT " + std::string(mode == PlayMode::high ? highNames.at(c) : lowNames.at(c));
        }
        case Shape::quads:
            return "FOUR OF A KIND";
        case Shape::trips:
            return "THREE OF A KIND";
        case Shape::twoPair:
            return "TWO PAIR";
        case Shape::pair:
            // With just the pair kept, both of its cards are high or neither is, so the count is 2
            // or 0; another value prints the plain name.
            return p.high == 2 ? "PAIR OF JACKS OR BETTER" : p.high == 0 ? "LOW PAIR" : "PAIR";
        case Shape::royal:
            // Ways here count the straight flushes the cards fit, the royal one too.
            return n + " TO A ROYAL" + waysWords(0, p.ways);
        case Shape::straightFlush:
            return n + " TO A STRAIGHT FLUSH" + waysWords(p.cards, p.ways) + highWords(p.high);
        case Shape::flush:
            return n + " TO A FLUSH" + highWords(p.high);
        case Shape::straight:
            return n + " TO A STRAIGHT" + waysWords(p.cards, p.ways) + highWords(p.high);
        case Shape::highCards:
            return n + (p.cards == 1 ? " HIGH CARD" : " HIGH CARDS") + suitsWords(p.suits);
        case Shape::low:
            return lowRule(p);
        case Shape::drawFive:
            break;
    }
    return "DRAW FIVE";
}

Chart::Chart(std::vector<ChartLine> lines, const Scoring& scoring, bool lowball)
    : lines_(std::move(lines)), scoring_(scoring), lowball_(lowball) {
    // playCodes throws when no line fits a hand, so a chart without a draw-five line gets one at
    // the end, where each other line goes before it. The search reads lines_, as the parameter has
    // been moved from.
    const bool covered = std::any_of(lines_.begin(), lines_.end(), [](const ChartLine& l) {
        return l.pattern.shape == Pattern::Shape::drawFive;
    });
    if (!covered) {
        lines_.push_back({Pattern{}, "DRAW FIVE"});
    }
}

// The hold is summed up afresh on each call, once per line when lineOfCodes searches.
bool Chart::fits(const Pattern& p, const std::array<int, handSize>& rising, unsigned keep) const {
    return fitsKept(p, keptOf(rising, keep), rising);
}

bool Chart::fitsKept(const Pattern& p, const Kept& k,
                     const std::array<int, handSize>& rising) const {
    // A pat pattern means all five cards whatever its cards field says. This size check and the
    // high-card check below apply to every shape, draw five included.
    if (k.cards != (p.shape == Pattern::Shape::pat ? handSize : p.cards)) {
        return false;
    }
    if (p.high >= 0 && k.high != p.high) {
        return false;
    }
    const bool different = k.distinct == k.cards;
    using Shape = Pattern::Shape;
    switch (p.shape) {
        case Shape::pat:
            return scoring_.categoryOfCodes(rising) == p.category;
        case Shape::quads:
            return k.largestGroup == 4;
        case Shape::trips:
            return k.largestGroup == 3;
        case Shape::twoPair:
            return k.pairs == 2;
        case Shape::pair:
            // Two pairs pass this test as well, so it is the pattern's cards count that keeps them
            // apart.
            return k.largestGroup == 2;
        case Shape::royal:
            return different && k.suited && (k.ranks & ~royalRanks) == 0 && waysFit(p.ways, k);
        case Shape::straightFlush:
            return different && k.suited && waysFit(p.ways, k);
        case Shape::flush:
            return different && k.suited;
        case Shape::straight:
            return different && waysFit(p.ways, k) && suitsFit(p.suits, k);
        case Shape::highCards:
            return different && k.high == k.cards && suitsFit(p.suits, k);
        case Shape::low:
            // Codes 0 to 7 are shifted out, so anything left is a nine or higher. Limits of 0 are
            // no limit, and the others are inclusive: top 7 accepts a kept 7.
            return different && (k.ranks >> (highestLowRank + 1)) == 0 &&
                   (p.top == 0 || k.top <= p.top) && (p.second == 0 || k.second <= p.second) &&
                   (p.ranks == 0 || k.ranks == p.ranks) && suitsFit(p.suits, k) &&
                   (p.straights < 0 || straightWays[k.ranks] == p.straights);
        case Shape::drawFive:
            return true;
    }
    return false;
}

// Three tests in order: the kept ranks, then the suits, then the smaller mask. The last makes the
// order strict, so two different holds never tie.
bool Chart::preferred(const std::array<int, handSize>& rising, unsigned a, unsigned b) const {
    // The kept ranks from the top down, ace high in high poker: the codes
    // rise with the ace lowest, so in high poker the aces go first.
    auto ranks = [&](unsigned keep) {
        // Unused places stay 0, which is also the ace's code in lowball, so the comparison suits
        // holds of equal size, as those that fit one pattern are.
        std::array<int, handSize> r{};
        std::size_t n = 0;
        if (!lowball_) {
            for (int i = 0; i < handSize; ++i) {
                if (((keep >> i) & 1U) != 0 && rankOfCode(rising[i]) == 0) {
                    // The ace becomes 13, above the king's 12: ace-king is 13, 12 and beats
                    // king-queen, 12, 11.
                    r[n++] = rankCount;
                }
            }
        }
        for (int i = handSize - 1; i >= 0; --i) {
            if (((keep >> i) & 1U) != 0 && (lowball_ || rankOfCode(rising[i]) != 0)) {
                r[n++] = rankOfCode(rising[i]);
            }
        }
        return r;
    };
    const auto ra = ranks(a);
    const auto rb = ranks(b);
    if (ra != rb) {
        // Arrays compare from their first place, so the highest card decides first: in lowball 7-4
        // is 6, 3 and goes before 7-5, which is 6, 4.
        return lowball_ ? ra < rb : ra > rb;
    }
    // The same ranks in other suits: in high poker the more cards of one
    // suit, for the flush; in lowball the fewer, against it.
    auto suitRun = [&](unsigned keep) {
        std::array<int, 4> count{};
        for (int i = 0; i < handSize; ++i) {
            if ((keep >> i) & 1U) {
                ++count[static_cast<std::size_t>(suitOfCode(rising[i]))];
            }
        }
        return *std::max_element(count.begin(), count.end());
    };
    const int sa = suitRun(a);
    const int sb = suitRun(b);
    if (sa != sb) {
        return lowball_ ? sa < sb : sa > sb;
    }
    return a < b;
}

std::optional<std::size_t> Chart::lineOfCodes(const std::array<int, handSize>& rising,
                                              unsigned keep) const {
    // The first line that fits is the answer even when later ones fit too.
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        if (fits(lines_[line].pattern, rising, keep)) {
            return line;
        }
    }
    return std::nullopt;
}

namespace {

// The holds of one deal as sets of keep masks, bit m standing for mask m,
// so that a line's test is a few ands over all 32 holds at once.
constexpr std::uint32_t allHolds = 0xFFFFFFFFU;

// Bit m of exactly[s][c]: mask m keeps exactly c of the cards in mask s.
constexpr std::array<std::array<std::uint32_t, handSize + 1>, holdCount> exactlyTable() {
    std::array<std::array<std::uint32_t, handSize + 1>, holdCount> t{};
    for (unsigned s = 0; s < holdCount; ++s) {
        for (unsigned m = 0; m < holdCount; ++m) {
            // For s = 6, cards 1 and 2, the mask m = 3 keeps cards 0 and 1, one of them in s, so
            // bit 3 goes into t[6][1].
            t[s][static_cast<std::size_t>(cardsIn(m & s))] |= 1U << m;
        }
    }
    return t;
}
constexpr auto exactly = exactlyTable();
// Set bits, without the library call a plain build makes of std::popcount.
constexpr int bitsIn(unsigned bits) {
    int n = 0;
    // Each step clears the lowest set bit, so 12 becomes 8 and then 0, giving 2.
    for (; bits != 0; bits &= bits - 1) {
        ++n;
    }
    return n;
}
constexpr std::uint32_t atMostOneOf(unsigned s) {
    return exactly[s][0] | exactly[s][1];
}
// Bit m of ofSize[c] is set when mask m keeps c cards: ofSize[0] is bit 0 alone and ofSize[5] is
// bit 31 alone.
constexpr std::array<std::uint32_t, holdSizes> ofSize = [] {
    std::array<std::uint32_t, holdSizes> t{};
    for (unsigned m = 0; m < holdCount; ++m) {
        t[static_cast<std::size_t>(cardsIn(m))] |= 1U << m;
    }
    return t;
}();

// Answers which holds of one deal fit a pattern. The constructor works out the sets that depend on
// the cards once, and fitting combines them for each line. The codes must rise, since both the
// groups and above() rely on equal and higher ranks standing together.
class HoldSets {
  public:
    HoldSets(const std::array<int, handSize>& rising, HandCategory dealt) : dealt_(dealt) {
        std::array<unsigned, 4> ofSuit{};
        unsigned high = 0;
        unsigned royal = 0;
        unsigned low = 0;
        for (int i = 0; i < handSize; ++i) {
            const int rank = rankOfCode(rising[i]);
            rank_[i] = rank;
            ofSuit[static_cast<std::size_t>(suitOfCode(rising[i]))] |= 1U << i;
            high |= isHigh(rank) ? 1U << i : 0;
            // Carries the bit of this card's rank over to bit i, turning a mask of ranks into a
            // mask of card places.
            royal |= ((royalRanks >> rank) & 1U) << i;
            low |= rank <= highestLowRank ? 1U << i : 0;
        }
        // Cards of one rank sit side by side: each run of them is a group.
        distinct_ = allHolds;
        std::uint32_t two = 0;
        std::uint32_t twoTwice = 0;
        for (int i = 0; i < handSize;) {
            int j = i + 1;
            while (j < handSize && rank_[j] == rank_[i]) {
                ++j;
            }
            if (j - i >= 2) {
                // Bits i to j - 1: a pair in places 1 and 2 has i = 1 and j = 3, giving 7 & ~1 =
                // 6.
                const unsigned group = ((1U << j) - 1) & ~((1U << i) - 1);
                distinct_ &= atMostOneOf(group);
                // This has to run before `two` takes in the present group. `two` then covers
                // earlier groups only, and the result is the holds with a pair from each; in the
                // other order each single pair would count as two pair.
                twoTwice |= two & exactly[group][2];
                two |= exactly[group][2];
                trips_ |= exactly[group][3];
                quads_ |= exactly[group][4];
            }
            i = j;
        }
        // Keeping two cards out of three of a kind stays in as a pair, while a full house kept
        // whole drops out, matching largestGroup == 2 in fitsKept.
        pairOnly_ = two & ~trips_ & ~quads_;
        twoPair_ = twoTwice;
        for (unsigned s : ofSuit) {
            // A hold is of one suit when it is a subset of that suit's cards.
            suited_ |= subsetsOf[s];
        }
        // The empty and one-card holds are subsets of a suit too, but suited asks for two cards or
        // more.
        suited_ &= ~(ofSize[0] | ofSize[1]);
        for (std::size_t h = 0; h <= handSize; ++h) {
            highCount_[h] = exactly[high][h];
        }
        highOnly_ = subsetsOf[high];
        royalOnly_ = subsetsOf[royal];
        lowOnly_ = subsetsOf[low];
    }

    // The holds a pattern's kept cards fit.
    std::uint32_t fitting(const Pattern& p) {
        using Shape = Pattern::Shape;
        const int size = p.shape == Shape::pat ? handSize : p.cards;
        // ofSize has places for 0 to 5 cards only. A pattern of another size fits nothing, the
        // same answer fitsKept gives.
        if (size < 0 || size > handSize) {
            return 0;
        }
        std::uint32_t m = ofSize[static_cast<std::size_t>(size)];
        if (p.high >= 0) {
            m &= p.high <= handSize ? highCount_[static_cast<std::size_t>(p.high)] : 0;
        }
        switch (p.shape) {
            case Shape::pat:
                // Only bit 31, the whole hand, can be left in m here, so the result is that one
                // hold or none.
                return dealt_ == p.category ? m : 0;
            case Shape::quads:
                return m & quads_;
            case Shape::trips:
                return m & trips_;
            case Shape::twoPair:
                return m & twoPair_;
            case Shape::pair:
                return m & pairOnly_;
            case Shape::royal:
                return m & distinct_ & suited_ & royalOnly_ & waysFitting(p.ways);
            case Shape::straightFlush:
                return m & distinct_ & suited_ & waysFitting(p.ways);
            case Shape::flush:
                return m & distinct_ & suited_;
            case Shape::straight:
                return m & distinct_ & waysFitting(p.ways) & suitsFitting(p.suits);
            case Shape::highCards:
                return m & distinct_ & highOnly_ & suitsFitting(p.suits);
            case Shape::low:
                return lowFitting(p, m & distinct_ & lowOnly_ & suitsFitting(p.suits));
            case Shape::drawFive:
                return m;
        }
        return 0;
    }

  private:
    std::uint32_t suitsFitting(Pattern::Suits suits) const {
        switch (suits) {
            case Pattern::Suits::suited:
                return suited_;
            case Pattern::Suits::unsuited:
                // The complement also takes in the empty and one-card holds, as suitsFit does; the
                // caller's mask m cuts it down to the right size.
                return ~suited_;
            case Pattern::Suits::any:
                break;
        }
        return allHolds;
    }

    // The holds whose ranks fit `ways` straights (0: one or more).
    std::uint32_t waysFitting(int ways) {
        // The 32 holds are sorted by their number of straights when a line first asks, and later
        // lines of the same deal reuse the result.
        if (!waysDone_) {
            std::array<unsigned, holdCount> ranks{};
            for (unsigned m = 1; m < holdCount; ++m) {
                const int top = topOfMask[m];
                // Without its top card a mask is smaller, so its ranks are already filled in as m
                // rises: m = 5 takes ranks[1] and adds the rank of card 2.
                ranks[m] = ranks[m ^ (1U << top)] | (1U << rank_[top]);
                ways_[straightWays[ranks[m]]] |= 1U << m;
            }
            // The empty hold has no top card, so the loop skips it; it fits all ten windows and
            // lands in ways_[10].
            ways_[straightWays[0]] |= 1U;
            waysDone_ = true;
        }
        if (ways == 0) {
            // Each hold is in exactly one of the sets, so those outside ways_[0] fit at least one
            // straight.
            return ~ways_[0];
        }
        return ways > 0 && ways <= windowCount ? ways_[static_cast<std::size_t>(ways)] : 0;
    }

    // The cards whose lowball rank (ace 1) is above `rank`: the last ones,
    // as the ranks rise.
    unsigned above(int rank) const {
        int atOrBelow = 0;
        for (int i = 0; i < handSize; ++i) {
            // rank_ counts from 0 and `rank` from 1, so "less than" means at or below. For A 3 5 7
            // 10, codes 0 2 4 6 9, and rank 5, three cards are at or below, and the result is
            // 0b11000, the 7 and the 10.
            atOrBelow += rank_[i] < rank ? 1 : 0;
        }
        return (holdCount - 1) & ~((1U << atOrBelow) - 1);
    }

    std::uint32_t lowFitting(const Pattern& p, std::uint32_t m) {
        if (m == 0) {
            return 0;
        }
        if (p.top != 0) {
            m &= exactly[above(p.top)][0];
        }
        if (p.second != 0) {
            // One card may pass the second limit, since it can be the highest; two would put the
            // second highest above it.
            m &= atMostOneOf(above(p.second));
        }
        if (p.ranks != 0) {
            unsigned cards = 0;
            for (int i = 0; i < handSize; ++i) {
                cards |= ((p.ranks >> rank_[i]) & 1U) << i;
            }
            // The holds left in m keep p.cards different ranks. When all of those are wanted ranks
            // and the numbers agree, the hold has exactly the wanted ranks; when the numbers
            // differ none can match.
            const bool sized = bitsIn(p.ranks) == p.cards;
            m &= sized ? subsetsOf[cards] : 0;
        }
        if (p.straights >= 0) {
            // waysFitting(0) means one or more, so "no straight" is its complement.
            m &= p.straights == 0 ? ~waysFitting(0) : waysFitting(p.straights);
        }
        return m;
    }

    HandCategory dealt_;
    std::array<int, handSize> rank_{};
    std::uint32_t distinct_ = 0;
    std::uint32_t suited_ = 0;
    std::uint32_t pairOnly_ = 0;
    std::uint32_t twoPair_ = 0;
    std::uint32_t trips_ = 0;
    std::uint32_t quads_ = 0;
    std::array<std::uint32_t, handSize + 1> highCount_{};
    std::uint32_t highOnly_ = 0;
    std::uint32_t royalOnly_ = 0;
    std::uint32_t lowOnly_ = 0;
    // Until this is true ways_ is all zeros, so it is read through waysFitting.
    bool waysDone_ = false;
    std::array<std::uint32_t, windowCount + 1> ways_{};
};

}  // namespace

// Gives -1 for an empty set, which is not the same as 0, the hold that keeps no card.
int Chart::chosenHold(std::uint32_t fitting, const std::array<int, handSize>& rising) const {
    int chosen = -1;
    // Each turn takes the lowest set bit, whose number is the keep mask, and then clears it.
    for (; fitting != 0; fitting &= fitting - 1) {
        const auto keep = static_cast<unsigned>(std::countr_zero(fitting));
        if (chosen < 0 || preferred(rising, keep, static_cast<unsigned>(chosen))) {
            chosen = static_cast<int>(keep);
        }
    }
    return chosen;
}

void Chart::holdsByLine(const std::array<int, handSize>& rising,
                        std::vector<int>& keepOfLine) const {
    HoldSets holds(rising, scoring_.categoryOfCodes(rising));
    // Old contents are replaced, one entry per line, and -1 stays where no hold fits. The masks
    // count places in rising, not in the hand as given.
    keepOfLine.assign(lines_.size(), -1);
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        keepOfLine[line] = chosenHold(holds.fitting(lines_[line].pattern), rising);
    }
}

ChartPlay Chart::playCodes(const std::array<int, handSize>& rising) const {
    HoldSets holds(rising, scoring_.categoryOfCodes(rising));
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        const std::uint32_t fitting = holds.fitting(lines_[line].pattern);
        if (fitting != 0) {
            // The set is not empty here, so chosenHold cannot give -1 and the cast keeps its
            // value.
            return {line, static_cast<unsigned>(chosenHold(fitting, rising))};
        }
    }
    throw std::logic_error("a chart without a line for every hand");
}

namespace {

// The hand's codes in rising order, and the hand position of each.
struct Rising {
    std::array<int, handSize> codes{};
    std::array<int, handSize> position{};
};

Rising risingOf(const std::array<Card, handSize>& hand) {
    Rising r;
    for (int i = 0; i < handSize; ++i) {
        r.position[i] = i;
    }
    // The places are sorted instead of the cards, which keeps the way back to the hand: if the
    // lowest card lies in hand place 3, position[0] is 3.
    std::sort(r.position.begin(), r.position.end(),
              [&](int a, int b) { return codeOf(hand[a]) < codeOf(hand[b]); });
    for (int i = 0; i < handSize; ++i) {
        r.codes[i] = codeOf(hand[r.position[i]]);
    }
    return r;
}

}  // namespace

std::optional<std::size_t> Chart::lineOfHold(const std::array<Card, handSize>& hand,
                                             unsigned keep) const {
    const Rising r = risingOf(hand);
    unsigned byRising = 0;
    for (int i = 0; i < handSize; ++i) {
        // From hand order to sorted order: with position[0] = 3, bit 3 of keep becomes bit 0 of
        // byRising.
        if ((keep >> r.position[i]) & 1U) {
            byRising |= 1U << i;
        }
    }
    return lineOfCodes(r.codes, byRising);
}

ChartPlay Chart::play(const std::array<Card, handSize>& hand) const {
    const Rising r = risingOf(hand);
    ChartPlay p = playCodes(r.codes);
    unsigned keep = 0;
    for (int i = 0; i < handSize; ++i) {
        if ((p.keep >> i) & 1U) {
            // The way back from lineOfHold's translation: bit 0 of the sorted mask becomes bit 3
            // when position[0] is 3.
            keep |= 1U << r.position[i];
        }
    }
    p.keep = keep;
    return p;
}

const Chart& strategyChart(PlayMode mode, int coins) {
    // The choice below tests for 5 alone, so another count that gets past this call takes the
    // one-to-four chart.
    requireCoinsBet(coins);
    auto build = [](PlayMode m, std::span<const Pattern> patterns) {
        std::vector<ChartLine> lines;
        lines.reserve(patterns.size());
        for (const Pattern& p : patterns) {
            lines.push_back({p, patternRule(p, m)});
        }
        return Chart(std::move(lines), m == PlayMode::high ? highScoring() : lowballScoring(),
                     m == PlayMode::lowball);
    };
    if (mode == PlayMode::high) {
        if (coins == 5) {
            // Each chart is a local static, built on the first call that needs it and kept until
            // the program ends, so the returned reference stays good.
            static const Chart highFive = build(mode, chartData::highFiveCoins);
            return highFive;
        }
        static const Chart high = build(mode, chartData::highOneToFourCoins);
        return high;
    }
    if (coins == 5) {
        static const Chart lowballFive = build(mode, chartData::lowballFiveCoins);
        return lowballFive;
    }
    static const Chart lowball = build(mode, chartData::lowballOneToFourCoins);
    return lowball;
}
