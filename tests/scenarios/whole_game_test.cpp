// Whole games through the real start-up and cycle of hands, on the scripted
// Device: chosen cards, scripted keys, the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/main_cycle.hpp"
#include "input/prompts.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/play_game.hpp"
#include "support/screen_dump.hpp"
#include "support/scripted_deals.hpp"
#include "support/scripted_device.hpp"

namespace {

Card card(int rank, int suit) {
    return suit * 13 + rank - 1;
}
constexpr int hearts = 0, diamonds = 1, clubs = 2, spades = 3;

const std::string F1 = keys::function(1);
const std::string F2 = keys::function(2);
const std::string F4 = keys::function(4);
const std::string F7 = keys::function(7);

// A ScriptedDevice that also notes, for every key the game takes, the screen
// as it stood and how deep the game's stack was; and the purse cells of
// every table frame shown.
struct Observer : ScriptedDevice {
    struct KeyTaken {
        std::string key;
        std::uintptr_t depth;
        VideoMemory video;
    };
    const TextScreen* screen = nullptr;
    std::vector<KeyTaken> taken;
    std::vector<std::string> shownPurses;  // each change once

    std::string readKey() override {
        std::string key = ScriptedDevice::readKey();
        if (!key.empty()) {
            taken.push_back({key, reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)),
                             screen->video()});
        }
        return key;
    }
    void present(const PageBytes& page) override {
        ScriptedDevice::present(page);
        if (screen->video().shownPage() != tablePage) {
            return;
        }
        std::string purse = rowText(screen->video(), tablePage, 17, 31, 38);
        if (shownPurses.empty() || shownPurses.back() != purse) {
            shownPurses.push_back(purse);
        }
    }
};

class WholeGame : public ::testing::Test {
  protected:
    Observer device;
    TextScreen screen{device};
    ScriptedDeals deals{screen};

    void SetUp() override {
        device.screen = &screen;
        device.setTimeOfDay(10, 7, 5);
    }

    // Plays until the script has no key left for a wait.
    void playScript() { EXPECT_THROW(playGame(screen, &deals), ScriptExhausted); }

    std::string row(int r, int from = 1, int to = 40) const {
        return rowText(screen.video(), tablePage, r, from, to);
    }
    std::string dump() const {
        return pageText(screen.video(), tablePage) + "\n" +
               attributeGrid(screen.video(), tablePage);
    }
    // The hand count under "HANDS" each time the game took this key.
    std::vector<std::string> handsWhenTaken(const std::string& key) const {
        std::vector<std::string> out;
        for (const auto& t : device.taken) {
            if (t.key == key) {
                out.push_back(rowText(t.video, tablePage, 20, 35, 38));
            }
        }
        return out;
    }
};

const std::vector<Card> nothingHand{card(13, hearts), card(9, diamonds), card(6, clubs),
                                    card(4, spades), card(2, hearts)};
const std::vector<Card> royalHearts{card(10, hearts), card(11, hearts), card(12, hearts),
                                    card(13, hearts), card(1, hearts)};

void deal(ScriptedDeals& deals, const std::vector<Card>& cards) {
    deals.dealCards(cards);
}

TEST_F(WholeGame, HelpComesFirstAndTheKeyThatDismissesItDoesNothingElse) {
    for (const std::string& dismiss : {keys::enter, F1, std::string("B")}) {
        SCOPED_TRACE(static_cast<int>(dismiss.back()));
        Observer fresh;
        TextScreen freshScreen(fresh);
        fresh.screen = &freshScreen;
        fresh.pushKey(dismiss);
        EXPECT_THROW(playGame(freshScreen), ScriptExhausted);

        ASSERT_EQ(fresh.taken.size(), 1u);
        EXPECT_EQ(fresh.taken[0].video.shownPage(), helpPage);
        // Still waiting in the first betting phase, blue table, one quarter.
        EXPECT_EQ(freshScreen.video().shownPage(), tablePage);
        expectGolden(pageText(freshScreen.video(), tablePage) + "\n" +
                         attributeGrid(freshScreen.video(), tablePage),
                     "scenarios/golden/first_table.txt");
    }
}

TEST_F(WholeGame, WinningHandFromTheBacksToThePrompt) {
    // K K 9 4 2; the 3 is dropped and taken back, the 4 and the 2 are
    // replaced by a 9 and a 7: two pair on two quarters.
    deal(deals, {card(13, hearts), card(13, diamonds), card(9, hearts), card(4, clubs),
                 card(2, spades), card(9, clubs), card(7, spades)});
    device.pushKeys({keys::enter, "B", keys::enter, "3", "3", "4", "5", keys::enter});
    playScript();  // ends waiting at the end-of-hand prompt

    expectGolden(dump(), "scenarios/golden/two_pair_prompt.txt");
    // The purse as the player saw it: the stake, the raise, then coin by coin.
    EXPECT_EQ(device.shownPurses,
              (std::vector<std::string>{"        ", "   $9.75", "   $9.50", "   $9.75", "  $10.00",
                                        "  $10.25", "  $10.50"}));
    // Backs 35, the fresh five 40, the taken-back 3 one, two replacements 8
    // each; a clock wait before each replacement.
    EXPECT_EQ(device.sleepCount(SleepReason::pacingPause), 35 + 40 + 1 + 16);
    EXPECT_EQ(device.sleepCount(SleepReason::clockWait), 2);
}

