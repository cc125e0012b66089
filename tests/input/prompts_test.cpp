/*
 * Puts both prompts through the same checks, so they may differ only in their text and in what
 * declining does to the purse. Each case builds its own TableFixture, queues keys on the scripted
 * device before the call, runs the prompt, then reads the page, the last presented frame and the
 * game state.
 */
#include "input/prompts.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screen/machine/keys.hpp"
#include "table_fixture.hpp"

namespace {

struct Prompt {
    const char* name;
    std::function<void(GameState&, TextScreen&)> run;
    std::string text;
    // When true, declining also sets the purse to freshPurse and the bet to 1 coin; when false
    // both stay as they were.
    bool givesFreshPurse;
};

const Prompt prompts[] = {
    {"quit", confirmQuit, "  QUIT?   ARE YOU SURE? Y/N", false},
    {"over limit", confirmOverLimit, "  OVER LIMIT  QUIT? Y/N", true},
};

TEST(Prompts, YesClearsThePageInBrightWhiteOnTheTableAndHandsTheDisplayBack) {
    for (const Prompt& p : prompts) {
        for (const std::string yes : {"Y", "y"}) {
            TableFixture t;
            // Background 4 with ink 15 gives the expected attribute, 4 * 16 + 15 = 0x4F. The
            // fixture has already drawn the table, so it is drawn again in the new colour.
            t.game.backgroundColour = 4;
            drawTableScreen(t.game, t.screen);
            t.screen.playTone(100, 20);  // still sounding when the program ends
            t.device.pushKey(yes);

            EXPECT_THROW(p.run(t.game, t.screen), ProgramEnded) << p.name << " " << yes;
            // The last presented frame still holds the prompt, although the page itself is blank
            // by now. A 27-character text from column 2 ends at column 28.
            EXPECT_EQ(shownRow(t.device, 24, 2, 1 + static_cast<int>(p.text.size())), p.text);
            EXPECT_EQ(shownAttr(t.device, 24, 2), 0x4F);
            for (int r = 1; r <= 25; ++r) {
                EXPECT_EQ(t.row(r), std::string(40, ' ')) << p.name << " row " << r;
                EXPECT_TRUE(t.rowAttrs(r, 1, 40, 0x4F)) << p.name << " row " << r;
            }
            EXPECT_EQ(t.device.restores, 1);
            EXPECT_GE(t.device.silences, 1);
            EXPECT_EQ(t.game.purse, freshPurse);
        }
    }
}

TEST(Prompts, EveryOtherKeyDeclinesAndWipesThePrompt) {
    const std::string noKeys[] = {
        "N", "n", keys::enter, keys::esc, keys::function(1), keys::extended(keys::scanUp)};
    for (const Prompt& p : prompts) {
        for (const std::string& key : noKeys) {
            TableFixture t;
            t.game.purse = Money::cents(-9925);
            t.game.coinsBet = 3;
            t.game.coinValue = Money::cents(50);
            // A text reaching past the prompt: its tail must stay.
            t.screen.placeCursor(24, 2);
            t.screen.writeText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
            // The spare "y" would confirm if the prompt read on after a declining key.
            t.device.pushKeys({key, "y"});

            p.run(t.game, t.screen);
            EXPECT_EQ(t.game.lastKey, key);
            EXPECT_EQ(t.device.keysLeft(), 1u) << "the prompt reads one key";
            // 28 cells go blank, columns 2 to 29, for the shorter prompt too; the tail from column
            // 30 is left alone.
            EXPECT_EQ(t.row(24, 2, 37), std::string(28, ' ') + "23456789") << p.name;
            EXPECT_TRUE(t.rowAttrs(24, 2, 29, 0x1F));
            EXPECT_EQ(t.game.purse, p.givesFreshPurse ? freshPurse : Money::cents(-9925));
            EXPECT_EQ(t.game.coinsBet, p.givesFreshPurse ? 1 : 3);
            EXPECT_EQ(t.game.coinValue, Money::cents(50));
            EXPECT_EQ(t.device.restores, 0);
        }
    }
}

}  // namespace
