// The coach through the real cycle of hands on the scripted Device: chosen
// deals whose best hold is worked out by hand, the panel as the player saw
// it at each key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coach/coach.hpp"
#include "game/main_cycle.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/hand_text.hpp"
#include "support/play_game.hpp"
#include "support/scripted_deals.hpp"
#include "support/scripted_device.hpp"

namespace {

const std::string F4 = keys::function(4);

// Notes, for every key the game takes, the panel that stood beside the
// page at that moment.
struct PanelWatch : ScriptedDevice {
    struct KeyTaken {
        std::string key;
        std::vector<std::string> panel;
    };
    std::vector<KeyTaken> taken;

    std::string readKey() override {
        std::string key = ScriptedDevice::readKey();
        if (!key.empty()) {
            taken.push_back({key, panels.empty() ? std::vector<std::string>{} : panels.back()});
        }
        return key;
    }
};

template <CoachMode Mode>
class GameWith : public ::testing::Test {
  protected:
    PanelWatch device;
    TextScreen screen{device};
    ScriptedDeals deals{screen};
    GameState game;
    Coach coach{device, Mode};

    void SetUp() override {
        device.setTimeOfDay(10, 7, 5);
        screen.setBeforePresent([this] { coach.refresh(game); });
    }

    void deal(const char* cards) { deals.dealCards(cardsFromText(cards)); }
    void play() {
        EXPECT_THROW(
            {
                startGame(game, screen);
                runMainCycle(game, screen, &coach, &deals);
            },
            ScriptExhausted);
    }
    // The panel when the game took its n-th key (0-based).
    const std::vector<std::string>& panelAt(std::size_t n) const {
        return device.taken.at(n).panel;
    }
    // The wrong-key tones sounded so far.
    int buzzes() const {
        return static_cast<int>(std::count_if(device.tones.begin(), device.tones.end(),
                                              [](const auto& tone) { return tone.hz == 100; }));
    }
};
using CoachedGame = GameWith<CoachMode::coach>;
using QuizGame = GameWith<CoachMode::quiz>;

// Whether `lines` hold `expected` as consecutive lines.
::testing::AssertionResult shows(const std::vector<std::string>& lines,
                                 const std::vector<std::string>& expected) {
    if (std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end()) {
        return ::testing::AssertionSuccess();
    }
    std::string all;
    for (const std::string& line : lines) {
        all += "  |" + line + "|\n";
    }
    return ::testing::AssertionFailure() << "panel:\n" << all;
}

// Four to the royal flush in spades around a made flush. On one coin the
// flush is worth more than the draw (446/47 coins), on five the bonus makes
// the draw (996/47) the play: 1 in 47 for the royal, 1 for the straight
// flush, 6 more spades for a flush, 3 aces and 3 nines for a straight.
TEST_F(CoachedGame, FourToARoyalAgainstAMadeFlushOnOneCoinAndOnFive) {
    deal("TS JS 3S QS KS");
    deal("2H");
    deal("TS JS 3S QS KS");
    deal("AS");
    device.pushKeys({keys::enter});                    // the help screen
    device.pushKeys({keys::enter, "3", keys::enter});  // one coin: the 3 thrown
    device.pushKeys({"x"});                            // the end-of-hand prompt
    device.pushKeys({"S", "B", "B", "B", "B"});        // sound off, five coins: dealt
    device.pushKeys({"3", keys::enter});               // the 3 thrown again: a royal
    play();

    ASSERT_EQ(device.taken.size(), 12u);
    // One coin, as dealt: every card held, which is the best hold.
    EXPECT_EQ(device.taken[2].key, "3");
    EXPECT_TRUE(
        shows(panelAt(2), {"HIGH POKER      1 COIN", "EV per coin bet", "BEST HOLD      11.0000"}));
    EXPECT_TRUE(shows(panelAt(2), {"10♠ J♠ 3♠ Q♠ K♠", "YOUR HOLD      11.0000"}));
    EXPECT_TRUE(shows(panelAt(2), {"\x01✓ best", "YOUR HOLD MAKES", "FLUSH             100%"}));
    // The 3 marked: the player's value and verdict follow the marks, the
    // draw still open.
    EXPECT_TRUE(shows(panelAt(3), {"YOUR HOLD       9.4894"}));
    EXPECT_TRUE(shows(panelAt(3), {"10♠ J♠ -- Q♠ K♠", "\x02✗ costs 1.5106"}));
    EXPECT_TRUE(shows(panelAt(3), {"TOP FIVE", "1              11.0000", "10♠ J♠ 3♠ Q♠ K♠",
                                   "2  yours        9.4894", "10♠ J♠ -- Q♠ K♠"}));
    EXPECT_EQ(device.taken[4].key, "x");
    EXPECT_TRUE(shows(panelAt(4), {"\x02✗ cost 1.5106"}));
    EXPECT_TRUE(shows(panelAt(4),
                      {"SESSION         1 HAND", "mistakes             1", "exceptions           0",
                       "given up        1.5106", "                 coins"}));

    // The next hand's betting: the last one still stands, named so.
    EXPECT_EQ(device.taken[5].key, "S");
    EXPECT_TRUE(shows(panelAt(5), {"HIGH POKER      1 COIN", "last hand, per coin"}));

    // Five coins: now the royal draw is best.
    EXPECT_EQ(device.taken[10].key, "3");
    EXPECT_TRUE(shows(panelAt(10),
                      {"HIGH POKER     5 COINS", "EV per coin bet", "BEST HOLD      21.1915"}));
    EXPECT_TRUE(shows(panelAt(10), {"BEST HOLD      21.1915", "4 TO A ROYAL", "10♠ J♠ -- Q♠ K♠",
                                    "YOUR HOLD      11.0000", "PAT FLUSH", "10♠ J♠ 3♠ Q♠ K♠"}));
    EXPECT_TRUE(shows(panelAt(10), {"TOP FIVE", "1              21.1915", "10♠ J♠ -- Q♠ K♠",
                                    "2  yours       11.0000"}));

    // The royal came: 4000 coins. Best play; over the two hands 6 coins bet
    // and the holds worth (446 + 5 x 996) / 47 coins, 19.2411 a coin, where
    // the best were worth (517 + 5 x 996) / 47.
    const std::vector<std::string>& last = device.panels.back();
    EXPECT_TRUE(shows(last, {"\x01✓ best"}));
    EXPECT_TRUE(
        shows(last, {"SESSION        2 HANDS", "mistakes             1", "exceptions           0",
                     "given up        1.5106", "                 coins", "RETURN PER COIN BET",
                     "actual        666.6667", "your holds     19.2411", "best holds     19.4929",
                     "TABLE, LONG RUN", "best play       1.1103"}));
    EXPECT_EQ(coach.session().costliest().size(), 1u);
    EXPECT_EQ(game.purse, Money::dollars(10) - Money::cents(150) + Money::dollars(1000));
}

// Lowball: A 2 3 4 with a king. Keeping the four draws one of 47: a six for
// 6-4-3-2-A in mixed suits (100 a coin, 4 of them), a seven for 7-4 (50, 4),
// an eight for 8-4 (5, 4): 620/47.
TEST_F(CoachedGame, LowballKeepsTheFourLowCards) {
    deal("AH 2D 3C 4S KH");
    deal("6C");
    device.pushKeys({keys::enter, F4, keys::enter});  // lowball, then deal
    device.pushKeys({"5", keys::enter});
    play();

    EXPECT_EQ(device.taken[3].key, "5");
    EXPECT_TRUE(
        shows(panelAt(3), {"LOWBALL         1 COIN", "EV per coin bet", "BEST HOLD      13.1915"}));
    EXPECT_TRUE(shows(panelAt(3), {"A♥ 2♦ 3♣ 4♠ --", "YOUR HOLD       0.0000"}));
    const std::vector<std::string>& last = device.panels.back();
    EXPECT_TRUE(shows(last, {"YOUR HOLD      13.1915"}));
    EXPECT_TRUE(
        shows(last, {"A♥ 2♦ 3♣ 4♠ --", "\x01✓ best", "YOUR HOLD MAKES", "6-4321 ANY SUITS 8.51%",
                     "7-4-X-X-X        8.51%", "8-4-X-X-X        8.51%"}));
    EXPECT_TRUE(shows(last, {"actual        100.0000"}));
    EXPECT_TRUE(shows(last, {"TABLE, LONG RUN", "best play       1.9784"}));
}

TEST_F(CoachedGame, PanelIsSentOnlyWhenItChanges) {
    deal("TS JS 3S QS KS");
    deal("2H");
    device.pushKeys({keys::enter, "B", keys::enter, "3", "3", "3", keys::enter, "x"});
    play();

    ASSERT_GE(device.panels.size(), 4u);
    for (std::size_t i = 1; i < device.panels.size(); ++i) {
        EXPECT_NE(device.panels[i], device.panels[i - 1]) << "panel " << i;
    }
    // Far fewer panels than pages: the slides and reveals change no line.
    EXPECT_LT(device.panels.size() * 10, static_cast<std::size_t>(device.frames));
}

// The panel's lines above the session: the hand's.
std::string handPart(const std::vector<std::string>& panel) {
    std::string text;
    for (const std::string& line : panel) {
        if (line.starts_with("SESSION")) {
            break;
        }
        text += line + "\n";
    }
    return text;
}

// The quiz on five coins, where the royal draw is best and the player
// stands pat on the flush: until the draw the panel shows the player's
// hold alone, never the best hold, a value, the top five or a verdict; the
// hint gives the best hold's line, not its cards, and counts; after the
// draw the verdict, the best hold and why, in the chart's words.
TEST_F(QuizGame, HidesTheBestHoldUntilTheDrawAndThenSaysWhy) {
    deal("TS JS 3S QS KS");
    device.pushKeys({keys::enter, "S", "B", "B", "B", "B"});  // five coins: dealt
    device.pushKeys({"3", "3", "?", keys::enter});            // back to all five, hint, draw
    device.pushKeys({"x"});
    play();

    ASSERT_EQ(device.taken.size(), 11u);
    bool sawHint = false;
    for (std::size_t n = 6; n <= 9; ++n) {
        const std::string hand = handPart(panelAt(n));
        SCOPED_TRACE(device.taken[n].key + " taken beside:\n" + hand);
        EXPECT_NE(hand.find("QUIZ\nYOUR HOLD\n"), std::string::npos);
        for (const char* hidden : {"BEST", "21.1915", "11.0000", "TOP FIVE", "✓", "✗"}) {
            EXPECT_EQ(hand.find(hidden), std::string::npos) << hidden;
        }
        if (n == 7) {
            continue;  // the 3 thrown: the royal draw is the player's own hold here
        }
        EXPECT_EQ(hand.find("10♠ J♠ -- Q♠ K♠"), std::string::npos);
        const bool hinted = n == 9;
        EXPECT_EQ(hand.find("4 TO A ROYAL") != std::string::npos, hinted);
        EXPECT_EQ(hand.find("HINT: the best hold") != std::string::npos, hinted);
        sawHint = sawHint || hinted;
    }
    EXPECT_TRUE(sawHint);
    EXPECT_EQ(buzzes(), 0);  // "?" is a key of the quiz

    const std::vector<std::string>& drawn = panelAt(10);
    EXPECT_TRUE(shows(drawn, {"HIGH POKER     5 COINS", "QUIZ", "\x02✗ cost 10.1915, hinted",
                              "BEST HOLD      21.1915", "4 TO A ROYAL", "10♠ J♠ -- Q♠ K♠",
                              "YOUR HOLD      11.0000", "PAT FLUSH", "10♠ J♠ 3♠ Q♠ K♠",
                              "4 TO A ROYAL ranks above PAT FLUSH"}));
    EXPECT_TRUE(shows(
        drawn, {"mistakes             1", "exceptions           0", "hinted               1"}));
    EXPECT_EQ(coach.session().hinted(), 1);
    EXPECT_EQ(coach.verdict(),
              "Coach: keep 1 2 4 5 was best; yours gave up 50.9574 coins on average. 4 TO A ROYAL "
              "ranks above PAT FLUSH.");
}

// Following the chart where another hold is best on the deal: the chart's
// exception, said so and counted apart. 7♥ 10♥ is worth a little more here
// than the chart's Q♠ K♠.
TEST_F(QuizGame, TheChartsOwnHoldIsAnExceptionNotAMistake) {
    deal("5D 7H TH QS KS");
    device.pushKeys({keys::enter, keys::enter, "1", "2", "3", keys::enter, "x"});
    play();

    const std::vector<std::string>& drawn = device.panels.back();
    EXPECT_TRUE(shows(drawn, {"QUIZ", "\x01✓ chart line 21"}));
    // The reason's lines as one sentence.
    std::string reason = handPart(drawn);
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    EXPECT_NE(reason.find("chart line 21; on this deal 7♥ 10♥ is worth 0.0006 more"),
              std::string::npos)
        << reason;
    EXPECT_EQ(coach.session().chartExceptions(), 1);
    EXPECT_EQ(coach.session().mistakes(), 0);
}

// L shows the whole chart, a page at a time, the player's line marked and
// the best hold's too, but in the quiz before the draw only the player's;
// once through, the panel as it was. Four to a straight flush is marked, a
// flush is best on one coin.
TEST_F(CoachedGame, TheWholeChartWithYourLineAndTheBestMarked) {
    deal("TS JS 3S QS KS");
    device.pushKeys({keys::enter, keys::enter, "3", "L", "l", "L"});
    play();
    ASSERT_EQ(device.taken.size(), 6u);
    const std::vector<std::string>& first = panelAt(5);  // as the last L is taken
    EXPECT_EQ(first.front(), "HIGH POKER CHART, 1-4 COINS  2/2");
    const std::vector<std::string>& pageOne = device.taken[4].panel;
    EXPECT_TRUE(pageOne.front().starts_with("HIGH POKER CHART, 1-4 COINS  1/2"));
    EXPECT_TRUE(shows(
        pageOne, {"* 5 PAT FLUSH", "  6 4 TO A ROYAL, 1 WAY", "> 7 4 TO A STRAIGHT FLUSH, OPEN"}));
    EXPECT_EQ(pageOne.back(), "L: on; > yours, * best");
    EXPECT_TRUE(shows(device.panels.back(), {"TOP FIVE"}));
    EXPECT_EQ(buzzes(), 0);
}

TEST_F(QuizGame, TheChartMarksOnlyYourLineBeforeTheDraw) {
    deal("TS JS 3S QS KS");
    device.pushKeys({keys::enter, keys::enter, "3", "L"});
    play();
    const std::vector<std::string>& chart = device.panels.back();
    EXPECT_TRUE(shows(
        chart, {"  5 PAT FLUSH", "  6 4 TO A ROYAL, 1 WAY", "> 7 4 TO A STRAIGHT FLUSH, OPEN"}));
    EXPECT_EQ(chart.back(), "L: on; > yours");
}

// Outside the quiz "?" is a wrong key as any other: the tone, and nothing else.
TEST_F(CoachedGame, TheHintKeyIsTheQuizsAlone) {
    deal("TS JS 3S QS KS");
    device.pushKeys({keys::enter, keys::enter, "?"});
    play();
    EXPECT_EQ(buzzes(), 1);
    EXPECT_EQ(handPart(device.panels.back()).find("HINT"), std::string::npos);
}

TEST(UncoachedGame, SendsNoPanel) {
    ScriptedDevice device;
    TextScreen screen(device);
    ScriptedDeals deals(screen);
    deals.dealCards(cardsFromText("TS JS 3S QS KS 2H"));
    device.pushKeys({keys::enter, keys::enter, "3", keys::enter});
    EXPECT_THROW(playGame(screen, &deals), ScriptExhausted);
    EXPECT_TRUE(device.panels.empty());
}

}  // namespace