TEST_F(WholeGame, BiggestWinOnlyGrows) {
    // Two royals on five quarters ($1000 each), then two pair on one quarter;
    // sound off, so the 8000 coins go by at once.
    deal(deals, royalHearts);
    deal(deals, royalHearts);
    deal(deals,
         {card(13, hearts), card(13, diamonds), card(9, hearts), card(9, clubs), card(2, spades)});
    device.pushKeys({keys::enter, "S", "B", "B", "B", "B", keys::enter, "x"});
    device.pushKeys({"B", "B", "B", "B", keys::enter, "x"});
    device.pushKeys({keys::enter, keys::enter, "x"});
    playScript();

    std::vector<std::string> biggyAtPrompt;
    for (const auto& t : device.taken) {
        if (t.key == "x") {
            biggyAtPrompt.push_back(rowText(t.video, tablePage, 23, 31, 38));
        }
    }
    // A new record of four figures loses its dollar sign to the blank after
    // it; the equal royal and the smaller win leave the row as the status
    // wrote it.
    EXPECT_EQ(biggyAtPrompt, (std::vector<std::string>{" 1000.00", "$1000.00", "$1000.00"}));
    EXPECT_EQ(row(23, 31, 38), "$1000.00");
    // 10 - 1.25 + 1000 - 1.25 + 1000 - 0.25 + 0.50, less the next hand's stake.
    EXPECT_EQ(row(17, 31, 38), "$2007.50");
}

TEST_F(WholeGame, RestartsNeverNestAndEveryPassDealsAndCountsAHand) {
    constexpr int tableRestarts = 40;
    constexpr int lostHands = 21;  // five dollars each: $10 down to -$95
    for (int i = 0; i < 1 + tableRestarts + lostHands + 2; ++i) {
        deal(deals, nothingHand);
    }
    device.pushKeys({keys::enter, F4, F4});  // the mode twice: same cards, no new hand
    for (int i = 0; i < tableRestarts; ++i) {
        device.pushKey(i % 2 == 0 ? F1 : F2);
    }
    device.pushKeys({"C", "C"});  // dollars from here on
    for (int i = 0; i < lostHands; ++i) {
        device.pushKeys({"B", "B", "B", "B", keys::enter, "x"});
    }
    // -$96 after the stake; the fourth raise would leave -$100: declined.
    device.pushKeys({"B", "B", "B", "B", "N", F1});
    playScript();

    // Every F1 and F2 was taken at the same depth of the stack, before and
    // after forty restarts at the table and one at the card area.
    std::vector<std::uintptr_t> depths;
    for (const auto& t : device.taken) {
        if (t.key == F1 || t.key == F2) {
            depths.push_back(t.depth);
        }
    }
    ASSERT_EQ(depths.size(), static_cast<std::size_t>(tableRestarts + 1));
    EXPECT_EQ(std::count(depths.begin(), depths.end(), depths.front()),
              static_cast<std::ptrdiff_t>(depths.size()));

    // F4 kept the hand; each restart counted a new one.
    EXPECT_EQ(handsWhenTaken(F4), (std::vector<std::string>{" 1  ", " 1  "}));
    std::vector<std::string> hands = handsWhenTaken(F1);
    const std::vector<std::string> f2 = handsWhenTaken(F2);
    EXPECT_EQ(hands.front(), " 1  ");
    EXPECT_EQ(f2.front(), " 2  ");
    EXPECT_EQ(f2.back(), " 40 ");
    // The declined over-limit prompt gave a fresh purse in dollars, and the
    // hand after it was counted too.
    EXPECT_EQ(hands.back(), " 63 ");
    EXPECT_EQ(rowText(device.taken.back().video, tablePage, 17, 31, 38), "   $9.00");
    EXPECT_EQ(row(2, 2, 10), "  DOLLARS");
    EXPECT_EQ(row(20, 35, 38), " 64 ");
}

TEST_F(WholeGame, TableColourKeysRedrawTheWholeTable) {
    for (int hand = 0; hand < 3; ++hand) {
        deal(deals, nothingHand);
    }
    device.pushKeys({keys::enter, F1, F2});
    playScript();

    // The second hand, as it stood when F2 was pressed: the table drawn red,
    // the bet column blue, the backs blue.
    ASSERT_EQ(device.taken.back().key, F2);
    const VideoMemory& red = device.taken.back().video;
    struct Cell {
        const char* where;
        int r, c, attribute;
    };
    for (const Cell& cell :
         {Cell{"frame corner", 1, 1, 0x4e}, Cell{"hand name", 4, 2, 0x4e},
          Cell{"one-coin column", 4, 21, 0x1e}, Cell{"two-coin column", 4, 25, 0x4e},
          Cell{"open area", 13, 20, 0x4e}, Cell{"card back", 16, 2, 0x10},
          Cell{"purse", 17, 31, 0x4f}, Cell{"bottom frame", 25, 20, 0x4e}}) {
        EXPECT_EQ(red.attrAt(tablePage, cell.r, cell.c), cell.attribute) << cell.where;
    }
    // F2 brings back the very table of the first hand; only the count moved on.
    ASSERT_EQ(device.taken[1].key, F1);
    const VideoMemory& first = device.taken[1].video;
    for (int r = 1; r <= 25; ++r) {
        if (r == 20) {
            continue;
        }
        EXPECT_EQ(row(r), rowText(first, tablePage, r)) << "row " << r;
        for (int col = 1; col <= 40; ++col) {
            EXPECT_EQ(screen.video().attrAt(tablePage, r, col), first.attrAt(tablePage, r, col))
                << r << "," << col;
        }
    }
    EXPECT_EQ(row(20, 35, 38), " 3  ");
}

