/*
 * Checks Presenter by what a terminal would show rather than by the bytes it sends. Frames
 * recorded from one scripted game are drawn, the output is fed to a libvterm emulator, and the
 * emulator's cells are compared with the page they came from. The presenter and the emulator each
 * keep state from frame to frame, so both must be given the same size and each draw's output must
 * be fed before the next comparison.
 */
#include "screen/linux/presenter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <vterm.h>

#include "game/main_cycle.hpp"
#include "screen/linux/glyphs.hpp"
#include "screen/machine/cp437.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/play_game.hpp"
#include "support/scripted_device.hpp"

namespace {

// The frames of a scripted game: the help screen, a hand played, the red
// table, the help page again and back, a raised bet and a second deal.
const std::vector<PageBytes>& scriptedFrames() {
    // The game is played on the first call only; later calls get the same vector, so a frame index
    // means the same page in every test.
    static const std::vector<PageBytes> frames = [] {
        struct Recorder : ScriptedDevice {
            std::vector<PageBytes> pages;
            void present(const PageBytes& page) override {
                ScriptedDevice::present(page);
                pages.push_back(page);
            }
        } device;
        device.pushKeys({keys::enter, keys::enter, "1", "3", keys::enter, "x", keys::function(2),
                         keys::function(10), "x", keys::function(3), "B", "B", keys::enter});
        TextScreen screen(device);
        // The script running out is the expected end of the game. The exception has to be caught
        // here, since one that left the lambda would leave the static without a value.
        EXPECT_THROW(playGame(screen), ScriptExhausted);
        return device.pages;
    }();
    return frames;
}

// A terminal emulator that is fed what the presenter writes.
class VirtualTerminal {
  public:
    VirtualTerminal(int lines, int columns, bool utf8) : vterm_(vterm_new(lines, columns)) {
        // This has to agree with the encoding the presenter was built for, or the emulator would
        // decode its bytes as other characters.
        vterm_set_utf8(vterm_, utf8 ? 1 : 0);
        screen_ = vterm_obtain_screen(vterm_);
        vterm_screen_reset(screen_, 1);
    }
    ~VirtualTerminal() { vterm_free(vterm_); }
    // The destructor frees vterm_, so a copy would free the same emulator twice. The screen
    // belongs to the VTerm and is not freed by itself.
    VirtualTerminal(const VirtualTerminal&) = delete;
    VirtualTerminal& operator=(const VirtualTerminal&) = delete;

    void feed(const std::string& bytes) {
        vterm_input_write(vterm_, bytes.data(), bytes.size());
        vterm_screen_flush_damage(screen_);
    }
    void resize(int lines, int columns) { vterm_set_size(vterm_, lines, columns); }

    struct Shown {
        char32_t character;
        int ink;  // palette index, -1 the terminal's own
        int background;
        bool bold;
        bool reverse;
    };
    // Takes a row and column counted from 0. A cell that was never written, or was erased, holds
    // character 0 and is returned as a space, so it compares equal to a printed blank.
    Shown at(int row, int column) const {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
        const auto index = [](const VTermColor& colour, bool background) {
            // The default flag is tested first because libvterm sets it beside the colour's type:
            // a default colour can also carry an index or an RGB value.
            if (background ? VTERM_COLOR_IS_DEFAULT_BG(&colour)
                           : VTERM_COLOR_IS_DEFAULT_FG(&colour)) {
                return -1;
            }
            // Any other colour, such as an RGB one, becomes -2, which is neither a palette index
            // nor the -1 of the terminal's own colour.
            return VTERM_COLOR_IS_INDEXED(&colour) ? int{colour.indexed.idx} : -2;
        };
        return {cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]),
                index(cell.fg, false), index(cell.bg, true), cell.attrs.bold != 0,
                cell.attrs.reverse != 0};
    }

  private:
    VTerm* vterm_;
    VTermScreen* screen_;
};

struct Terminal {
    const char* type;
    bool utf8;
    int lines;
    int columns;
    bool lineSet = true;  // false: --ascii, plain ASCII even for the frames
};

