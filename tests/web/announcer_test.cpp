// The announcer through the real cycle of hands on the scripted Device,
// hooked in as the page hooks it: told the game's events, its sentences
// taken at every present and every wait for a key. Each test reads the
// sentences a screen reader would have spoken.
#include "screen/web/announcer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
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
const std::string F2 = keys::function(2);
const std::string F3 = keys::function(3);
const std::string F4 = keys::function(4);
const std::string F5 = keys::function(5);
const std::string F6 = keys::function(6);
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
        announcer.coachVerdict(coach.holdVerdict(game));
        announcer.handDrawn(game);
    }
    void handSettled(const GameState& game, HandCategory category, Money won) override {
        announcer.handSettled(game, category, won);
    }
    void prompting(const GameState& game, Prompt prompt) override {
        announcer.prompting(game, prompt);
        announcer.coachWhileMarking(coach.holdVerdict(game));
    }
    void optionChanged(const GameState& game, Option option) override {
        announcer.optionChanged(game, option);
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

    std::vector<std::string> afterPauses;  // what the page would say once the marking pauses
    std::function<void()> beforeCycle = [] {};

    void SetUp() override {
        device.setTimeOfDay(10, 7, 5);
        screen.setBeforePresent([this] { hear(); });
        device.atKeyWait = [this] {
            hear();
            if (std::optional<std::string> sentence = announcer.takeAfterPause()) {
                afterPauses.push_back(*sentence);
            }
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
                startGame(game, screen, &observer);
                beforeCycle();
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
// keys of each prompt, each mark by its card, the result once, as the win
// shows, not at every coin of the count-up.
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
                         "Enter deals; B raises the bet; C changes the coin; F10 for help.",
                         "Your cards: two of hearts, seven of hearts, nine of hearts, king of "
                         "hearts, four of clubs.",
                         "1 to 5 drops a card or keeps it again; Enter draws.",
                         "Four of clubs dropped, card 5.",
                         "Seven of hearts dropped, card 2.",
                         "Seven of hearts kept, card 2.",
                         "Drawn: card 5, jack of hearts.",
                         "Flush, you win $2.75; purse $12.50.",
                         "Any key plays again; Esc quits.",
                         "Quit? Y or N.",
                         "New hand: bet 1 coin, purse $12.25. Enter deals, B raises, C the coin, "
                         "F10 help.",
                     }));
}

// Every option key, each told as what it did; a key that changes nothing
// (F5 twice) is still told. The help screen again, then the whole table.
TEST_F(AnnouncedGame, OptionKeysAreToldAsWhatTheyDid) {
    device.pushKeys({keys::enter, "C", "B", "S", "S", F7, F5, F5, F6, F3, F3, F4, F1, F2, F10, "x",
                     keys::esc, "N"});
    play();
    EXPECT_EQ(heard, (Sentences{
                         helpSentence,
                         "High poker, quarters: bet 1 coin, purse $9.75.",
                         "Enter deals; B raises the bet; C changes the coin; F10 for help.",
                         "Halves, bet 1 coin, purse $9.50.",
                         "Bet 2 coins, purse $9.00.",
                         "Sound off.",
                         "Sound on.",
                         "Freeze bet on.",
                         "Deal slower.",
                         "Deal slower.",
                         "Fast deal.",
                         "Card backs now magenta.",
                         "Card backs now brown.",
                         "Lowball.",
                         "Red table.",
                         "Blue table.",
                         "Help screen: the screen's text lists the keys. The next key goes "
                         "back to the table and counts there.",
                         "Lowball, halves: bet 2 coins, purse $9.00.",
                         "Enter deals; B raises the bet; C changes the coin; F10 for help.",
                         "Quit? Y or N.",
                         "Bet 2 coins, purse $9.00.",
                     }));
}

