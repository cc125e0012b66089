/*
 * Keeps text pages as pairs of character and attribute bytes and applies the rules for writing,
 * wrapping and scrolling. Text and plain numbers first pass the fit rule, which may start a new
 * line, then go cell by cell through putChar, which stores the byte with the current attribute and
 * moves the cursor on. Passing column 40 ends the line, and a line end on row 24 or 25 scrolls the
 * text area. Writing, clearing and scrolling work on the shown page, while setCellAttribute works
 * on page 0 whichever page is shown.
 */
#include "screen/machine/video_memory.hpp"

#include <algorithm>
#include <string>

namespace {

constexpr int rowBytes = VideoMemory::columns * 2;
constexpr std::uint8_t blankChar = ' ';

// Gives the character byte of a 1-based position; the attribute follows it. Row 2, column 3 is 1 *
// 80 + 2 * 2 = 84. The range is not checked here.
int offsetOf(int row, int column) {
    return (row - 1) * rowBytes + (column - 1) * 2;
}

bool inGrid(int page, int row, int column) {
    return page >= 0 && page < VideoMemory::pageCount && row >= 1 && row <= VideoMemory::rows &&
           column >= 1 && column <= VideoMemory::columns;
}

// The magnitude of a signed number as unsigned, so that the most negative
// value has one too.
std::uint64_t magnitude(std::int64_t value) {
    // The conversion comes before the subtraction, because negating the most negative signed value
    // would overflow. Unsigned arithmetic wraps, so -5 still ends as 5.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

void fillBlanks(PageBytes& page, int firstRow, int lastRow, int firstColumn, int lastColumn,
                std::uint8_t attribute) {
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            int at = offsetOf(r, c);
            page[at] = blankChar;
            page[at + 1] = attribute;
        }
    }
}

}  // namespace

std::string formatPlainNumber(std::int64_t value) {
    std::string text = value < 0 ? "-" : " ";
    text += std::to_string(magnitude(value));
    text += ' ';
    return text;
}

std::string formatMoney(std::string_view pattern, Money amount) {
    // The integer part is as wide as the dollar and number signs before the
    // point; the two cent places always follow.
    std::size_t point = pattern.find('.');
    // A pattern without a point is taken whole, since find then gives npos.
    std::string_view integerPattern = pattern.substr(0, point);
    auto width =
        static_cast<std::size_t>(std::count(integerPattern.begin(), integerPattern.end(), '$') +
                                 std::count(integerPattern.begin(), integerPattern.end(), '#'));

    std::int64_t cents = amount.inCents();
    std::uint64_t size = magnitude(cents);
    std::string built = cents < 0 ? "-$" : "$";
    built += std::to_string(size / 100);

    std::string text;
    // "$$###.##" gives width 5: 275 cents builds "$2", padded to "   $2.75", while 1,234,500 cents
    // builds "$12345", one too long, and comes out as "%$12345.00".
    if (built.size() <= width) {
        text.assign(width - built.size(), ' ');
        text += built;
    } else {
        text = "%" + built;
    }
    auto centDigits = static_cast<unsigned>(size % 100);
    text += '.';
    text += static_cast<char>('0' + centDigits / 10);
    text += static_cast<char>('0' + centDigits % 10);
    return text;
}

VideoMemory::VideoMemory() {
    open();
}

void VideoMemory::open() {
    for (PageBytes& p : pages_) {
        fillBlanks(p, 1, rows, 1, columns, blankAttribute);
        // The bytes after row 25 are not shown; keep them blank as well.
        for (int at = rows * rowBytes; at < pageBytes; at += 2) {
            p[at] = blankChar;
            p[at + 1] = blankAttribute;
        }
    }
    shownPage_ = 0;
    cursorRow_ = 1;
    cursorColumn_ = 1;
}

void VideoMemory::selectPage(int page) {
    if (page >= 0 && page < pageCount) {
        shownPage_ = page;
    }
}

void VideoMemory::placeCursor(int row, int column) {
    cursorRow_ = std::clamp(row, 1, rows);
    cursorColumn_ = std::clamp(column, 1, columns);
}

void VideoMemory::setColours(int ink, int background) {
    // The ink has four bits and the background three, so the top bit stays clear: ink 14 on
    // background 1 is 0x1E.
    attribute_ = static_cast<std::uint8_t>((background & 0x7) << 4 | (ink & 0xF));
}

void VideoMemory::clearScreen() {
    fillBlanks(pages_[shownPage_], 1, rows, 1, columns, attribute_);
    cursorRow_ = 1;
    cursorColumn_ = 1;
}

void VideoMemory::writeText(std::string_view text) {
    // Capped before narrowing to int; 41 is already wider than a row, so longer texts get the same
    // answer.
    fitItem(static_cast<int>(std::min<std::size_t>(text.size(), columns + 1)));
    for (char ch : text) {
        putChar(static_cast<std::uint8_t>(ch));
    }
}