// The character a cell should show. The game's frames are single lines, the
// line set's own, so outside UTF-8 they look the same.
char32_t expectedCharacter(std::uint8_t code, bool utf8, bool lineSet) {
    if (utf8 || (lineSet && lineGlyphOf(code) != LineGlyph::none)) {
        return cp437ToUnicode(code);
    }
    return static_cast<char32_t>(asciiStandIn(code));
}

// Every cell of the terminal: the grid centred with its glyphs and colours,
// blanks in the terminal's own colours around it.
void expectShows(const VirtualTerminal& terminal, const Presenter& presenter, const PageBytes& page,
                 const Terminal& t, std::size_t frame) {
    const Layout& layout = presenter.layout();
    // Both loops stop at the third wrong cell, so a frame that is shifted as a whole does not
    // report every cell.
    int wrong = 0;
    for (int row = 0; row < t.lines && wrong < 3; ++row) {
        for (int column = 0; column < t.columns && wrong < 3; ++column) {
            const VirtualTerminal::Shown shown = terminal.at(row, column);
            // The layout's top and left count from 0 and grid places from 1. With left at 20,
            // terminal column 20 is grid column 1 and column 19 gives 0, which lies outside the
            // grid.
            const int gridRow = row - layout.top + 1;
            const int gridColumn = column - layout.left + 1;
            char32_t character = U' ';
            // Outside the grid these defaults stand, so stray text or colour left in the margin
            // fails too.
            CellStyle style;
            if (gridRow >= 1 && gridRow <= layout.rows && gridColumn >= 1 &&
                gridColumn <= gridColumns) {
                // A page holds two bytes for a cell, the character and then its attribute. The
                // style is worked out for the presenter's own colour depth, so a terminal with
                // fewer colours is held to what it can show.
                const std::size_t at = cellOffset(gridRow, gridColumn);
                character = expectedCharacter(page[at], t.utf8, t.lineSet);
                style = cellStyle(page[at + 1], presenter.depth());
            }
            const bool same = shown.character == character && shown.ink == style.ink &&
                              shown.background == style.background && shown.bold == style.bold &&
                              shown.reverse == style.reverse;
            if (!same) {
                ++wrong;
                ADD_FAILURE() << "frame " << frame << ", terminal row " << row << " column "
                              << column << ": shows U+" << std::hex
                              << static_cast<unsigned>(shown.character) << std::dec << " ink "
                              << shown.ink << " on " << shown.background << " bold " << shown.bold
                              << " reverse " << shown.reverse << "; wanted U+" << std::hex
                              << static_cast<unsigned>(character) << std::dec << " ink "
                              << style.ink << " on " << style.background << " bold " << style.bold
                              << " reverse " << style.reverse;
            }
        }
    }
}

// GoogleTest finds this by its name and argument type and uses it to describe the parameter in its
// messages.
void PrintTo(const Terminal& t, std::ostream* os) {
    *os << t.type
        << (t.utf8      ? " UTF-8 "
            : t.lineSet ? " ASCII "
                        : " plain ASCII ")
        << t.columns << "x" << t.lines;
}

