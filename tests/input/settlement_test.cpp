/*
 * Settles hands on a scripted device and checks the money, the sounds and the screen. The device
 * supplies the keys, records tones and frames and keeps its own clock, so timing can be tested
 * without waiting. settleHand ends at a prompt that waits for a key, so a test queues one before
 * it settles. The prompt's lines are cleared once the key comes, which is why they are looked up
 * in the device's last frame, while row and attr read the table page as it stands afterwards.
 */
#include "input/settlement.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/evaluate.hpp"
#include "input/prompts.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/hand_text.hpp"
#include "support/screen_dump.hpp"
#include "support/scripted_device.hpp"

namespace {

constexpr int coinToneHz = 4186;  // C in octave 6: the coin tune

// Characters of a shown frame, row and columns 1-based.
std::string frameText(const PageBytes& page, int row, int from, int to) {
    std::string out;
    for (int column = from; column <= to; ++column) {
        // A row takes 80 bytes: 40 columns of a character and its attribute. Row 17, column 31 is
        // at 80 * 16 + 2 * 30 = 1340.
        out += static_cast<char>(page[static_cast<std::size_t>(80 * (row - 1) + 2 * (column - 1))]);
    }
    return out;
}

// Keeps the purse cells of every frame the game shows.
struct PurseWatch : ScriptedDevice {
    std::vector<std::string> purses;
    void present(const PageBytes& page) override {
        ScriptedDevice::present(page);
        std::string purse = frameText(page, 17, 31, 38);
        // Only changes are kept, so frames redrawn with the same purse do not lengthen the list.
        if (purses.empty() || purses.back() != purse) {
            purses.push_back(purse);
        }
    }
};

class Settlement : public ::testing::Test {
  protected:
    // Declared before the screen, which is built on it.
    PurseWatch device;
    TextScreen screen{device};
    GameState game;

    void SetUp() override {
        buildCardFaces(game);
        screen.openTextScreen();
    }

    // The evaluation has to come first: settleHand is given no cards of its own and knows the hand
    // only through `game`. A key must be waiting for the prompt at the end.
    void settle(const std::array<Card, 5>& cards) {
        game.handCards = cards;
        evaluateHand(game);
        settleHand(game, screen);
    }