// From the table, F10's help goes with the next key, which counts there as
// well: the help says so, and what that key did is told with the table.
TEST_F(AnnouncedGame, TheKeyThatLeavesTheHelpIsToldWithTheTable) {
    device.pushKeys({keys::enter, F10, "S", F10, F3, F10, "C", F10, keys::esc, "N"});
    play();
    const std::string helpFromTable =
        "Help screen: the screen's text lists the keys. The next key goes back to the table "
        "and counts there.";
    const std::string table = "High poker, quarters: bet 1 coin, purse $9.75.";
    const std::string keysInFull =
        "Enter deals; B raises the bet; C changes the coin; F10 for help.";
    EXPECT_EQ(heard, (Sentences{
                         helpSentence,
                         table,
                         keysInFull,
                         helpFromTable,
                         "Sound off.",
                         table,
                         keysInFull,
                         helpFromTable,
                         "Card backs now magenta.",
                         table,
                         keysInFull,
                         helpFromTable,
                         "High poker, halves: bet 1 coin, purse $9.50.",
                         keysInFull,
                         helpFromTable,
                         "Quit? Y or N.",
                         "High poker, halves: bet 1 coin, purse $9.50.",
                         keysInFull,
                     }));
}

// Past the credit limit the game asks first; declined, the purse starts afresh.
TEST_F(AnnouncedGame, TheOverLimitPromptIsTold) {
    beforeCycle = [this] { game.purse = Money::cents(-9875); };
    device.pushKeys({keys::enter, "B", "N"});
    play();
    EXPECT_EQ(heard, (Sentences{
                         helpSentence,
                         "High poker, quarters: bet 1 coin, purse -$99.00.",
                         "Enter deals; B raises the bet; C changes the coin; F10 for help.",
                         "Over the credit limit. Quit? Y or N.",
                         "Bet 1 coin, purse $9.75.",
                     }));
}

// The result of every hand of both modes, stood pat on as dealt, with the
// amounts the table pays; a hand that pays nothing is restated.
struct ResultCase {
    const char* name;
    const char* dealt;
    Sentences keys;  // after the help screen's Enter, up to the deal
    const char* result;
};

class AnnouncedResult : public AnnouncedGame, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(AnnouncedResult, NamesTheHandTheWinAndThePurseAfterTheCountUp) {
    deal(GetParam().dealt);
    device.pushKey(keys::enter);
    for (const std::string& key : GetParam().keys) {
        device.pushKey(key);
    }
    device.pushKey(keys::enter);  // stands pat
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
                   "TS JS AS QS KS",
                   {"S", "B", "B", "B", "B"},
                   "Royal flush, you win $1000.00; purse $1008.75."},
        ResultCase{"RoyalFlush",
                   "TS JS AS QS KS",
                   {keys::enter},
                   "Royal flush, you win $62.50; purse $72.25."},
        ResultCase{"StraightFlush",
                   "5H 6H 7H 8H 9H",
                   {keys::enter},
                   "Straight flush, you win $25.00; purse $34.75."},
        ResultCase{"FourOfAKind",
                   "9C 9D 9H 9S 2C",
                   {keys::enter},
                   "Four of a kind, you win $12.50; purse $22.25."},
        ResultCase{"FullHouse",
                   "KH KD KC 3S 3H",
                   {keys::enter},
                   "Full house, you win $5.00; purse $14.75."},
        ResultCase{"Flush", "2H 7H 9H KH 4H", {keys::enter}, "Flush, you win $2.75; purse $12.50."},
        ResultCase{
            "Straight", "5C 6D 7H 8S 9C", {keys::enter}, "Straight, you win $1.25; purse $11.00."},
        ResultCase{"ThreeOfAKind",
                   "QH QD QC 4S 7H",
                   {keys::enter},
                   "Three of a kind, you win $0.75; purse $10.50."},
        ResultCase{
            "TwoPair", "JH JD 4C 4S 9H", {keys::enter}, "Two pair, you win $0.50; purse $10.25."},
        ResultCase{"NoWin",
                   "JH JD 4C 7S 9H",
                   {keys::enter},
                   "No win with jack of hearts, jack of diamonds, four of clubs, seven of "
                   "spades, nine of hearts; purse $9.75."},
        ResultCase{"LowballSixFourSameSuit",
                   "6H 4H 3H 2H AH",
                   {F4, keys::enter},
                   "6 4 3 2 1 same suit, you win $62.50; purse $72.25."},
        ResultCase{"LowballSixFourAnySuits",
                   "6H 4D 3C 2S AH",
                   {F4, keys::enter},
                   "6 4 3 2 1 any suits, you win $25.00; purse $34.75."},
        ResultCase{"LowballSevenFour",
                   "7H 4D 3C 2S AH",
                   {F4, keys::enter},
                   "7 4 low, you win $12.50; purse $22.25."},
        ResultCase{"LowballSevenFive",
                   "7H 5D 3C 2S AH",
                   {F4, keys::enter},
                   "7 5 low, you win $5.00; purse $14.75."},
        ResultCase{"LowballSevenSix",
                   "7H 6D 3C 2S AH",
                   {F4, keys::enter},
                   "7 6 low, you win $2.75; purse $12.50."},
        ResultCase{"LowballEightFour",
                   "8H 4D 3C 2S AH",
                   {F4, keys::enter},
                   "8 4 low, you win $1.25; purse $11.00."},
        ResultCase{"LowballEightFive",
                   "8H 5D 3C 2S AH",
                   {F4, keys::enter},
                   "8 5 low, you win $0.75; purse $10.50."},
        ResultCase{"LowballEightSix",
                   "8H 6D 3C 2S AH",
                   {F4, keys::enter},
                   "8 6 low, you win $0.50; purse $10.25."},
        ResultCase{"LowballNoWin",
                   "9H 6D 3C 2S AH",
                   {F4, keys::enter},
                   "No win with nine of hearts, six of diamonds, three of clubs, two of spades, "
                   "ace of hearts; purse $9.75."}),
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