// GoogleTest allows only letters, digits and underscores here, and names must differ within the
// suite. The 31 by 83 case becomes xterm_256color_utf8_83x31; the two xterm cases of 24 by 80 are
// told apart only by _ascii_ and _plain_.
std::string terminalName(const ::testing::TestParamInfo<Terminal>& info) {
    std::string name = std::string(info.param.type) +
                       (info.param.utf8      ? "_utf8_"
                        : info.param.lineSet ? "_ascii_"
                                             : "_plain_") +
                       std::to_string(info.param.columns) + "x" + std::to_string(info.param.lines);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class PresenterOn : public ::testing::TestWithParam<Terminal> {};

TEST_P(PresenterOn, TheTerminalShowsEveryFrameExactly) {
    const Terminal& t = GetParam();
    // The load comes first because capabilities() takes no argument and describes the entry loaded
    // last.
    ASSERT_TRUE(terminfo::load(t.type));
    Presenter presenter(terminfo::capabilities(), t.utf8, t.lineSet);
    presenter.resize(t.lines, t.columns);
    VirtualTerminal terminal(t.lines, t.columns, t.utf8);
    const std::vector<PageBytes>& frames = scriptedFrames();
    // Guards against a script that stops early, which would leave few frames to compare and still
    // pass.
    ASSERT_GT(frames.size(), 100u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        presenter.draw(frames[i]);
        terminal.feed(presenter.takeOutput());
        expectShows(terminal, presenter, frames[i], t, i);
        // Each frame is drawn over the one before, so after one bad frame the later failures would
        // say little.
        if (HasFailure()) {
            return;
        }
    }
}

// The sizes include an exact fit of 24 by 40 and widths of 41 and 83, where the spare columns
// cannot be split evenly around the 40 of the grid.
INSTANTIATE_TEST_SUITE_P(
    Terminals, PresenterOn,
    ::testing::Values(Terminal{"xterm-256color", true, 25, 40},
                      Terminal{"xterm-256color", true, 31, 83}, Terminal{"xterm", false, 24, 80},
                      Terminal{"linux", true, 25, 40}, Terminal{"linux", false, 30, 100},
                      Terminal{"vt100", false, 24, 40}, Terminal{"vt100", true, 26, 41},
                      Terminal{"xterm", false, 24, 80, false}),
    terminalName);

// After a suspension the terminal may hold anything in any attributes; after
// a resize, a different window. Each time the next frame paints it all.
TEST(Presenter, RepaintsAfterTheTerminalWasLeftAndWhenResized) {
    ASSERT_TRUE(terminfo::load("xterm-256color"));
    const Terminal big{"xterm-256color", true, 30, 90};
    const Terminal small{"xterm-256color", true, 24, 40};
    Presenter presenter(terminfo::capabilities(), true);
    presenter.resize(big.lines, big.columns);
    VirtualTerminal terminal(big.lines, big.columns, true);
    const std::vector<PageBytes>& frames = scriptedFrames();
    presenter.draw(frames[0]);
    terminal.feed(presenter.takeOutput());

    // Fed straight to the emulator, so the presenter does not know of it: bold, blinking red on
    // green, text at row 3, and the line set left switched on. Without repaintAll() the next draw
    // would rely on a screen and pen that are gone.
    terminal.feed("\x1b[1;5;31;42m\x1b[3;3Hshell output\x1b(0qqq");
    presenter.repaintAll();
    presenter.draw(frames[1]);
    terminal.feed(presenter.takeOutput());
    expectShows(terminal, presenter, frames[1], big, 1);

    terminal.resize(small.lines, small.columns);
    // No repaintAll() here: the resize alone must make the next draw paint everything.
    presenter.resize(small.lines, small.columns);
    presenter.draw(frames[2]);
    terminal.feed(presenter.takeOutput());
    expectShows(terminal, presenter, frames[2], small, 2);

    // Nothing changed: nothing is sent.
    presenter.draw(frames[2]);
    EXPECT_EQ(presenter.takeOutput(), "");
}

TEST(Presenter, TooSmallShowsTheNoticeOnceThenTheTable) {
    ASSERT_TRUE(terminfo::load("xterm-256color"));
    Presenter presenter(terminfo::capabilities(), true);
    presenter.resize(10, 30);
    VirtualTerminal terminal(10, 30, true);
    const std::vector<PageBytes>& frames = scriptedFrames();
    presenter.draw(frames[0]);
    terminal.feed(presenter.takeOutput());
    EXPECT_FALSE(presenter.fits());
    std::string shown;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 30; ++column) {
            // The rows are joined without a separator, so each phrase looked for below must stand
            // unbroken in this string. The notice gives columns before lines, the reverse of
            // resize(): 10 lines of 30 columns read as 30 x 10.
            shown += static_cast<char>(terminal.at(row, column).character);
        }
    }
    EXPECT_NE(shown.find("40 x 24;"), std::string::npos) << shown;
    EXPECT_NE(shown.find("this one is 30 x 10."), std::string::npos) << shown;
    presenter.draw(frames[1]);
    // The page has changed, but the notice is already on the screen and the size is the same, so
    // nothing is sent.
    EXPECT_EQ(presenter.takeOutput(), "");

    const Terminal fits{"xterm-256color", true, 24, 40};
    terminal.resize(24, 40);
    presenter.resize(24, 40);
    presenter.draw(frames[2]);
    terminal.feed(presenter.takeOutput());
    expectShows(terminal, presenter, frames[2], fits, 2);
}

}  // namespace
