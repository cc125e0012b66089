#include "screen/linux/presenter.hpp"

#include <curses.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "screen/cp437.hpp"
#include "screen/linux/frame_diff.hpp"
#include "screen/linux/glyphs.hpp"

namespace {

chtype lineCharacter(LineGlyph glyph) {
    switch (glyph) {
        case LineGlyph::vline:
            return ACS_VLINE;
        case LineGlyph::hline:
            return ACS_HLINE;
        case LineGlyph::ulcorner:
            return ACS_ULCORNER;
        case LineGlyph::urcorner:
            return ACS_URCORNER;
        case LineGlyph::llcorner:
            return ACS_LLCORNER;
        case LineGlyph::lrcorner:
            return ACS_LRCORNER;
        case LineGlyph::ltee:
            return ACS_LTEE;
        case LineGlyph::rtee:
            return ACS_RTEE;
        case LineGlyph::ttee:
            return ACS_TTEE;
        case LineGlyph::btee:
            return ACS_BTEE;
        case LineGlyph::plus:
            return ACS_PLUS;
        case LineGlyph::board:
            return ACS_BOARD;
        case LineGlyph::ckboard:
            return ACS_CKBOARD;
        case LineGlyph::block:
            return ACS_BLOCK;
        case LineGlyph::none:
            break;
    }
    return ' ';
}

attr_t attributesOf(const CellStyle& style) {
    attr_t attributes = A_NORMAL;
    if (style.bold) {
        attributes |= A_BOLD;
    }
    if (style.reverse) {
        attributes |= A_REVERSE;
    }
    if (style.blink) {
        attributes |= A_BLINK;
    }
    return attributes;
}

}  // namespace

Presenter::Presenter(bool utf8) : utf8_(utf8) {
    memoryFd_ = memfd_create("drawpoker-frame", MFD_CLOEXEC);
    // Curses writes through its own descriptor of the same open file, so
    // both share one offset.
    memoryFile_ = memoryFd_ >= 0 ? fdopen(fcntl(memoryFd_, F_DUPFD_CLOEXEC, 0), "w") : nullptr;
    if (memoryFile_ == nullptr) {
        throw std::runtime_error("cannot set up the screen buffer");
    }
    screen_ = newterm(nullptr, memoryFile_, stdin);
    if (screen_ == nullptr) {
        throw std::runtime_error("curses cannot drive this terminal");
    }
    set_term(screen_);
    typeahead(-1);  // curses reads no keys; the device does
    nonl();
    leaveok(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    curs_set(0);
    if (has_colors()) {
        start_color();
    }
    depth_ = colourDepthFor(has_colors(), COLORS, COLOR_PAIRS);
    for (const PairColours& pair : colourPairs(depth_)) {
        init_pair(pair.pair, pair.ink, pair.background);
    }
    // Curses' own start-up output (its idea of entering the screen) is
    // dropped: the device sends its own way in.
    refresh();
    takeOutput();
    clearok(curscr, TRUE);
}

Presenter::~Presenter() {
    if (screen_ != nullptr) {
        endwin();  // into the memory file, never seen
        delscreen(screen_);
    }
    if (memoryFile_ != nullptr) {
        std::fclose(memoryFile_);
    }
    if (memoryFd_ >= 0) {
        close(memoryFd_);
    }
}

void Presenter::resize(int lines, int columns) {
    lines_ = lines;
    columns_ = columns;
    resize_term(lines, columns);
    layout_ = layoutFor(lines, columns);
    repaintAll();
}

void Presenter::repaintAll() {
    everything_ = true;
    clearok(curscr, TRUE);
}

void Presenter::draw(const PageBytes& page) {
    if (!layout_.fits) {
        drawNotice();
        shown_ = page;
        return;
    }
    if (everything_) {
        werase(stdscr);
        for (int row = 1; row <= layout_.rows; ++row) {
            for (int column = 1; column <= gridColumns; ++column) {
                putCell(row, column, page);
            }
        }
        everything_ = false;
    } else {
        for (const GridCell& cell : changedCells(shown_, page, layout_.rows)) {
            putCell(cell.row, cell.column, page);
        }
    }
    shown_ = page;
    wnoutrefresh(stdscr);
    doupdate();
}

void Presenter::putCell(int row, int column, const PageBytes& page) {
    const std::size_t at = cellOffset(row, column);
    const std::uint8_t code = page[at];
    const CellStyle style = cellStyle(page[at + 1], depth_);
    const int y = layout_.top + row - 1;
    const int x = layout_.left + column - 1;
    ++cellsDrawn_;
    if (utf8_) {
        const wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(code)), L'\0'};
        cchar_t cell;
        setcchar(&cell, text, attributesOf(style), style.pair, nullptr);
        mvwadd_wch(stdscr, y, x, &cell);
        return;
    }
    const LineGlyph line = lineGlyphOf(code);
    const chtype glyph = line != LineGlyph::none
                             ? lineCharacter(line)
                             : static_cast<chtype>(static_cast<unsigned char>(asciiStandIn(code)));
    mvwaddch(stdscr, y, x, glyph | attributesOf(style) | COLOR_PAIR(style.pair));
}

void Presenter::drawNotice() {
    werase(stdscr);
    for (const PlacedText& line : tooSmallNotice(lines_, columns_)) {
        mvwaddnstr(stdscr, line.row, line.column, line.text.c_str(),
                   static_cast<int>(line.text.size()));
    }
    everything_ = true;
    wnoutrefresh(stdscr);
    doupdate();
}

// Not const: it drains the frame buffer, though that lives in a file.
std::string Presenter::takeOutput() {  // NOLINT(readability-make-member-function-const)
    const off_t end = lseek(memoryFd_, 0, SEEK_END);
    std::string bytes;
    if (end > 0) {
        bytes.resize(static_cast<std::size_t>(end));
        const ssize_t got = pread(memoryFd_, bytes.data(), bytes.size(), 0);
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    if (ftruncate(memoryFd_, 0) == 0) {
        lseek(memoryFd_, 0, SEEK_SET);
    }
    return bytes;
}
