#include "strategy/chart.hpp"

#include <gtest/gtest.h>

#include <array>
#include <future>
#include <vector>

#include "strategy/chart_odds.hpp"
#include "strategy/fraction_print.hpp"
#include "strategy/hold_odds.hpp"
#include "strategy/jacks_or_better.hpp"
#include "strategy/table_odds.hpp"
#include "support/hand_text.hpp"

namespace {

using S = Pattern::Shape;
using U = Pattern::Suits;

// The return of a chart played the long way: every one of the 2,598,960
// deals dealt in a shuffled order of positions, played by Chart::play, and
// the hold valued from the draw counts; no suit classes, no rising codes.
template <int Top>
Fraction playedThrough(const Chart& chart, const DrawCountsUpTo<Top>& counts,
                       const PaysUpTo<Top>& pays) {
    auto byTopCard = [&](int top) {
        std::int64_t paid = 0;
        HoldCountsUpTo<Top> holds{};
        std::array<int, handSize> c{};
        c[4] = top;
        for (c[3] = 3; c[3] < c[4]; ++c[3]) {
            for (c[2] = 2; c[2] < c[3]; ++c[2]) {
                for (c[1] = 1; c[1] < c[2]; ++c[1]) {
                    for (c[0] = 0; c[0] < c[1]; ++c[0]) {
                        // Positions 0..4 hold the codes c[2], c[4], c[0], c[3], c[1].
                        constexpr std::array<int, handSize> at{2, 4, 0, 3, 1};
                        std::array<Card, handSize> hand{};
                        for (int i = 0; i < handSize; ++i) {
                            hand[i] = cardOfCode(c[at[i]]);
                        }
                        const unsigned keep = chart.play(hand).keep;
                        unsigned byRising = 0;
                        for (int i = 0; i < handSize; ++i) {
                            byRising |= ((keep >> i) & 1U) << at[i];
                        }
                        counts.holdCounts(c, holds);
                        paid += scaledValue(holds[byRising], cardsIn(byRising), pays);
                    }
                }
            }
        }
        return paid;
    };
    std::vector<std::future<std::int64_t>> parts;
    for (int top = 4; top < deckSize; ++top) {
        parts.push_back(std::async(std::launch::async, byTopCard, top));
    }
    std::int64_t paid = 0;
    for (auto& part : parts) {
        paid += part.get();
    }
    return Fraction(paid, tableOddsDetail::allDeals * drawScale);
}

// A tenth of a thousandth of a coin per coin bet.
const Fraction tolerance(1, 10'000);

TEST(Chart, GameChartsAreShortCloseToTheBestPlayAndReturnWhatTheirDealsPay) {
    for (PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
        for (int coins : {1, 5}) {
            const Chart& chart = strategyChart(mode, coins);
            const ChartOdds& odds = chartOdds(mode, coins);
            SCOPED_TRACE(std::to_string(coins) + (mode == PlayMode::high ? " high" : " lowball"));
            EXPECT_LE(chart.size(), 40u);
            EXPECT_EQ(odds.optimalReturn, tableOdds(mode, coins).optimalReturn);
            EXPECT_LE(odds.chartReturn, odds.optimalReturn);
            EXPECT_LT(odds.optimalReturn - odds.chartReturn, tolerance);
            Fraction played;
            for (const ChartOdds::Line& line : odds.lines) {
                played += line.played;
            }
            EXPECT_EQ(played, Fraction(1, 1));
            if (mode == PlayMode::high) {
                EXPECT_EQ(playedThrough(chart, drawCounts(mode), paysFor(mode, coins)),
                          odds.chartReturn);
            }
        }
    }
}

TEST(Chart, JacksOrBetterChartIsWithinATenThousandthOfThePublishedReturn) {
    static const Scoring scoring(jacksOrBetter);
    const DrawCountsUpTo<jacksOrBetterTop> counts(scoring);
    const std::vector<Pattern> patterns{
        {S::pat, 5, 1, 0, -1, 0, 0, U::any},    // PAT ROYAL FLUSH
        {S::pat, 5, 2, 0, -1, 0, 0, U::any},    // PAT STRAIGHT FLUSH
        {S::royal, 4, 0, 0, -1, 0, 0, U::any},  // 4 TO A ROYAL
        {S::pat, 5, 6, 0, -1, 0, 0, U::any},    // PAT STRAIGHT
        {S::pat, 5, 5, 0, -1, 0, 0, U::any},    // PAT FLUSH
        {S::straightFlush, 4, 0, 1, 3, 0, 0,
         U::any},  // 4 TO A STRAIGHT FLUSH, INSIDE, 3 HIGH CARDS
        {S::straightFlush, 4, 0, 0, 1, 0, 0, U::any},   // 4 TO A STRAIGHT FLUSH, 1 HIGH CARD
        {S::straightFlush, 4, 0, 0, 2, 0, 0, U::any},   // 4 TO A STRAIGHT FLUSH, 2 HIGH CARDS
        {S::pat, 5, 3, 0, -1, 0, 0, U::any},            // PAT FOUR OF A KIND
        {S::pat, 5, 4, 0, -1, 0, 0, U::any},            // PAT FULL HOUSE
        {S::trips, 3, 0, 0, -1, 0, 0, U::any},          // THREE OF A KIND
        {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},        // TWO PAIR
        {S::pair, 2, 0, 0, 2, 0, 0, U::any},            // PAIR OF JACKS OR BETTER
        {S::royal, 3, 0, 0, -1, 0, 0, U::any},          // 3 TO A ROYAL
        {S::flush, 4, 0, 0, -1, 0, 0, U::any},          // 4 TO A FLUSH
        {S::straight, 4, 0, 2, 3, 0, 0, U::any},        // 4 TO A STRAIGHT, OPEN, 3 HIGH CARDS
        {S::pair, 2, 0, 0, 0, 0, 0, U::any},            // LOW PAIR
        {S::straight, 4, 0, 2, 0, 0, 0, U::any},        // 4 TO A STRAIGHT, OPEN, NO HIGH CARD
        {S::straight, 4, 0, 2, 1, 0, 0, U::any},        // 4 TO A STRAIGHT, OPEN, 1 HIGH CARD
        {S::straight, 4, 0, 2, 2, 0, 0, U::any},        // 4 TO A STRAIGHT, OPEN, 2 HIGH CARDS
        {S::straightFlush, 3, 0, 3, -1, 0, 0, U::any},  // 3 TO A STRAIGHT FLUSH, 3 WAYS
        {S::straightFlush, 3, 0, 2, 1, 0, 0, U::any},  // 3 TO A STRAIGHT FLUSH, 2 WAYS, 1 HIGH CARD
        {S::straightFlush, 3, 0, 0, 2, 0, 0, U::any},  // 3 TO A STRAIGHT FLUSH, 2 HIGH CARDS
        {S::straightFlush, 2, 0, 3, 2, 0, 0,
         U::any},  // 2 TO A STRAIGHT FLUSH, 3 WAYS, 2 HIGH CARDS
        {S::highCards, 4, 0, 0, -1, 0, 0, U::unsuited},  // 4 HIGH CARDS, NOT ALL ONE SUIT
        {S::flush, 2, 0, 0, 2, 0, 0, U::any},            // 2 TO A FLUSH, 2 HIGH CARDS
        {S::straightFlush, 3, 0, 2, -1, 0, 0, U::any},   // 3 TO A STRAIGHT FLUSH, 2 WAYS
        {S::straight, 4, 0, 1, 3, 0, 0, U::any},         // 4 TO A STRAIGHT, INSIDE, 3 HIGH CARDS
        {S::straightFlush, 3, 0, 0, 1, 0, 0, U::any},    // 3 TO A STRAIGHT FLUSH, 1 HIGH CARD
        {S::straight, 3, 0, 2, 3, 0, 0, U::any},         // 3 TO A STRAIGHT, 2 WAYS, 3 HIGH CARDS
        {S::straight, 2, 0, 3, 2, 0, 0, U::any},         // 2 TO A STRAIGHT, 3 WAYS, 2 HIGH CARDS
        {S::straightFlush, 2, 0, 4, 1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 4 WAYS, 1 HIGH CARD
        {S::straight, 2, 0, 2, 2, 0, 0, U::any},       // 2 TO A STRAIGHT, 2 WAYS, 2 HIGH CARDS
        {S::royal, 2, 0, 3, -1, 0, 0, U::any},         // 2 TO A ROYAL, 3 WAYS
        {S::straight, 2, 0, 1, 2, 0, 0, U::any},       // 2 TO A STRAIGHT, 1 WAY, 2 HIGH CARDS
        {S::royal, 2, 0, 2, -1, 0, 0, U::any},         // 2 TO A ROYAL, 2 WAYS
        {S::highCards, 1, 0, 0, -1, 0, 0, U::unsuited},  // 1 HIGH CARD, NOT ALL ONE SUIT
        {S::straightFlush, 3, 0, 0, -1, 0, 0, U::any},   // 3 TO A STRAIGHT FLUSH
        {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},        // DRAW FIVE
    };
    std::vector<ChartLine> lines;
    for (const Pattern& p : patterns) {
        lines.push_back({p, patternRule(p, PlayMode::high)});
    }
    const Chart chart(lines, scoring, false);
    EXPECT_LE(chart.size(), 40u);
    const ChartOdds odds = chartOdds(chart, counts, jacksOrBetterPays);
    EXPECT_EQ(odds.optimalReturn.percent(4), "99.5439");
    EXPECT_LT(odds.optimalReturn - odds.chartReturn, tolerance);
    EXPECT_EQ(playedThrough(chart, counts, jacksOrBetterPays), odds.chartReturn);
}

TEST(Chart, AHoldIsNamedByTheFirstLineItFits) {
    const struct {
        PlayMode mode;
        const char* hand;
        unsigned keep;
        const char* rule;
    } cases[] = {
        {PlayMode::high, "AH KH QH JH 9S", 0b01111, "4 TO A ROYAL, 1 WAY"},
        {PlayMode::high, "2H 7H 9H KH 5S", 0b01111, "4 TO A FLUSH"},
        {PlayMode::high, "2H 2S 9H KH 5S", 0b00011, "PAIR"},
        {PlayMode::high, "2H 2S 9H 9D 5S", 0b01111, "TWO PAIR"},
        {PlayMode::high, "2H 7C 9H KD 5S", 0b00000, "DRAW FIVE"},
        {PlayMode::high, "5H 6H 7S 8H 9H", 0b11111, "PAT STRAIGHT"},
        {PlayMode::lowball, "7H 4D 3C 2S KH", 0b00000, "DRAW FIVE"},
        // A five would make 6-4-3-2 a straight, which pays nothing in lowball.
        {PlayMode::lowball, "6H 4D 2C AS KH", 0b01111, "4 TO A 6-4 LOW, NO STRAIGHT"},
        {PlayMode::lowball, "6H 4D 3C 2S KH", 0b01111, "4 TO A 6 LOW, EXACTLY 1 STRAIGHT"},
    };
    for (const auto& c : cases) {
        const Chart& chart = strategyChart(c.mode, 1);
        const auto line = chart.lineOfHold(hand(c.hand), c.keep);
        ASSERT_TRUE(line) << c.hand;
        EXPECT_EQ(chart.rule(*line), c.rule) << c.hand;
    }
    // Keeping an unsuited, unconnected seven and king is no line at all.
    EXPECT_FALSE(strategyChart(PlayMode::high, 1).lineOfHold(hand("7C 2H 9H KD 5S"), 0b01001));
    // The play is a hold of the line it names, in the hand's own positions.
    for (PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
        const Chart& chart = strategyChart(mode, 1);
        for (const char* text : {"9S JH AH QH KH", "KH 3C 2S 7H 4D", "5S 5H 9D 9C 5C"}) {
            const ChartPlay play = chart.play(hand(text));
            EXPECT_EQ(chart.lineOfHold(hand(text), play.keep), play.line) << text;
        }
    }
    EXPECT_THROW(strategyChart(PlayMode::high, 6), std::invalid_argument);
}

}  // namespace
