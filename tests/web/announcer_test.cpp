// The announcer through the real cycle of hands on the scripted Device,
// hooked in as the page hooks it: at every present and every wait for a
// key. Each test reads the sentences a screen reader would have spoken.
#include "screen/web/announcer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "coach/coach.hpp"
#include "game/main_cycle.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/hand_text.hpp"
#include "support/scripted_deals.hpp"
#include "support/scripted_device.hpp"

namespace {

const std::string F1 = keys::function(1);
const std::string F4 = keys::function(4);
const std::string F5 = keys::function(5);
const std::string F7 = keys::function(7);
const std::string F10 = keys::function(10);

// Calls the page's hook at each wait for a key, as the browser's Device does.
struct WaitingDevice : ScriptedDevice {
    std::function<void()> atKeyWait;
    std::string readKey() override {
        atKeyWait();
        return ScriptedDevice::readKey();
    }
};

// The cycle's notices to the coach, then the announcer with its verdict.
struct CoachThenAnnouncer : HandObserver {
    Coach& coach;
    Announcer& announcer;
    CoachThenAnnouncer(Coach& c, Announcer& a) : coach(c), announcer(a) {}
    void holdPhaseBegins(const GameState& game) override {
        coach.holdPhaseBegins(game);
        announcer.holdPhaseBegins(game);
    }
    void handDrawn(const GameState& game) override {
        coach.handDrawn(game);
        announcer.coachVerdict(coach.verdict());
        announcer.handDrawn(game);
    }
};

class AnnouncedGame : public ::testing::Test {
  protected:
    WaitingDevice device;
    TextScreen screen{device};
    ScriptedDeals deals{screen};
    GameState game;
    Announcer announcer;
    std::vector<std::string> heard;

    void SetUp() override {
        device.setTimeOfDay(10, 7, 5);
        screen.setBeforePresent([this] {
            announcer.presenting(game, screen.video());
            hear();
        });
        device.atKeyWait = [this] {
            announcer.waitingForKey(game, screen.video());
            hear();
        };
    }

