#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "screen/machine/device.hpp"
#include "screen/machine/money.hpp"

// The PC's colour text memory, held in memory: eight 40 x 25 pages in the
// byte layout of the real thing (character, attribute; 80 bytes a row; a page
// every 2,048 bytes), a cursor shared by all pages and the current colours.
// Every display rule of the game lives here as plain code; the terminal only
// ever shows a page.
//
// Positions are 1-based (rows 1..25, columns 1..40). Arguments outside the
// ranges the game uses never touch memory outside the pages: positions are
// clamped into the grid, colours are masked to their bits, offsets outside
// page 0 are ignored.
class VideoMemory {
  public:
    static constexpr int rows = 25;
    static constexpr int columns = 40;
    static constexpr int pageCount = 8;
    static constexpr int lastScrollingRow = 24;
    static constexpr std::uint8_t blankAttribute = 7;  // light grey on black

    VideoMemory();

    // All pages blank (spaces, attribute 7), page 0 shown and written, cursor
    // at row 1, column 1. Colours are left as they were.
    void open();
    void selectPage(int page);
    void placeCursor(int row, int column);
    void setColours(int ink, int background);
    void clearScreen();

    // Text is in code page 437 bytes, one byte a cell.
    void writeText(std::string_view text);
    void endLine();
    void writeNumber(std::int64_t value);
    // pattern is "$$###.##" or "$$####.##" (any count of '#' is honoured).
    void writeMoney(std::string_view pattern, Money amount);

    void setCellAttribute(int offset, int attribute);
    void scrollWindowUp(std::int16_t lineCount, std::int16_t upperLeft, std::int16_t lowerRight);

    // Reading back.
    int shownPage() const { return shownPage_; }
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    std::uint8_t currentAttribute() const { return attribute_; }
    std::uint8_t charAt(int page, int row, int column) const;
    std::uint8_t attrAt(int page, int row, int column) const;
    const PageBytes& page(int page) const;

  private:
    void putChar(std::uint8_t ch);
    void fitItem(int length);
    std::uint8_t* cell(int page, int row, int column);
    void scrollTextArea();

    std::array<PageBytes, pageCount> pages_{};
    int shownPage_ = 0;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    std::uint8_t attribute_ = blankAttribute;
};

// The formatted text of a money pattern, as writeMoney writes it.
std::string formatMoney(std::string_view pattern, Money amount);
// The text of a plain number item: sign position, digits, one blank.
std::string formatPlainNumber(std::int64_t value);
