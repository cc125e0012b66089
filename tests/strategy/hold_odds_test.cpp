#include "strategy/hold_odds.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "cards/evaluate.hpp"
#include "cards/lowball.hpp"
#include "cards/pay_table.hpp"
#include "strategy/fraction_print.hpp"
#include "support/hand_text.hpp"

namespace {

// Under the sanitizers every evaluation costs ten times as much, so there the
// holds that draw five new cards (1,533,939 draws each) are left to the plain
// build, which plays out every hold.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

// Every draw of a hold played out through the game's own evaluator.
Fraction bruteForceEv(const std::array<Card, 5>& hand, unsigned keep, PlayMode mode, int coins) {
    std::array<bool, 52> dealt{};
    for (Card c : hand) {
        dealt[static_cast<std::size_t>(c)] = true;
    }
    std::array<Card, 47> unseen{};
    std::size_t n = 0;
    for (Card c = 0; c < 52; ++c) {
        if (!dealt[static_cast<std::size_t>(c)]) {
            unseen[n++] = c;
        }
    }
    std::array<std::size_t, 5> discarded{};
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        if (((keep >> i) & 1U) == 0) {
            discarded[drawn++] = i;
        }
    }

    HandInPlay game;
    std::int64_t paid = 0;
    std::int64_t draws = 0;
    std::array<std::size_t, 5> pick{};
    // Choose `drawn` of the unseen cards, each set once, in rising order.
    auto choose = [&](auto& self, std::size_t depth, std::size_t from) -> void {
        if (depth == drawn) {
            game.handCards = hand;
            for (std::size_t i = 0; i < drawn; ++i) {
                game.handCards[discarded[i]] = unseen[pick[i]];
            }
            evaluateHand(game);
            const HandCategory category =
                mode == PlayMode::high ? classifyHighHand(game) : classifyLowballHand(game);
            const bool bonus = mode == PlayMode::high && coins == 5 && category == 1;
            paid += bonus ? royalBonusPerCoin : payTable[static_cast<std::size_t>(category)];
            ++draws;
            return;
        }
        for (std::size_t c = from; c < unseen.size(); ++c) {
            pick[depth] = c;
            self(self, depth + 1, c + 1);
        }
    };
    choose(choose, 0, 0);
    return Fraction(paid, draws);
}

struct Dealt {
    const char* name;
    const char* cards;
    PlayMode mode;
    int coins;
    unsigned best;  // the keep mask of the best hold
};

void PrintTo(const Dealt& d, std::ostream* os) {
    *os << d.cards << (d.mode == PlayMode::high ? " high, " : " lowball, ") << d.coins << " coins";
}

class EveryDraw : public testing::TestWithParam<Dealt> {};

TEST_P(EveryDraw, AgreesWithPlayingOutEveryHold) {
    const Dealt& d = GetParam();
    const auto cards = hand(d.cards);
    const HandOdds odds = analyseHand(cards, d.mode, d.coins);
    EXPECT_EQ(odds[0].keep, d.best);
    std::array<bool, 32> listed{};
    for (const HoldOdds& h : odds) {
        EXPECT_LE(h.ev, odds[0].ev);
        listed[h.keep] = true;
        if (sanitized && h.keep == 0) {
            continue;
        }
        EXPECT_EQ(h.ev, bruteForceEv(cards, h.keep, d.mode, d.coins)) << "keep " << h.keep;
    }
    EXPECT_EQ(std::count(listed.begin(), listed.end(), true), 32);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, EveryDraw,
    testing::Values(
        // Four to a royal with the five-coin bonus: keep the four, throw the nine.
        Dealt{"FourToARoyal", "AH KH QH JH 9S", PlayMode::high, 5, 0b01111},
        // A dealt lowball winner: stand pat.
        Dealt{"LowballWinner", "6H 4D 3C 2S AH", PlayMode::lowball, 1, 0b11111},
        // A pat straight flush: stand pat.
        Dealt{"PatStraightFlush", "9C TC JC QC KC", PlayMode::high, 1, 0b11111},
        // Nothing in high poker, where one pair pays nothing: the two low hearts.
        Dealt{"NothingHigh", "2H 7D 9C JS 4H", PlayMode::high, 1, 0b10001},
        // The same nothing in lowball: keep the low cards.
        Dealt{"NothingLowball", "2H 7D 9C JS 4H", PlayMode::lowball, 1, 0b10011}),
    [](const testing::TestParamInfo<Dealt>& param) { return std::string(param.param.name); });