    void hear() {
        for (std::string& sentence : announcer.take()) {
            heard.push_back(std::move(sentence));
        }
    }
    void deal(const char* cards) { deals.dealCards(cardsFromText(cards)); }
    void play(HandObserver& observer) {
        EXPECT_THROW(
            {
                startGame(game, screen);
                runMainCycle(game, screen, &observer, &deals);
            },
            ScriptExhausted);
    }
    void play() { play(announcer); }
};

using Sentences = std::vector<std::string>;
const std::string helpSentence =
    "Help screen: the screen's text lists the keys. Any key goes on to the table.";

// One hand from the help screen to the next bet, with the sound on: the
// result is told once, as the win shows, not at every coin of the count-up.
TEST_F(AnnouncedGame, AHandIsToldOnceInShortSentences) {
    deal("2H 7H 9H KH 4C");
    deal("JH");
    device.pushKeys({keys::enter, keys::enter});
    device.pushKeys({"5", "2", "2", keys::enter});
    device.pushKeys({keys::esc, "N"});
    play();
    EXPECT_EQ(heard, (Sentences{
                         helpSentence,
                         "High poker, quarters: bet 1 coin, purse $9.75.",
                         "Your cards: two of hearts, seven of hearts, nine of hearts, king of "
                         "hearts, four of clubs.",
                         "1 to 5 drops a card or keeps it again; Enter draws.",
                         "Card 5 dropped.",
                         "Card 2 dropped.",
                         "Card 2 held.",
                         "Drawn: card 5, jack of hearts.",
                         "Flush, you win $2.75; purse $12.50.",
                         "Any key plays again; Esc quits.",
                         "Quit? Y or N.",
                         "New hand: bet 1 coin, purse $12.25.",
                     }));
}

// The option keys, each told as what it changed; a key that changes
// nothing (F5 twice says its message twice) is still told.
TEST_F(AnnouncedGame, OptionKeysAreToldAsTheyChangeTheTable) {
    device.pushKeys({keys::enter, "C", "B", "S", F7, F5, F5, F4, F1, F10, "x", keys::esc, "N"});
    play();
    EXPECT_EQ(heard, (Sentences{
                         helpSentence,
                         "High poker, quarters: bet 1 coin, purse $9.75.",
                         "Halves, bet 1 coin, purse $9.50.",
                         "Bet 2 coins, purse $9.00.",
                         "Sound off.",
                         "Freeze bet on.",
                         "Slow down deal.",
                         "Slow down deal.",
                         "Lowball.",
                         "Red table.",
                         helpSentence,
                         "Lowball, halves: bet 2 coins, purse $9.00.",
                         "Quit? Y or N.",
                         "Bet 2 coins, purse $9.00.",
                     }));
}

// The result of each kind of hand, with the amounts the table pays.
struct ResultCase {
    const char* name;
    const char* dealt;
    const char* drawn;
    Sentences keys;  // after the help screen's
    const char* result;
};

class AnnouncedResult : public AnnouncedGame, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(AnnouncedResult, NamesTheHandTheWinAndThePurseAfterTheCountUp) {
    deal(GetParam().dealt);
    deal(GetParam().drawn);
    device.pushKey(keys::enter);
    for (const std::string& key : GetParam().keys) {
        device.pushKey(key);
    }
    play();
    ASSERT_GE(heard.size(), 2U);
    EXPECT_EQ(heard[heard.size() - 2], GetParam().result);
    EXPECT_EQ(heard.back(), "Any key plays again; Esc quits.");
}

INSTANTIATE_TEST_SUITE_P(
    Hands, AnnouncedResult,
    ::testing::Values(
        // Five coins deal at once; the royal's bonus of 800 a coin.
        ResultCase{"RoyalFlushOnFiveCoins",
                   "TS JS 3S QS KS",
                   "AS",
                   {"S", "B", "B", "B", "B", "3", keys::enter},
                   "Royal flush, you win $1000.00; purse $1008.75."},
        ResultCase{"LowballSixFour",
                   "AH 2D 3C 4S KH",
                   "6C",
                   {F4, keys::enter, "5", keys::enter},
                   "6 4 3 2 1 any suits, you win $25.00; purse $34.75."},
        ResultCase{
            "NoWin", "2H 7D 9C KS 4C", "", {keys::enter, keys::enter}, "No win; purse $9.75."}),
    [](const ::testing::TestParamInfo<ResultCase>& param) {
        return std::string(param.param.name);
    });

// The fifth coin deals at once: that bet comes before the cards.
TEST_F(AnnouncedGame, TheFifthCoinIsToldBeforeTheCards) {
    deal("2H 7D 9C KS 4C");
    device.pushKeys({keys::enter, "B", "B", "B", "B"});
    play();
    ASSERT_GE(heard.size(), 3U);
    EXPECT_EQ(heard[heard.size() - 3], "Bet 5 coins, purse $8.75.");
    EXPECT_EQ(heard[heard.size() - 2],
              "Your cards: two of hearts, seven of diamonds, nine of clubs, king of spades, four "
              "of clubs.");
}

// With the coach, its verdict follows the result. The best hold of
// 9h Th 3c Jd 4d is the two hearts; keeping the jack too gives up 0.0679.
TEST_F(AnnouncedGame, TheCoachsVerdictFollowsTheResult) {
    Coach coach(device);
    CoachThenAnnouncer both(coach, announcer);
    deal("9H TH 3C JD 4D");
    deal("2S 5S");
    device.pushKeys({keys::enter, keys::enter, "3", "5", keys::enter});
    play(both);
    ASSERT_GE(heard.size(), 3U);
    EXPECT_EQ(heard[heard.size() - 3], "No win; purse $9.75.");
    EXPECT_EQ(heard[heard.size() - 2],
              "Coach: keep 1 2 was best; yours gave up 0.0679 coins on average.");
}

TEST(AnnouncerWords, CardsAndMoney) {
    EXPECT_EQ(cardInWords(0), "ace of hearts");
    EXPECT_EQ(cardInWords(9), "ten of hearts");
    EXPECT_EQ(cardInWords(23), "jack of diamonds");
    EXPECT_EQ(cardInWords(37), "queen of clubs");
    EXPECT_EQ(cardInWords(51), "king of spades");
    std::set<std::string> names;
    for (Card card = 0; card < 52; ++card) {
        names.insert(cardInWords(card));
    }
    EXPECT_EQ(names.size(), 52U);

    EXPECT_EQ(moneyInWords(Money::cents(275)), "$2.75");
    EXPECT_EQ(moneyInWords(Money::cents(-9900)), "-$99.00");
    // Past what the purse's cell holds, still the whole figure.
    EXPECT_EQ(moneyInWords(Money::dollars(123456)), "$123456.00");
}

}  // namespace
