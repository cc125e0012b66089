#include "screen/linux/terminal_writer.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <vterm.h>

namespace {

// An xterm as terminfo describes it, written out so the bytes are plain.
terminfo::Capabilities xtermLike() {
    terminfo::Capabilities c;
    c.cursorAddress = "\x1b[%i%p1%d;%p2%dH";
    c.cursorForward = "\x1b[%p1%dC";
    c.cursorRight = "\x1b[C";
    c.columnAddress = "\x1b[%i%p1%dG";
    c.cursorBack = "\x1b[%p1%dD";
    c.cursorLeft = "\b";
    c.cursorDown = "\x1b[%p1%dB";
    c.cursorDown1 = "\n";
    c.cursorUp = "\x1b[%p1%dA";
    c.cursorUp1 = "\x1b[A";
    c.rowAddress = "\x1b[%i%p1%dd";
    c.carriageReturn = "\r";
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
        int fromRow;  // the first cell's place; the cursor stands right of it
        int fromColumn;
        int row;
        int column;
        const char* bytes;
    };
    const Case cases[] = {
        {0, 0, 0, 1, ""},              // already there
        {0, 0, 0, 2, "\x1b[C"},        // one to the right
        {0, 0, 0, 9, "\x1b[8C"},       // further right on the same row
        {0, 0, 0, 20, "\x1b[19C"},     // cuf and hpa the same length: cuf
        {0, 0, 0, 0, "\b"},            // one back
        {10, 30, 10, 28, "\b\b\b"},    // three BS cost less than cub
        {10, 30, 10, 20, "\x1b[11D"},  // but not ten
        {10, 30, 10, 0, "\r"},         // the row's start
        {0, 0, 2, 1, "\n\n"},          // LF keeps the column
        {0, 0, 5, 1, "\x1b[5B"},       // further down
        {0, 0, 3, 0, "\n\n\n\b"},      // down and back
        {10, 30, 11, 2, "\n\x1b[3G"},  // down, then the column
        {10, 30, 9, 31, "\x1b[A"},     // up
        {10, 30, 4, 31, "\x1b[6A"},    // further up
        {10, 30, 2, 5, "\x1b[3;6H"},   // both far: the address
    };
    for (const Case& c : cases) {
        TerminalWriter writer(xtermLike());
        writer.resize(25, 40);
        writer.put(c.fromRow, c.fromColumn, std::vector<TerminalCell>{cell('A', yellowOnBlue)});
        writer.take();
        writer.put(c.row, c.column, std::vector<TerminalCell>{cell('x', yellowOnBlue)});
        EXPECT_EQ(writer.take(), std::string(c.bytes) + "x")
            << c.fromRow << "," << c.fromColumn << " to " << c.row << "," << c.column;
    }
}

TEST(TerminalWriter, CellsInBetweenArePrintedAgainWhereThatCostsLess) {
    TerminalWriter writer(xtermLike());
    writer.resize(25, 40);
    const std::vector<TerminalCell> word = {cell('A', yellowOnBlue), cell('B', yellowOnBlue),
                                            cell('C', yellowOnBlue), cell('D', yellowOnBlue),
                                            cell('E', yellowOnBlue)};
    writer.put(0, 0, word);
    writer.take();
    const auto one = [](char c, CellStyle style) {
        return std::vector<TerminalCell>{cell(c, style)};
    };
    writer.put(0, 1, one('x', yellowOnBlue));
    EXPECT_EQ(writer.take(), "\rAx");
    writer.put(0, 4, one('y', yellowOnBlue));
    EXPECT_EQ(writer.take(), "CDy");
    // Cells in another style than the pen's are not printed again.
    writer.put(0, 0, one('r', redOnWhite));
    EXPECT_EQ(writer.take(), "\r\x1b(B\x1b[0;31;47mr");
    writer.put(0, 3, one('w', redOnWhite));
    EXPECT_EQ(writer.take(), "\x1b[2Cw");
    // Nor cells whose contents are unknown.
    writer.forget();
    writer.put(0, 0, one('A', yellowOnBlue));
    writer.take();
    writer.put(0, 2, one('B', yellowOnBlue));
    EXPECT_EQ(writer.take(),
              "\x1b[C"
              "B");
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
    EXPECT_EQ(plain.take(), "\x1b(B\x1b[0;39;49m\x1b[1;1H   \r\n   ");
}