void VideoMemory::endLine() {
    cursorColumn_ = 1;
    if (cursorRow_ < lastScrollingRow) {
        ++cursorRow_;
    } else {
        // Row 25 is outside the scrolling area: a line end there scrolls
        // rows 1..24 like one on row 24 and leaves row 25 alone.
        scrollTextArea();
        cursorRow_ = lastScrollingRow;
    }
}

void VideoMemory::writeNumber(std::int64_t value) {
    std::string text = formatPlainNumber(value);
    fitItem(static_cast<int>(text.size()));
    for (char ch : text) {
        putChar(static_cast<std::uint8_t>(ch));
    }
    endLine();
}

void VideoMemory::writeMoney(std::string_view pattern, Money amount) {
    // Formatted amounts skip the fit rule; they still wrap at column 40.
    for (char ch : formatMoney(pattern, amount)) {
        putChar(static_cast<std::uint8_t>(ch));
    }
}

void VideoMemory::setCellAttribute(int offset, int attribute) {
    if (offset >= 0 && offset < pageBytes) {
        // The offset counts raw bytes, so attributes sit at odd offsets; an even one would replace
        // a character.
        pages_[0][offset] = static_cast<std::uint8_t>(attribute & 0xFF);
    }
}

void VideoMemory::scrollWindowUp(std::int16_t lineCount, std::int16_t upperLeft,
                                 std::int16_t lowerRight) {
    auto count = static_cast<int>(static_cast<std::uint16_t>(lineCount) & 0xFF);
    // The high byte is the row and the low byte the column: 0x0A05 is row 10, column 5, which is
    // row 11, column 6 in the 1-based grid. Unsigned values keep the shift from spreading a sign
    // bit.
    auto ul = static_cast<std::uint16_t>(upperLeft);
    auto lr = static_cast<std::uint16_t>(lowerRight);
    // 0-based corners, clamped into the grid.
    int top = std::min<int>(ul >> 8, rows - 1);
    int left = std::min<int>(ul & 0xFF, columns - 1);
    int bottom = std::min<int>(lr >> 8, rows - 1);
    int right = std::min<int>(lr & 0xFF, columns - 1);
    if (top > bottom || left > right) {
        return;
    }
    int height = bottom - top + 1;
    // A count of 0, or one above the window's height, blanks the whole window.
    if (count == 0 || count > height) {
        count = height;
    }
    PageBytes& p = pages_[shownPage_];
    const int width = (right - left + 1) * 2;
    // Copies from the top down, so each row is read before it is overwritten.
    for (int r = top; r + count <= bottom; ++r) {
        std::copy_n(&p[offsetOf(r + count + 1, left + 1)], width, &p[offsetOf(r + 1, left + 1)]);
    }
    // The freed rows take the fixed blank attribute, not the current colours. With bottom 4 and
    // count 2 they are rows 4 and 5 of the grid.
    fillBlanks(p, bottom - count + 2, bottom + 1, left + 1, right + 1, blankAttribute);
}

std::uint8_t VideoMemory::charAt(int page, int row, int column) const {
    return inGrid(page, row, column) ? pages_[page][offsetOf(row, column)] : 0;
}

std::uint8_t VideoMemory::attrAt(int page, int row, int column) const {
    return inGrid(page, row, column) ? pages_[page][offsetOf(row, column) + 1] : 0;
}

const PageBytes& VideoMemory::page(int page) const {
    return pages_[static_cast<std::size_t>(std::clamp(page, 0, pageCount - 1))];
}

// The cursor is clamped when placed and wraps as soon as it passes column 40, so cell finds a
// position in the grid and its result needs no null check.
void VideoMemory::putChar(std::uint8_t ch) {
    std::uint8_t* c = cell(shownPage_, cursorRow_, cursorColumn_);
    c[0] = ch;
    c[1] = attribute_;
    if (++cursorColumn_ > columns) {
        endLine();
    }
}

// At column 36 five cells are left: an item of 5 stays and one of 6 moves to the next line. At
// column 1 nothing moves, and a longer item wraps in putChar.
void VideoMemory::fitItem(int length) {
    if (length > columns + 1 - cursorColumn_ && cursorColumn_ != 1) {
        endLine();
    }
}

std::uint8_t* VideoMemory::cell(int page, int row, int column) {
    return inGrid(page, row, column) ? &pages_[page][offsetOf(row, column)] : nullptr;
}

void VideoMemory::scrollTextArea() {
    PageBytes& p = pages_[shownPage_];
    // The ranges overlap, which a forward copy allows because the target starts before the source.
    std::copy_n(&p[offsetOf(2, 1)], (lastScrollingRow - 1) * rowBytes, &p[offsetOf(1, 1)]);
    fillBlanks(p, lastScrollingRow, lastScrollingRow, 1, columns, attribute_);
}
