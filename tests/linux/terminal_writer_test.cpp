#include "screen/linux/terminal_writer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An xterm as terminfo describes it, written out so the bytes are plain.
terminfo::Capabilities xtermLike() {
    terminfo::Capabilities c;
    c.cursorAddress = "\x1b[%i%p1%d;%p2%dH";
    c.cursorForward = "\x1b[%p1%dC";
    c.cursorRight = "\x1b[C";
    c.columnAddress = "\x1b[%i%p1%dG";
    c.clear = "\x1b[H\x1b[2J";
    c.attributesOff = "\x1b(B\x1b[m";
    c.bold = "\x1b[1m";
    c.reverse = "\x1b[7m";
    c.blink = "\x1b[5m";
    c.coloursDefault = "\x1b[39;49m";
    c.ansiInk = "\x1b[3%p1%dm";
    c.ansiBackground = "\x1b[4%p1%dm";
    c.lineSetOn = "\x1b(0";
    c.lineSetOff = "\x1b(B";
    c.lineSetPairs = "jjkkllmmqqxx";
    c.wrapOff = "\x1b[?7l";
    c.wrapOn = "\x1b[?7h";
    c.colours = 8;
    c.autoWrap = true;
    c.wrapDelayed = true;
    c.moveInAttributes = true;
    return c;
}

TerminalCell cell(char c, CellStyle style = {}, bool lineSet = false) {
    TerminalCell t;
    t.bytes[0] = c;
    t.length = 1;
    t.style = style;
    t.lineSet = lineSet;
    return t;
}

const CellStyle yellowOnBlue{3, 4, true, false, false};
const CellStyle redOnWhite{1, 7, false, false, false};

// A writer whose pen and cursor are known: one cell drawn and taken.
TerminalWriter started(const terminfo::Capabilities& caps, int lines = 25, int columns = 40) {
    TerminalWriter writer(caps);
    writer.resize(lines, columns);
    const std::vector<TerminalCell> first = {cell('A', yellowOnBlue)};
    writer.put(0, 0, first);
    writer.take();
    return writer;
}

TEST(TerminalWriter, FirstCellSetsEverythingAfterThatOnlyChanges) {
    TerminalWriter writer(xtermLike());
    writer.resize(25, 40);
    const std::vector<TerminalCell> two = {cell('A', yellowOnBlue), cell('B', yellowOnBlue)};
    writer.put(2, 5, two);
    // Nothing is known: a move, the attributes off, then bold and both
    // colours, joined into one SGR.
    EXPECT_EQ(writer.take(), "\x1b[3;6H\x1b(B\x1b[0;1;33;44mAB");

    // The next frame: the cell beside them needs no move and no SGR.
    const std::vector<TerminalCell> next = {cell('C', yellowOnBlue)};
    writer.put(2, 7, next);
    EXPECT_EQ(writer.take(), "C");
}

TEST(TerminalWriter, MovesTakeTheShortestStringOnOffer) {
    struct Case {
        int row;
        int column;
        const char* bytes;
    };
    // The cursor stands at row 0, column 1 after the first cell.
    const Case cases[] = {
        {0, 1, ""},           // already there
        {0, 2, "\x1b[C"},     // one to the right
        {0, 9, "\x1b[8C"},    // further right on the same row
        {0, 0, "\x1b[1G"},    // back on the same row
        {5, 1, "\x1b[6;2H"},  // another row
        {0, 20, "\x1b[19C"},  // cuf and hpa the same length: cuf
    };
    for (const Case& c : cases) {
        TerminalWriter writer = started(xtermLike());
        const std::vector<TerminalCell> one = {cell('x', yellowOnBlue)};
        writer.put(c.row, c.column, one);
        EXPECT_EQ(writer.take(), std::string(c.bytes) + "x") << c.row << "," << c.column;
    }
}