TEST(TerminalWriter, PastTheLastColumnOnlyCrOrAnAddressMoves) {
    TerminalWriter writer = started(xtermLike(), 25, 40);
    const std::vector<TerminalCell> two = {cell('y', yellowOnBlue), cell('z', yellowOnBlue)};
    writer.put(3, 38, two);
    writer.put(3, 39, std::vector<TerminalCell>{cell('w', yellowOnBlue)});
    EXPECT_EQ(writer.take(), "\x1b[4;39Hyz\x1b[40Gw");
    // Cells past the edge are cut.
    writer.put(4, 39, two);
    EXPECT_EQ(writer.take(), "\x1b[40G\ny");
    writer.put(5, 0, two);
    EXPECT_EQ(writer.take(), "\r\nyz");

    // Without the delayed wrap the cursor has wrapped, or not: an address.
    terminfo::Capabilities caps = xtermLike();
    caps.wrapDelayed = false;
    TerminalWriter early = started(caps, 25, 40);
    early.put(3, 38, two);
    early.put(4, 0, two);
    EXPECT_EQ(early.take(), "\x1b[4;39Hyz\x1b[5;1Hyz");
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

    // Printing the cells in between again is no move: the bold stays on.
    const std::vector<TerminalCell> word = {cell('A', yellowOnBlue), cell('B', yellowOnBlue),
                                            cell('C', yellowOnBlue)};
    writer.put(0, 0, word);
    writer.take();
    writer.put(0, 0, one);
    EXPECT_EQ(writer.take(), "\x1b(B\x1b[m\r\x1b[1;33;44mx");
    writer.put(0, 3, one);
    EXPECT_EQ(writer.take(), "BCx");
}

// Random cells in random places, read back through libvterm after every
// frame: a cheap move that lands anywhere but where the writer thinks shows
// as a cell out of place.
TEST(TerminalWriter, EveryMoveLandsWhereTheTerminalPutsTheNextCell) {
    constexpr int lines = 8;
    constexpr int columns = 20;
    const CellStyle styles[] = {yellowOnBlue, redOnWhite, {3, 4, false, false, false}};
    struct Variant {
        const char* name;
        terminfo::Capabilities caps;
    };
    std::vector<Variant> variants = {{"xterm", xtermLike()}};
    variants.push_back({"no delayed wrap", xtermLike()});
    variants.back().caps.wrapDelayed = false;
    variants.push_back({"no moves in attributes", xtermLike()});
    variants.back().caps.moveInAttributes = false;
    variants.push_back({"address and steps only", xtermLike()});
    for (std::string* cap : {&variants.back().caps.columnAddress, &variants.back().caps.rowAddress,
                             &variants.back().caps.cursorBack, &variants.back().caps.cursorUp}) {
        cap->clear();
    }
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        std::mt19937 random(7);
        const auto below = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        VTerm* vterm = vterm_new(lines, columns);
        vterm_set_utf8(vterm, 0);
        VTermScreen* screen = vterm_obtain_screen(vterm);
        vterm_screen_reset(screen, 1);
        VTermState* state = vterm_obtain_state(vterm);
        TerminalWriter writer(variant.caps);
        writer.resize(lines, columns);
        writer.clear();
        std::vector<char> want(lines * columns, ' ');
        std::vector<int> wantInk(lines * columns, -1);
        for (int frame = 0; frame < 300 && !HasFailure(); ++frame) {
            for (int run = below(6); run >= 0; --run) {
                const int row = below(lines);
                const int column = below(columns);
                std::vector<TerminalCell> cells(static_cast<std::size_t>(1 + below(5)));
                for (TerminalCell& c : cells) {
                    const bool line = below(4) == 0;
                    c = cell(line ? 'q' : static_cast<char>('a' + below(3)), styles[below(3)],
                             line);
                }
                writer.put(row, column, cells);
                for (std::size_t i = 0; i < cells.size() && column + static_cast<int>(i) < columns;
                     ++i) {
                    const int at = row * columns + column + static_cast<int>(i);
                    if (at == lines * columns - 1 && !variant.caps.wrapDelayed &&
                        variant.caps.wrapOff.empty()) {
                        continue;
                    }
                    want[at] = cells[i].lineSet ? '-' : cells[i].bytes[0];
                    wantInk[at] = cells[i].style.ink;
                }
            }
            const std::string bytes = writer.take();
            vterm_input_write(vterm, bytes.data(), bytes.size());
            vterm_screen_flush_damage(screen);
            for (int at = 0; at < lines * columns; ++at) {
                VTermScreenCell shown{};
                vterm_screen_get_cell(screen, VTermPos{at / columns, at % columns}, &shown);
                const char character = shown.chars[0] == 0x2500 ? '-'
                                       : shown.chars[0] == 0    ? ' '
                                                                : static_cast<char>(shown.chars[0]);
                VTermColor ink = shown.fg;
                vterm_state_convert_color_to_rgb(state, &ink);
                const int inkIndex =
                    VTERM_COLOR_IS_DEFAULT_FG(&shown.fg) ? -1 : int{shown.fg.indexed.idx};
                if (character != want[at] || inkIndex != wantInk[at]) {
                    ADD_FAILURE() << "frame " << frame << " row " << at / columns << " column "
                                  << at % columns << ": shows '" << character << "' ink "
                                  << inkIndex << ", wanted '" << want[at] << "' ink "
                                  << wantInk[at];
                    break;
                }
            }
            if (below(20) == 0) {
                // Handed back: the cursor went elsewhere and the pen changed.
                writer.forget();
                const std::string elsewhere = "\x1b[2;3H\x1b[0;35m";
                vterm_input_write(vterm, elsewhere.data(), elsewhere.size());
            }
        }
        vterm_free(vterm);
    }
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
