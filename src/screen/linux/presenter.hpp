#pragma once

#include <cstdio>
#include <string>

#include "screen/device.hpp"
#include "screen/linux/colours.hpp"
#include "screen/linux/geometry.hpp"

struct screen;

// Draws the shown page with curses. Curses writes into a memory file, never
// to the terminal itself: takeOutput() hands over what one frame needs, so
// the device sends it in a single write, and curses never touches the
// terminal's modes or its signals.
class Presenter {
  public:
    // Terminfo must already have been checked for this terminal type.
    explicit Presenter(bool utf8);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    void resize(int lines, int columns);
    bool fits() const { return layout_.fits; }
    const Layout& layout() const { return layout_; }
    ColourDepth depth() const { return depth_; }

    // The cells of `page` that changed since the last frame, or, while the
    // terminal is too small, the notice saying what size is needed.
    void draw(const PageBytes& page);

    // The terminal's contents are unknown (after a suspension): the next
    // draw clears and paints every cell.
    void repaintAll();

    // The bytes curses has produced since the last call.
    std::string takeOutput();

    // Cells sent by draw() so far, a figure for the output measurement.
    long long cellsDrawn() const { return cellsDrawn_; }

  private:
    void putCell(int row, int column, const PageBytes& page);
    void drawNotice();

    int memoryFd_ = -1;
    std::FILE* memoryFile_ = nullptr;
    ::screen* screen_ = nullptr;
    bool utf8_;
    ColourDepth depth_ = ColourDepth::mono;
    int lines_ = 0;
    int columns_ = 0;
    Layout layout_;
    PageBytes shown_{};
    bool everything_ = true;
    long long cellsDrawn_ = 0;
};
