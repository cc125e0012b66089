#include "coach/coach_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "coach/chart_names.hpp"
#include "support/hand_text.hpp"

namespace {

CoachedHand coached(const std::array<Card, 5>& cards, PlayMode mode, int coins, unsigned held,
                    bool drawn) {
    CoachedHand hand;
    hand.mode = mode;
    hand.coins = coins;
    hand.cards = cards;
    hand.odds = analyseHand(cards, mode, coins);
    hand.finals = finalHands(cards, mode);
    hand.held = held;
    hand.drawn = drawn;
    return hand;
}

// A hand played with a hold worth `held` where the best was worth `best`.
PlayedHand played(int coins, Fraction held, Fraction best) {
    PlayedHand one;
    one.coins = coins;
    one.heldValue = held;
    one.bestValue = best;
    one.chartValue = best;  // the chart agrees with the best hold
    return one;
}

std::string shown(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += "|" + line + "|\n";
    }
    return all;
}

void expectFits(const std::vector<std::string>& lines, int width = coachPanelWidth) {
    EXPECT_LE(static_cast<int>(lines.size()), coachPanelHeight) << shown(lines);
    for (const std::string& line : lines) {
        EXPECT_LE(displayWidth(line), width) << shown(lines);
    }
}

// The panel at its narrowest.
PanelOptions narrowest(CoachMode mode = CoachMode::coach) {
    PanelOptions options;
    options.mode = mode;
    options.width = coachPanelNarrowest;
    return options;
}