TEST(TerminalWriter, StyleChangesSendOnlyWhatChanged) {
    struct Case {
        CellStyle style;
        const char* bytes;
    };
    const Case cases[] = {
        {yellowOnBlue, ""},
        {{3, 1, true, false, false}, "\x1b[41m"},
        {{1, 7, true, false, false}, "\x1b[31;47m"},
        // Bold off needs everything off; the colours follow again.
        {{3, 4, false, false, false}, "\x1b(B\x1b[0;33;44m"},
        {{3, 4, true, true, false}, "\x1b[7m"},
        // The terminal's own colours.
        {{-1, -1, true, false, false}, "\x1b[39;49m"},
        {{-1, 4, true, false, false}, "\x1b[39;49;44m"},
    };
    for (const Case& c : cases) {
        TerminalWriter writer = started(xtermLike());
        const std::vector<TerminalCell> one = {cell('x', c.style)};
        writer.put(0, 1, one);
        EXPECT_EQ(writer.take(), std::string(c.bytes) + "x") << c.bytes;
    }
}

TEST(TerminalWriter, ForgetSetsCursorAndPenAgain) {
    TerminalWriter writer = started(xtermLike());
    writer.forget();
    const std::vector<TerminalCell> one = {cell('x', yellowOnBlue)};
    writer.put(0, 1, one);
    EXPECT_EQ(writer.take(), "\x1b[1;2H\x1b(B\x1b[0;1;33;44mx");
}

TEST(TerminalWriter, ClearUsesTheTerminalsOwnColours) {
    TerminalWriter writer = started(xtermLike());
    writer.clear();
    EXPECT_EQ(writer.take(), "\x1b(B\x1b[0;39;49m\x1b[H\x1b[2J");
    // Where the cursor is after a clear is not assumed.
    const std::vector<TerminalCell> one = {cell('x')};
    writer.put(0, 0, one);
    EXPECT_EQ(writer.take(), "\x1b[1;1Hx");

    // A terminal without a clear string gets blanks.
    terminfo::Capabilities caps = xtermLike();
    caps.clear.clear();
    TerminalWriter plain = started(caps, 2, 3);
    plain.clear();
    EXPECT_EQ(plain.take(), "\x1b(B\x1b[0;39;49m\x1b[1;1H   \x1b[2;1H   ");
}

TEST(TerminalWriter, TheLastColumnLeavesTheCursorUnknown) {
    TerminalWriter writer = started(xtermLike(), 25, 40);
    const std::vector<TerminalCell> two = {cell('y', yellowOnBlue), cell('z', yellowOnBlue)};
    writer.put(3, 38, two);
    writer.put(3, 39, std::vector<TerminalCell>{cell('w', yellowOnBlue)});
    EXPECT_EQ(writer.take(), "\x1b[4;39Hyz\x1b[4;40Hw");
    // Cells past the edge are cut.
    writer.put(4, 39, two);
    EXPECT_EQ(writer.take(), "\x1b[5;40Hy");
}

TEST(TerminalWriter, BottomRightCornerWithoutDelayedWrap) {
    terminfo::Capabilities caps = xtermLike();
    caps.wrapDelayed = false;
    const std::vector<TerminalCell> one = {cell('x', yellowOnBlue)};
    {
        TerminalWriter writer = started(caps, 24, 40);
        writer.put(23, 39, one);
        EXPECT_EQ(writer.take(), "\x1b[24;40H\x1b[?7lx\x1b[?7h");
    }
    // With no way to stop the wrap the corner stays blank rather than
    // scrolling the table away.
    caps.wrapOff.clear();
    TerminalWriter writer = started(caps, 24, 40);
    writer.put(23, 39, one);
    writer.put(23, 38, one);
    EXPECT_EQ(writer.take(), "\x1b[24;39Hx");
}