// With the coach, its word on the marks waits for a pause in the marking
// (the page says it then), and its verdict follows the result, naming
// cards. The best hold of 9h Th 3c Jd 4d is the two hearts; keeping the
// jack too gives up 0.0679 a coin.
TEST_F(AnnouncedGame, TheCoachNamesCardsWhileMarkingAndAfterTheResult) {
    Coach coach(device);
    CoachThenAnnouncer both(coach, announcer);
    deal("9H TH 3C JD 4D");
    deal("2S 5S");
    device.pushKeys({keys::enter, keys::enter, "3", "5", keys::enter});
    play(both);
    ASSERT_GE(heard.size(), 3U);
    EXPECT_EQ(heard[heard.size() - 3],
              "No win with nine of hearts, ten of hearts, two of spades, jack of diamonds, five "
              "of spades; purse $9.75.");
    EXPECT_EQ(heard[heard.size() - 2],
              "Coach: best was to keep the nine of hearts and the ten of hearts; yours gave up "
              "0.0679 a coin bet.");
    EXPECT_EQ(afterPauses,
              (Sentences{"Coach: your marks cost 0.3648 a coin bet; best: keep the nine of "
                         "hearts and the ten of hearts.",
                         "Coach: your marks cost 0.3648 a coin bet; best: keep the nine of "
                         "hearts and the ten of hearts.",
                         "Coach: your marks cost 0.0679 a coin bet; best: keep the nine of "
                         "hearts and the ten of hearts.",
                         ""}));
}

TEST(AnnouncerWords, HoldsAsAPlayerSaysThem) {
    const std::vector<Card> cards = cardsFromText("QS 4H QD AS 4C");
    std::array<Card, 5> hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    EXPECT_EQ(holdInWords(hand, 0b00101), "keep the two queens");
    EXPECT_EQ(holdInWords(hand, 0b11111), "stand pat");
    EXPECT_EQ(holdInWords(hand, 0), "draw five new cards");
    EXPECT_EQ(holdInWords(hand, 0b11011),
              "keep the queen of spades, the two fours and the ace of spades");
    EXPECT_EQ(holdInWords(hand, 0b01000), "keep the ace of spades");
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