// The widest things a panel can say: four tens (the longest cards to
// name), a royal thrown away on five coins (the largest loss), a pat
// royal (the largest value), nothing at all to keep.
TEST(CoachPanel, TheLongestHandsStillFitBesideTheGrid) {
    Session session;
    for (int i = 0; i < 9999; ++i) {
        session.record(played(5, Fraction(0, 1), Fraction(800, 1)), 4000);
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
        const std::array<Card, 5> cards = randomHand(random);
        const PlayMode mode = n % 2 == 0 ? PlayMode::high : PlayMode::lowball;
        const int coins = n % 3 == 0 ? 5 : 1;
        const CoachedHand one = coached(cards, mode, coins, random() % 32, n % 4 == 0);
        expectFits(coachPanelLines(one, session, mode, coins));
        expectFits(coachPanelLines(one, session, mode, coins, narrowest()), coachPanelNarrowest);
        expectFits(coachPanelLines(one, session, mode, coins, narrowest(CoachMode::quiz)),
                   coachPanelNarrowest);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(CoachPanel, BeforeTheFirstHandItExplainsItselfAndTheTable) {
    const auto lines = coachPanelLines(std::nullopt, Session{}, PlayMode::lowball, 5);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "LOWBALL        5 COINS");
    const std::string all = shown(lines);
    EXPECT_NE(all.find("|SESSION        0 HANDS|"), std::string::npos) << all;
    EXPECT_NE(all.find("|actual               -|"), std::string::npos) << all;
    // The table's long-run return apart from the session's figures.
    EXPECT_NE(all.find("|TABLE, LONG RUN|\n|best play       1.9784|"), std::string::npos) << all;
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
// hand; the top five stands below the hand while the cards are marked, and
// the session there otherwise, from before the first hand on.
TEST(CoachPanel, EveryHeadingStandsOnItsOwnRow) {
    const std::string_view ofTheHand[] = {"BEST HOLD", "YOUR HOLD", "YOUR HOLD MAKES"};
    const std::string_view ofTheSession[] = {"SESSION", "mistakes", "given up",
                                             "RETURN PER COIN BET", "TABLE, LONG RUN"};
    Session played1;
    played1.record(played(1, Fraction(0, 1), Fraction(11, 1)), 0);
    const auto marking =
        coachPanelLines(coached(hand("TS JS 3S QS KS"), PlayMode::high, 1, 31, false), Session{},
                        PlayMode::high, 1);
    const auto first = coachPanelLines(std::nullopt, Session{}, PlayMode::high, 1);
    const int topFive = rowOf(marking, "TOP FIVE");
    EXPECT_EQ(rowOf(first, "SESSION"), topFive) << shown(first);
    // Four tens: the longest cards; a pat hand that pays nothing.
    for (const char* cards : {"TH TD TC TS KH", "AH AD 6H 7H 8H", "2H 7D 9C JS 4H"}) {
        for (PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
            for (unsigned held : {0U, 5U, 31U}) {
                for (int phase = 0; phase < 3; ++phase) {
                    CoachedHand coachedHand = coached(hand(cards), mode, 5, held, phase > 0);
                    coachedHand.past = phase == 2;
                    const auto lines =
                        coachPanelLines(coachedHand, phase > 0 ? played1 : Session{}, mode, 5);
                    for (std::string_view heading : ofTheHand) {
                        EXPECT_EQ(rowOf(lines, heading), rowOf(marking, heading))
                            << heading << " in " << cards << shown(lines);
                    }
                    if (phase == 0) {
                        EXPECT_EQ(rowOf(lines, "TOP FIVE"), topFive) << shown(lines);
                        continue;
                    }
                    for (std::string_view heading : ofTheSession) {
                        EXPECT_EQ(rowOf(lines, heading), rowOf(first, heading))
                            << heading << " in " << cards << shown(lines);
                    }
                }
            }
        }
    }
}

// Whether `lines` hold `expected` as consecutive lines.
::testing::AssertionResult shows(const std::vector<std::string>& lines,
                                 const std::vector<std::string>& expected) {
    if (std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << shown(lines);
}

// The verdict as the marks stand and once drawn: a tone for the colour, a
// sign and words that read without it. A hold worth as much as the best
// is a best hold: four tens pay 50 a coin whether the king is kept or not.
TEST(CoachPanel, TheVerdictSaysWhatTheMarksCostBeforeAndAfterTheDraw) {
    struct Case {
        const char* cards;
        int coins;
        unsigned held;
        bool drawn;
        const char* verdict;
    };
    const Case cases[] = {
        {"TH TD TC TS KH", 1, 31, false, "\x01✓ best"},
        {"TH TD TC TS KH", 1, 15, true, "\x01✓ best"},
        // (11 - 446/47) a coin bet, on one coin and on five alike per coin.
        {"TS JS 3S QS KS", 1, 0b11011, false, "\x02✗ costs 1.5106"},
        {"TS JS 3S QS KS", 1, 0b11011, true, "\x02✗ cost 1.5106"},
        {"TS JS 3S QS KS", 5, 31, false, "\x02✗ costs 10.1915"},
    };
    for (const Case& c : cases) {
        const auto lines =
            coachPanelLines(coached(hand(c.cards), PlayMode::high, c.coins, c.held, c.drawn),
                            Session{}, PlayMode::high, c.coins);
        EXPECT_TRUE(shows(lines, {c.verdict})) << c.cards << " keep " << c.held;
    }
}

TEST(CoachPanel, TheHoldsByTheirPlacesWithTiesMarked) {
    // Four tens: standing pat and drawing to the four tie.
    const auto tens = coachPanelLines(coached(hand("TH TD TC TS KH"), PlayMode::high, 1, 15, false),
                                      Session{}, PlayMode::high, 1);
    EXPECT_TRUE(shows(tens, {"BEST HOLD      50.0000"})) << shown(tens);
    EXPECT_TRUE(shows(tens, {"TOP FIVE", "1=             50.0000", "10♥ 10♦ 10♣ 10♠ K♥",
                             "1= yours       50.0000", "10♥ 10♦ 10♣ 10♠ --"}));
    EXPECT_EQ(tens[3].back(), '=') << shown(tens);
}

// Each hold by the chart's line it fits, whole: on one row where the panel
// is wide enough, over two where it is not, and never cut; or said to be
// off the chart.
TEST(CoachPanel, TheHoldsByTheirChartLinesWhole) {
    const std::array<Card, 5> cards = hand("9H TH 2C JH KS");
    const std::string rule = chartLineOf(cards, PlayMode::high, 1, 0b01011);
    ASSERT_GT(displayWidth(rule), coachPanelNarrowest) << rule;
    const auto wide = coachPanelLines(coached(cards, PlayMode::high, 1, 0b01011, false), Session{},
                                      PlayMode::high, 1);
    EXPECT_EQ(wide[6], rule) << shown(wide);
    const auto narrow = coachPanelLines(coached(cards, PlayMode::high, 1, 0b01011, false),
                                        Session{}, PlayMode::high, 1, narrowest());
    EXPECT_EQ(narrow[3] + " " + narrow[4], rule) << shown(narrow);  // the best hold's
    const auto junk =
        coachPanelLines(coached(hand("2H 7D 9C JS KH"), PlayMode::high, 1, 0b00110, false),
                        Session{}, PlayMode::high, 1);
    EXPECT_EQ(junk[6], "not on the chart") << shown(junk);
}

TEST(CoachPanel, WordsWrapWholeBetweenBlanks) {
    const struct {
        const char* text;
        int width;
        int rows;
        std::vector<std::string> lines;
    } cases[] = {
        {"4 TO A FLUSH", 19, 2, {"4 TO A FLUSH"}},
        {"2 TO A STRAIGHT FLUSH, 4 WAYS", 19, 2, {"2 TO A STRAIGHT", "FLUSH, 4 WAYS"}},
        {"3 TO A 4 LOW, SUITED, EXACTLY 2 STRAIGHTS",
         39,
         2,
         {"3 TO A 4 LOW, SUITED, EXACTLY 2", "STRAIGHTS"}},
        {"one two three four", 8, 2, {"one two", "three…"}},
        {"unbreakable", 5, 2, {"unbre"}},
        {"", 19, 2, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrapToWidth(c.text, c.width, c.rows), c.lines) << c.text;
    }
}

TEST(CoachPanel, TheLikeliestFinalHandsOfTheMarks) {
    const auto royal =
        coachPanelLines(coached(hand("TS JS 3S QS KS"), PlayMode::high, 1, 0b11011, false),
                        Session{}, PlayMode::high, 1);
    EXPECT_TRUE(shows(royal, {"YOUR HOLD MAKES", "FLUSH            12.8%", "STRAIGHT         12.8%",
                              "ROYAL FLUSH      2.13%"}));
    const auto nothing =
        coachPanelLines(coached(hand("2H 7D 9C JS 4H"), PlayMode::high, 1, 31, false), Session{},
                        PlayMode::high, 1);
    EXPECT_TRUE(shows(nothing, {"YOUR HOLD MAKES", "no paying hand"}));
}

TEST(CoachPanel, TheSessionInCoinsAndPerCoinBet) {
    Session session;
    session.record(played(1, Fraction(446, 47), Fraction(11, 1)), 0);
    session.record(played(5, Fraction(996, 47), Fraction(996, 47)), 4000);
    const auto lines = coachPanelLines(std::nullopt, session, PlayMode::high, 5);
    EXPECT_TRUE(shows(
        lines, {"SESSION        2 HANDS", "mistakes             1", "exceptions           0",
                "given up        1.5106", "                 coins", "RETURN PER COIN BET",
                "actual        666.6667", "your holds     19.2411", "best holds     19.4929"}));
}

}  // namespace