TEST(TerminalWriter, LineSetCharactersSwitchInAndOut) {
    TerminalWriter writer = started(xtermLike());
    EXPECT_EQ(writer.lineSetCharacter('q'), 'q');
    EXPECT_EQ(writer.lineSetCharacter('n'), '\0');  // not in this terminal's pairs
    const std::vector<TerminalCell> cells = {
        cell('q', yellowOnBlue, true), cell('q', yellowOnBlue, true), cell('A', yellowOnBlue)};
    writer.put(0, 1, cells);
    EXPECT_EQ(writer.take(), "\x1b(0qq\x1b(BA");
    // Where sgr0 leaves the line set as well, it needs no rmacs of its own.
    const CellStyle plain{3, 4, false, false, false};
    const std::vector<TerminalCell> out = {cell('q', yellowOnBlue, true), cell('x', plain)};
    writer.put(0, 4, out);
    EXPECT_EQ(writer.take(), "\x1b(0q\x1b(B\x1b[0;33;44mx");

    terminfo::Capabilities caps = xtermLike();
    caps.attributesOff = "\x1b[m";
    TerminalWriter other = started(caps);
    other.put(0, 1, out);
    EXPECT_EQ(other.take(), "\x1b(0q\x1b[m\x1b(B\x1b[33;44mx");
}

TEST(TerminalWriter, TerminalsThatCannotMoveInAttributesLeaveThemFirst) {
    terminfo::Capabilities caps = xtermLike();
    caps.moveInAttributes = false;
    TerminalWriter writer = started(caps);
    const std::vector<TerminalCell> one = {cell('x', yellowOnBlue)};
    writer.put(5, 5, one);
    EXPECT_EQ(writer.take(), "\x1b(B\x1b[m\x1b[6;6H\x1b[1;33;44mx");
}

TEST(TerminalWriter, OldColourStringsCountBlueAsOne) {
    terminfo::Capabilities caps = xtermLike();
    caps.ansiInk.clear();
    caps.ansiBackground.clear();
    caps.ink = "\x1b[3%p1%dm";
    caps.background = "\x1b[4%p1%dm";
    TerminalWriter writer = started(caps);
    const std::vector<TerminalCell> one = {cell('x', redOnWhite)};
    writer.put(0, 1, one);
    // Red is 4 and white 7 in that order; the bold goes.
    EXPECT_EQ(writer.take(), "\x1b(B\x1b[0;34;47mx");
}

// Their setaf takes an RGB value, which would make the bright inks near
// black: the palette's sixteen go out as ANSI's own codes.
TEST(TerminalWriter, DirectColourTerminalsGetThePalettesColours) {
    const std::vector<TerminalCell> cells = {cell('Y', CellStyle{11, 4, false, false, false}),
                                             cell('W', CellStyle{15, 1, false, false, false}),
                                             cell('k', CellStyle{0, 7, false, false, false})};
    for (const char* type : {"xterm-direct", "kitty-direct", "alacritty-direct", "konsole-direct",
                             "tmux-direct", "xterm-direct256"}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(terminfo::load(type)) << "no terminfo entry";
        const terminfo::Capabilities caps = terminfo::capabilities();
        EXPECT_TRUE(caps.directColour);
        TerminalWriter writer(caps);
        writer.resize(25, 40);
        writer.put(0, 0, cells);
        const std::string out = writer.take();
        for (const char* sgr : {"93;44mY", "\x1b[97;41mW", "\x1b[30;47mk"}) {
            EXPECT_NE(out.find(sgr), std::string::npos) << ::testing::PrintToString(out);
        }
    }
    for (const char* type : {"xterm-256color", "linux", "tmux-256color"}) {
        ASSERT_TRUE(terminfo::load(type));
        EXPECT_FALSE(terminfo::capabilities().directColour) << type;
    }
}

TEST(TerminalWriter, PaddingIsLeftOut) {
    EXPECT_EQ(terminfo::withoutPadding("\x1b[H\x1b[J$<50>"), "\x1b[H\x1b[J");
    EXPECT_EQ(terminfo::withoutPadding("\x1b[m\x0f$<2*/>x"), "\x1b[m\x0fx");
    EXPECT_EQ(terminfo::withoutPadding("$5"), "$5");
    EXPECT_EQ(terminfo::withoutPadding("a$<2"), "a$<2");  // unterminated: kept
}

}  // namespace
