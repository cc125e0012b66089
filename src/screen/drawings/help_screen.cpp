#include "screen/drawings/help_screen.hpp"

#include <array>
#include <string>
#include <string_view>

#include "screen/drawings/box_glyphs.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

constexpr int helpInk = 14;        // yellow
constexpr int helpBackground = 1;  // blue, whatever the table colour

constexpr std::array<std::string_view, 21> helpLines = {
    "   drawpoker  -  video draw poker    ", " Played for fun: no real money is won",
    "        At Start of Hand             ", " Turn sound On/Off       PRESS    S  ",
    " Set coin (.25 .50 $1)   PRESS    C  ", " Bet additional coins    PRESS    B  ",
    " Get Hand                PRESS  Enter", " End Game                PRESS   Esc ",
    " Red Background          PRESS   F1  ", " Blue Background         PRESS   F2  ",
    " New Deck                PRESS   F3  ", " Play LOWBALL            PRESS   F4  ",
    " Deal Slower repeatedly  PRESS   F5  ", " Reset Deal Speed        PRESS   F6  ",
    " Freeze Bet              PRESS   F7  ", " Display this Screen     PRESS   F10 ",
    "       After Cards Dealt             ", " Discard                 PRESS   1-5 ",
    " Restore Discard         PRESS   1-5 ", " Draw cards              PRESS  Enter",
    " (Good Luck!! PRESS Any Key To Start)",
};

constexpr bool allLinesFitTheBox() {
    for (std::string_view line : helpLines) {
        if (line.size() != 37) {
            return false;
        }
    }
    return true;
}
static_assert(allLinesFitTheBox(), "every help line fills the 37 columns inside the box");

std::string border(char left, char right) {
    return std::string(1, left) + std::string(37, box::horizontal) + right;
}

}  // namespace

void drawHelpScreen(TextScreen& screen) {
    // Drawn once on its own page, which is blank from the opening of the screen.
    screen.selectPage(helpPage);
    screen.placeCursor(1, 1, false);
    screen.setColours(helpInk, helpBackground);
    screen.writeText(border(box::downRight, box::downLeft));
    // Each 38-character item starts a new row (the cursor stands in column 40);
    // the closing bar fits in column 39 and leaves the cursor in column 40.
    for (std::string_view line : helpLines) {
        screen.writeText(box::vertical + std::string(line));
        screen.writeText(std::string(1, box::vertical));
    }
    screen.writeText(border(box::upRight, box::upLeft));
    screen.waitKey();
}