TEST(AnalyseHand, ListsHoldsBestFirstWithTiesSharingAPlace) {
    // Hearts and diamonds play the same part in this hand, so each hold
    // with the king of hearts has a twin with the king of diamonds.
    const HandOdds odds = analyseHand(hand("KH KD 9C 5S 2C"), PlayMode::high, 1);
    for (std::size_t i = 1; i < odds.size(); ++i) {
        ASSERT_LE(odds[i].ev, odds[i - 1].ev);
        if (odds[i].ev == odds[i - 1].ev) {
            EXPECT_EQ(odds[i].place, odds[i - 1].place);
        } else {
            EXPECT_EQ(odds[i].place, static_cast<int>(i) + 1);
        }
    }
    EXPECT_EQ(oddsOfHold(odds, 0b00001).ev, oddsOfHold(odds, 0b00010).ev);
    EXPECT_EQ(oddsOfHold(odds, 0b00001).place, oddsOfHold(odds, 0b00010).place);
    EXPECT_EQ(odds[0].keep, 0b00011u);  // the pair of kings
}

TEST(AnalyseHand, TheBestHoldDoesNotDependOnWhereTheCardsLie) {
    const HandOdds a = analyseHand(hand("AH KH QH JH 9S"), PlayMode::high, 1);
    const HandOdds b = analyseHand(hand("9S JH AH QH KH"), PlayMode::high, 1);
    EXPECT_EQ(a[0].ev, b[0].ev);
    EXPECT_EQ(b[0].keep, 0b11110u);
}

// Ace and six of hearts pay exactly what ace of diamonds and six of hearts
// pay, but only the suited pair can still draw the suited 6-4, lowball's top
// hand: that hold is played, wherever the two aces lie.
TEST(AnalyseHand, EqualHoldsPlayTheOneWithTheBetterChanceOfTheTopHand) {
    const struct {
        const char* cards;
        unsigned suited;
        unsigned offsuit;
    } layouts[] = {{"AH AD 6H 7H 8H", 0b00101, 0b00110}, {"AD AH 6H 7H 8H", 0b00110, 0b00101}};
    for (const auto& l : layouts) {
        const HandOdds odds = analyseHand(hand(l.cards), PlayMode::lowball, 1);
        EXPECT_EQ(odds[0].keep, l.suited) << l.cards;
        EXPECT_EQ(odds[0].ev, Fraction(19744, 16215)) << l.cards;
        EXPECT_EQ(odds[1].keep, l.offsuit) << l.cards;
        EXPECT_EQ(odds[1].ev, odds[0].ev) << l.cards;
        EXPECT_EQ(odds[1].place, 1) << l.cards;
    }
}

TEST(AnalyseHand, RefusesWhatIsNotAHand) {
    EXPECT_THROW(analyseHand({0, 1, 2, 3, 3}, PlayMode::high, 1), std::invalid_argument);
    EXPECT_THROW(analyseHand({0, 1, 2, 3, 52}, PlayMode::high, 1), std::invalid_argument);
    EXPECT_THROW(analyseHand({-1, 1, 2, 3, 4}, PlayMode::lowball, 1), std::invalid_argument);
    EXPECT_THROW(analyseHand({0, 1, 2, 3, 4}, PlayMode::high, 0), std::invalid_argument);
    EXPECT_THROW(analyseHand({0, 1, 2, 3, 4}, PlayMode::high, 6), std::invalid_argument);
}

TEST(AnalyseHand, KeepMaskFollowsTheDiscardFlags) {
    EXPECT_EQ(keepMaskOf({false, false, false, false, false}), 31u);
    EXPECT_EQ(keepMaskOf({true, false, true, false, true}), 0b01010u);
}

}  // namespace
