/*
 * Draws the help page on a scripted device and checks its text, its colours and the one key it
 * waits for. Keys are queued before the call, because drawHelpScreen() reads one before it
 * returns.
 */
#include "screen/drawings/help_screen.hpp"

#include <gtest/gtest.h>

#include "screen/machine/text_screen.hpp"
#include "support/screen_dump.hpp"
#include "support/scripted_device.hpp"

namespace {

class HelpScreen : public ::testing::Test {
  protected:
    HelpScreen() : screen(device) { screen.openTextScreen(); }

    ScriptedDevice device;
    TextScreen screen;
};

TEST_F(HelpScreen, BlueBoxOnBlackWithEveryKey) {
    screen.setColours(14, 4);  // a red table must not colour the box
    device.pushKey("x");
    drawHelpScreen(screen);
    const VideoMemory& video = screen.video();

    EXPECT_EQ(video.shownPage(), helpPage);
    expectGolden(pageText(video, helpPage), "screen/golden/help.txt");
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 40; ++column) {
            // The box covers 23 rows by 39 columns in 0x1E, yellow on blue; the cells outside keep
            // the opening attribute 0x07.
            const bool inBox = row <= 23 && column <= 39;
            EXPECT_EQ(video.attrAt(helpPage, row, column), inBox ? 0x1E : 0x07)
                << row << "," << column;
        }
    }
    EXPECT_EQ(rowText(video, helpPage, 22, 2, 38), " (Good Luck!! PRESS Any Key To Start)");
    // The bottom border left the cursor in column 40 of row 23: nothing scrolled.
    EXPECT_EQ(video.cursorRow(), 23);
    EXPECT_EQ(video.cursorColumn(), 40);
    // A freshly opened memory serves as the reference for a page nothing was written to.
    VideoMemory blank;
    blank.open();
    EXPECT_EQ(pageText(video, tablePage), pageText(blank, 0)) << "table page untouched";
}

TEST_F(HelpScreen, AnyKeyOnlyDismissesIt) {
    // The explicit length keeps the leading zero byte, at which a plain C string would end. Both
    // bytes form one key, so the S must still be queued afterwards.
    device.pushKeys({std::string("\0;", 2), "S"});  // F1, then a key for the table
    drawHelpScreen(screen);
    EXPECT_EQ(device.keysRead, 1);
    EXPECT_EQ(device.keysLeft(), 1u);
}

}  // namespace