TEST_F(WholeGame, QuitPromptIsDeclinedThenConfirmed) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        int clearedAttribute;
    };
    const Case cases[] = {
        {"while betting", {keys::enter, keys::esc, "N", keys::esc, "Y"}, 0x1f},
        {"at the end of a hand, on a red table",
         {keys::enter, F1, keys::enter, keys::enter, keys::esc, "n", keys::enter, keys::enter,
          keys::esc, "y"},
         0x4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Observer fresh;
        TextScreen freshScreen(fresh);
        fresh.screen = &freshScreen;
        ScriptedDeals freshDeals(freshScreen);
        for (int hand = 0; hand < 3; ++hand) {
            deal(freshDeals, nothingHand);
        }
        for (const auto& k : c.keys) {
            fresh.pushKey(k);
        }

        EXPECT_THROW(playGame(freshScreen, &freshDeals), ProgramEnded);

        // The first Esc's prompt was declined and the game went on.
        EXPECT_EQ(fresh.keysLeft(), 0u);
        EXPECT_EQ(fresh.restores, 1);
        const VideoMemory& video = freshScreen.video();
        for (int r = 1; r <= 25; ++r) {
            for (int col = 1; col <= 40; ++col) {
                ASSERT_EQ(video.charAt(tablePage, r, col), ' ') << r << "," << col;
                ASSERT_EQ(video.attrAt(tablePage, r, col), c.clearedAttribute) << r << "," << col;
            }
        }
    }
}

TEST_F(WholeGame, QuitDeclinedLeavesTheGameAsItWas) {
    deal(deals, nothingHand);
    deal(deals, nothingHand);
    // Declined in the betting phase, then at the end of the hand.
    device.pushKeys(
        {keys::enter, "B", keys::esc, "N", keys::enter, keys::enter, keys::esc, F1, "z"});
    playScript();

    // Betting: the prompt wiped from columns 2 to 29, the bet still two coins.
    const VideoMemory& afterBettingQuit = device.taken[4].video;
    EXPECT_EQ(device.taken[4].key, keys::enter);
    EXPECT_EQ(rowText(afterBettingQuit, tablePage, 24, 2, 38), std::string(37, ' '));
    EXPECT_EQ(rowText(afterBettingQuit, tablePage, 17, 31, 38), "   $9.50");
    // End of hand: F1 declined, and the next hand was dealt and counted.
    EXPECT_EQ(device.taken[7].key, F1);
    EXPECT_EQ(rowText(device.taken[7].video, tablePage, 24, 2, 28), "  QUIT?   ARE YOU SURE? Y/N");
    EXPECT_EQ(device.taken.back().key, "z");
    EXPECT_EQ(row(20, 35, 38), " 2  ");
    EXPECT_EQ(row(14, 2, 38), std::string(37, ' '));
    EXPECT_EQ(screen.video().attrAt(tablePage, 1, 1), 0x1e);  // still blue
}

TEST_F(WholeGame, KeysTypedDuringALongCountUpAllArriveInOrder) {
    // A royal on five quarters: 4000 notes of 144 units, some 16 minutes.
    deal(deals, royalHearts);
    device.pushKeys({keys::enter, "B", "B", "B", "B", keys::enter});
    constexpr Instant minute = 60'000'000'000;
    device.pushKeyAt(2 * minute, "x");  // ends the prompt
    device.pushKeyAt(3 * minute, F7);   // next hand: freeze the bet
    device.pushKeyAt(4 * minute, "S");  // and the sound off
    playScript();

    ASSERT_EQ(device.taken.size(), 9u);
    const auto& atPrompt = device.taken[6];
    EXPECT_EQ(atPrompt.key, "x");
    // Taken only once the count-up had finished and the prompt stood.
    EXPECT_EQ(rowText(atPrompt.video, tablePage, 17, 31, 38), "$1008.75");
    EXPECT_EQ(rowText(atPrompt.video, tablePage, 14, 2, 37),
              "ANY KEY TO PLAY AGAIN OR ESC TO QUIT");
    EXPECT_GT(device.now(), 15 * minute);
    EXPECT_EQ(device.taken[7].key, F7);
    EXPECT_EQ(device.taken[8].key, "S");
    EXPECT_EQ(row(24, 12, 20), "SOUND OFF");
}

}  // namespace
