#include "coach/coach_panel.hpp"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/hand_text.hpp"

namespace {

CoachedHand coached(const std::array<Card, 5>& cards, PlayMode mode, int coins, unsigned held,
                    bool drawn) {
    CoachedHand hand;
    hand.mode = mode;
    hand.coins = coins;
    hand.cards = cards;
    hand.odds = analyseHand(cards, mode, coins);
    hand.held = held;
    hand.drawn = drawn;
    return hand;
}

std::string shown(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += "|" + line + "|\n";
    }
    return all;
}

void expectFits(const std::vector<std::string>& lines) {
    EXPECT_LE(static_cast<int>(lines.size()), coachPanelHeight) << shown(lines);
    for (const std::string& line : lines) {
        EXPECT_LE(displayWidth(line), coachPanelWidth) << shown(lines);
    }
}

// The widest things a panel can say: four tens (the longest cards to
// name), a royal thrown away on five coins (the largest loss), a pat
// royal (the largest value), nothing at all to keep.
TEST(CoachPanel, TheLongestHandsStillFitBesideTheGrid) {
    Session session;
    for (int i = 0; i < 9999; ++i) {
        session.record(5, 4000, Fraction(800, 1));
    }
    for (const char* cards :
         {"TH TD TC TS KH", "TS JS QS KS AS", "2H 7D 9C JS KH", "AH 2D 3C 4S 6H"}) {
        for (PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
            for (int coins : {1, 5}) {
                for (unsigned held : {0U, 31U, 15U}) {
                    for (bool drawn : {false, true}) {
                        SCOPED_TRACE(cards);
                        expectFits(coachPanelLines(coached(hand(cards), mode, coins, held, drawn),
                                                   session, mode, coins));
                    }
                }
            }
        }
    }
    expectFits(coachPanelLines(std::nullopt, session, PlayMode::high, 5));
}

TEST(CoachPanel, AnyDealtHandFits) {
    std::mt19937 random(20261220U);
    const Session session;
    for (int n = 0; n < 2000; ++n) {
        std::array<Card, 52> deck{};
        for (Card c = 0; c < 52; ++c) {
            deck[static_cast<std::size_t>(c)] = c;
        }
        std::shuffle(deck.begin(), deck.end(), random);
        std::array<Card, 5> cards{};
        std::copy_n(deck.begin(), 5, cards.begin());
        const PlayMode mode = n % 2 == 0 ? PlayMode::high : PlayMode::lowball;
        const int coins = n % 3 == 0 ? 5 : 1;
        const auto lines = coachPanelLines(coached(cards, mode, coins, random() % 32, n % 4 == 0),
                                           session, mode, coins);
        expectFits(lines);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(CoachPanel, BeforeTheFirstHandItExplainsItselfAndTheTable) {
    const auto lines = coachPanelLines(std::nullopt, Session{}, PlayMode::lowball, 5);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "LOWBALL     5 COINS");
    const std::string all = shown(lines);
    EXPECT_NE(all.find("|SESSION     0 HANDS|"), std::string::npos) << all;
    EXPECT_NE(all.find("|actual            -|"), std::string::npos) << all;
    EXPECT_NE(all.find("|best play    1.9784|"), std::string::npos) << all;
}

// The row of the first line that starts with `heading`, or -1.
int rowOf(const std::vector<std::string>& lines, std::string_view heading) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(heading)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A player reads the panel by where things stand: each heading keeps its
// row through the marks, the draw and the next hand's betting, in every
// hand, and the session keeps its rows from before the first hand on.
TEST(CoachPanel, EveryHeadingStandsOnItsOwnRow) {
    const std::string_view ofTheHand[] = {"BEST HOLD", "YOUR HOLD", "TOP FIVE"};
    const std::string_view ofTheSession[] = {"SESSION", "RETURN PER COIN", "best play"};
    Session played;
    played.record(1, 0, Fraction(11, 1));
    const auto first = coachPanelLines(std::nullopt, Session{}, PlayMode::high, 1);
    const auto reference =
        coachPanelLines(coached(hand("TS JS 3S QS KS"), PlayMode::high, 1, 31, false), Session{},
                        PlayMode::high, 1);
    for (std::string_view heading : ofTheSession) {
        EXPECT_EQ(rowOf(first, heading), rowOf(reference, heading)) << heading << shown(first);
    }
    // Four tens: a top-five name too long for one line.
    for (const char* cards : {"TH TD TC TS KH", "AH AD 6H 7H 8H", "2H 7D 9C JS 4H"}) {
        for (PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
            for (unsigned held : {0U, 5U, 31U}) {
                for (int phase = 0; phase < 3; ++phase) {
                    CoachedHand coachedHand = coached(hand(cards), mode, 5, held, phase > 0);
                    coachedHand.past = phase == 2;
                    const auto lines =
                        coachPanelLines(coachedHand, phase > 0 ? played : Session{}, mode, 5);
                    for (const auto& headings : {std::span(ofTheHand), std::span(ofTheSession)}) {
                        for (std::string_view heading : headings) {
                            EXPECT_EQ(rowOf(lines, heading), rowOf(reference, heading))
                                << heading << " in " << cards << shown(lines);
                        }
                    }
                }
            }
        }
    }
}

TEST(CoachPanel, ATieWithTheBestHoldIsTheBest) {
    // Four tens pay 50 a coin whether the king is kept or drawn to.
    const std::array<Card, 5> tens = hand("TH TD TC TS KH");
    const CoachedHand pat = coached(tens, PlayMode::high, 1, 31, true);
    ASSERT_EQ(pat.odds[0].keep, 31U);
    const std::string keptFour = shown(
        coachPanelLines(coached(tens, PlayMode::high, 1, 15, true), Session{}, PlayMode::high, 1));
    EXPECT_NE(keptFour.find("|your hold was best|"), std::string::npos) << keptFour;
    // Keeping three of them is not.
    const std::string keptThree = shown(
        coachPanelLines(coached(tens, PlayMode::high, 1, 7, true), Session{}, PlayMode::high, 1));
    EXPECT_NE(keptThree.find("|gave up on average:|"), std::string::npos) << keptThree;
}

}  // namespace