    std::string row(int r, int from = 1, int to = 40) const {
        return rowText(screen.video(), tablePage, r, from, to);
    }
    int attr(int r, int c) const { return screen.video().attrAt(tablePage, r, c); }
    int coinTunes() const {
        return static_cast<int>(std::count_if(device.tones.begin(), device.tones.end(),
                                              [](const auto& t) { return t.hz == coinToneHz; }));
    }
};

const std::array<Card, 5> royalHearts = hand("TH JH QH KH AH");
const std::array<Card, 5> sixFourSuited = hand("6C 4C 3C 2C AC");
const std::array<Card, 5> kingsAndNines = hand("KH KD 9H 9C 2S");
const std::array<Card, 5> pairOfKings = hand("KH KD 9H 5C 2S");

struct PayCase {
    const char* name;
    bool highPoker;
    std::array<Card, 5> cards;
    int coinsBet;
    Money coinValue;
    // The whole win, not the pay per coin.
    int coins;
    const char* winLine;  // row 24, columns 7..22, at the prompt
};

// The fifth coin matters for a royal flush: five pay 4000, or 800 each, but four pay 1000, or 250
// each. The lowball hand has no such bonus and stays at 250 a coin, so 1250 quarters make $312.50.
const PayCase payCases[] = {
    {"royal, five quarters", true, royalHearts, 5, quarter, 4000, "YOU WIN $1000.00"},
    {"royal, four quarters", true, royalHearts, 4, quarter, 1000, "YOU WIN  $250.00"},
    {"royal, five dollars", true, royalHearts, 5, Money::dollars(1), 4000, "YOU WIN $4000.00"},
    {"lowball six-four suited, five quarters", false, sixFourSuited, 5, quarter, 1250,
     "YOU WIN  $312.50"},
    {"two pair, one quarter", true, kingsAndNines, 1, quarter, 2, "YOU WIN    $0.50"},
    {"one pair pays nothing", true, pairOfKings, 3, quarter, 0, "                "},
};

TEST_F(Settlement, PaysByCategoryModeAndCoins) {
    for (const PayCase& c : payCases) {
        SCOPED_TRACE(c.name);
        // The cases share one device, and coinTunes counts every tone recorded since the last
        // clear.
        device.tones.clear();
        game.highPoker = c.highPoker;
        game.coinsBet = c.coinsBet;
        game.coinValue = c.coinValue;
        game.purse = Money::dollars(5);
        game.biggestWin = Money::dollars(100'000);  // keep row 23 out of this test
        game.coinsWon = 0;
        device.pushKey("x");

        settle(c.cards);

        EXPECT_EQ(game.purse, Money::dollars(5) + c.coinValue * c.coins);
        EXPECT_EQ(game.coinsWon, c.coins);
        EXPECT_EQ(coinTunes(), c.coins);
        EXPECT_EQ(frameText(device.lastFrame, 24, 7, 22), c.winLine);
        EXPECT_EQ(game.biggestWin, Money::dollars(100'000));
    }
}

// Every paying row of both modes, on three quarters: the coins credited are
// the row's pay times three.
TEST_F(Settlement, EachCategoryPaysItsRowInBothModes) {
    struct Case {
        bool highPoker;
        const char* cards;
        int payPerCoin;
    };
    // In lowball the second highest card separates hands with the same top card: seven-four pays
    // 50, seven-five 20 and seven-six 11. The same suited ace-to-ten pays 250 in high poker and
    // nothing in lowball. Three coins keep the royal at its ordinary rate.
    const Case cases[] = {
        {true, "AS KS QS JS TS", 250},  {true, "9C TC JC QC KC", 100},
        {true, "5H 5D 5C 5S KH", 50},   {true, "KH KD KC 5S 5H", 20},
        {true, "2S 4S 6S 8S TS", 11},   {true, "AH 2D 3C 4S 5H", 5},
        {true, "KH 9D 9C 9S 2H", 3},    {true, "KH 9D 9C 2S 2H", 2},
        {true, "AH AD KC 9S 2H", 0},    {false, "6D 4D 3D 2D AD", 250},
        {false, "6H 4D 3C 2S AH", 100}, {false, "7H 4D 3C 2S AH", 50},
        {false, "6H 5D 4C 3S AH", 50},  {false, "7H 5D 3C 2S AH", 20},
        {false, "7H 6D 5C 4S 2H", 11},  {false, "8H 4D 3C 2S AH", 5},
        {false, "8H 5D 4C 3S AH", 3},   {false, "8H 6D 5C 4S 3H", 2},
        {false, "8H 7D 4C 3S 2H", 0},   {false, "AS KS QS JS TS", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        game.highPoker = c.highPoker;
        game.coinsBet = 3;
        game.soundOn = false;
        game.purse = Money();
        game.coinsWon = 0;
        device.pushKey("x");

        settle(hand(c.cards));

        EXPECT_EQ(game.coinsWon, c.payPerCoin * 3);
        EXPECT_EQ(game.purse, quarter * (c.payPerCoin * 3));
    }
}

TEST_F(Settlement, CountsTheWinIntoThePurseOneCoinATune) {
    // Starting at $9.75, two quarters take the purse over the ten-dollar mark, so the width of the
    // field is tested as well.
    game.purse = Money::cents(975);
    device.pushKey("x");
    settle(kingsAndNines);  // two pair, one quarter: two coins

    // With sound on every tune holds the game, so each coin is shown.
    EXPECT_EQ(device.purses, (std::vector<std::string>{"  $10.00", "  $10.25"}));
    // An assertion that ends the test, because starts[1] is read below.
    ASSERT_EQ(coinTunes(), 2);
    std::vector<Instant> starts;
    for (const auto& t : device.tones) {
        if (t.hz == coinToneHz) {
            EXPECT_EQ(t.units, 126);
            starts.push_back(t.start);
        }
    }
    // A note and its silence: 144 units of 1/32 of a 65536/1193180 s tick.
    const double unitNs = 65536.0 / 1193180.0 / 32.0 * 1e9;
    // One unit is about 1.716 ms, so 144 of them put the second coin about 247 ms after the first.
    // 126 units sound and the other 18 are silent.
    EXPECT_NEAR(static_cast<double>(starts[1] - starts[0]), 144 * unitNs, 1000.0);
}

TEST_F(Settlement, WithSoundOffTheCountUpIsSilentAndTakesNoTime) {
    game.soundOn = false;
    game.coinsBet = 5;
    const Instant before = device.now();
    device.pushKey("x");
    settle(royalHearts);

    EXPECT_TRUE(device.tones.empty());
    // The scripted clock is compared exactly: neither the count-up nor the prompt may move it.
    EXPECT_EQ(device.now(), before);
    EXPECT_EQ(game.purse, freshPurse + Money::dollars(1000));
    EXPECT_EQ(row(17, 31, 38), "$1010.00");
}

TEST_F(Settlement, BiggestWinIsReplacedOnlyByALargerWin) {
    struct Case {
        const char* name;
        Money before;
        int payPerCoin;
        int coinsBet;
        const char* row23;  // columns 31..38 once the win is paid
        Money after;
    };
    // payWinnings is called directly, without evaluation or prompt, so payPerCoin is set by hand
    // and no key is needed. Two a coin on one quarter is $0.50; the royal bonus on five quarters
    // is $1000.
    const Case cases[] = {
        {"larger", Money::cents(25), 2, 1, "   $0.50", Money::cents(50)},
        {"equal", Money::cents(50), 2, 1, "########", Money::cents(50)},
        {"smaller", Money::dollars(5), 2, 1, "########", Money::dollars(5)},
        // Four figures fill the field; the blank after it takes the dollar sign.
        {"a thousand or more", Money::dollars(999), royalBonusPerCoin, 5, " 1000.00",
         Money::dollars(1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.soundOn = false;
        game.biggestWin = c.before;
        game.payPerCoin = c.payPerCoin;
        game.coinsBet = c.coinsBet;
        screen.setColours(7, 0);
        screen.placeCursor(23, 31);
        // The marks show whether the row was written at all: an equal or smaller win must leave
        // them standing.
        screen.writeText("########");

        payWinnings(game, screen);

        EXPECT_EQ(row(23, 31, 38), c.row23);
        EXPECT_EQ(game.biggestWin, c.after);
        if (c.after != c.before) {
            // Background 1 and ink 15 make 16 * 1 + 15 = 0x1f.
            EXPECT_EQ(attr(23, 31), 0x1f);  // the blank is bright white on the table
        }
    }
}

// A pair of kings pays nothing, so there is no tune, no new record and an empty row 24 when the
// prompt appears.
TEST_F(Settlement, LosingHandGoesStraightToThePrompt) {
    game.purse = Money::cents(975);
    device.pushKey("x");
    settle(pairOfKings);

    EXPECT_EQ(game.purse, Money::cents(975));
    EXPECT_EQ(game.biggestWin, Money());
    EXPECT_TRUE(device.tones.empty());
    EXPECT_EQ(frameText(device.lastFrame, 14, 2, 37), "ANY KEY TO PLAY AGAIN OR ESC TO QUIT");
    EXPECT_EQ(frameText(device.lastFrame, 24, 1, 40), std::string(40, ' '));
}

TEST_F(Settlement, PromptIsYellowAndAnyKeyClearsBothLinesInGrey) {
    game.backgroundColour = 4;
    // A win line is put on row 24 first, so that the clearing has something to remove.
    screen.setColours(15, 4);
    screen.placeCursor(24, 7);
    screen.writeText("YOU WIN   $0.50");
    device.pushKey(keys::function(1));  // a function key is just a key here

    endOfHandPrompt(game, screen);

    EXPECT_EQ(frameText(device.lastFrame, 14, 2, 37), "ANY KEY TO PLAY AGAIN OR ESC TO QUIT");
    // The attribute byte of row 14, column 2: background 4 with ink 14, yellow. After the key the
    // same cells hold 0x47, ink 7 on the same background.
    EXPECT_EQ(static_cast<int>(device.lastFrame[80 * 13 + 2 * 1 + 1]), 0x4e);
    EXPECT_EQ(game.lastKey, keys::function(1));
    for (int r : {14, 24}) {
        EXPECT_EQ(row(r, 2, 38), std::string(37, ' ')) << "row " << r;
        for (int c = 2; c <= 38; ++c) {
            EXPECT_EQ(attr(r, c), 0x47) << "row " << r << " column " << c;
        }
    }
}

TEST_F(Settlement, EscAtThePromptAsksToQuit) {
    // Esc opens the question and N answers it. The prompt then returns as after any other key,
    // with N as the last key and both lines cleared.
    device.pushKeys({keys::esc, "N"});
    endOfHandPrompt(game, screen);
    EXPECT_EQ(game.lastKey, "N");
    EXPECT_EQ(row(14, 2, 38), std::string(37, ' '));
    EXPECT_EQ(row(24, 2, 38), std::string(37, ' '));
    EXPECT_EQ(device.restores, 0);

    device.pushKeys({keys::esc, "y"});
    // Quitting leaves by an exception, after the device has been restored once.
    EXPECT_THROW(endOfHandPrompt(game, screen), ProgramEnded);
    EXPECT_EQ(device.restores, 1);
}

TEST_F(Settlement, KeysTypedDuringTheCountUpWaitInOrder) {
    // Pressed while the 1000 coins of a four-quarter royal are counted.
    device.pushKeyAt(1'000'000'000, "a");
    device.pushKeyAt(2'000'000'000, "b");
    device.pushKeyAt(3'000'000'000, "c");
    // With sound on, 1000 coins at about 247 ms each take some four minutes of device time, so all
    // three keys arrive during the count. The first answers the prompt and the others stay queued.
    game.coinsBet = 4;
    settle(royalHearts);

    EXPECT_EQ(game.lastKey, "a");
    EXPECT_EQ(screen.waitKey(), "b");
    EXPECT_EQ(screen.waitKey(), "c");
    EXPECT_GT(device.now(), 3'000'000'000);  // the count-up outlasted the presses
}

}  // namespace
