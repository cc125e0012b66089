#include "game/main_cycle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/screen_dump.hpp"
#include "support/scripted_device.hpp"

namespace {

// Remembers the page shown at every wait for a key.
struct WaitWatch : ScriptedDevice {
    const TextScreen* screen = nullptr;
    std::vector<int> shownAtWait;
    std::string readKey() override {
        if (screen != nullptr) {
            shownAtWait.push_back(screen->video().shownPage());
        }
        return ScriptedDevice::readKey();
    }
};

class StartGame : public ::testing::Test {
  protected:
    WaitWatch device;
    TextScreen screen{device};
    GameState game;
    void SetUp() override { device.screen = &screen; }
};

TEST_F(StartGame, HelpComesFirstAndItsKeyIsOnlyADismissal) {
    // Whatever the record held, the game starts from its start values.
    game.purse = Money::dollars(-50);
    game.handsDealt = 7;
    game.highPoker = false;
    device.pushKey(keys::enter);

    startGame(game, screen);

    EXPECT_EQ(device.shownAtWait, std::vector<int>{helpPage});
    EXPECT_EQ(device.keysLeft(), 0u);
    EXPECT_EQ(screen.video().shownPage(), tablePage);
    EXPECT_EQ(game.purse, freshPurse);
    EXPECT_EQ(game.handsDealt, 0);
    EXPECT_TRUE(game.highPoker);
    EXPECT_TRUE(game.lastKey.empty());
    // The fixed tables are in place for the screens and the scoring.
    EXPECT_EQ(game.cardFace(3, 10)[0], "10   ");
    EXPECT_EQ(game.betColumnOffsets, (std::array<int, 5>{38, 46, 54, 62, 70}));
    // The table is drawn with the high-poker panel, the help box on its page.
    EXPECT_EQ(rowText(screen.video(), tablePage, 4, 2, 18), " ROYAL FLUSH     ");
    EXPECT_EQ(rowText(screen.video(), helpPage, 22, 2, 38),
              " (Good Luck!! PRESS Any Key To Start)");
}

TEST_F(StartGame, WithoutAKeyTheHelpScreenStays) {
    EXPECT_THROW(startGame(game, screen), ScriptExhausted);
    EXPECT_EQ(screen.video().shownPage(), helpPage);
    // What the player sees is the box: its top left corner and its last line.
    EXPECT_EQ(device.lastFrame[0], 218);
    EXPECT_EQ(device.lastFrame[80 * 21 + 2 * 2], '(');
}

}  // namespace
