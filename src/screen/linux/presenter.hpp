#pragma once

#include <array>
#include <string>
#include <vector>

#include "screen/linux/coach_panel_layout.hpp"
#include "screen/linux/colours.hpp"
#include "screen/linux/geometry.hpp"
#include "screen/linux/terminal_writer.hpp"
#include "screen/linux/terminfo.hpp"
#include "screen/machine/device.hpp"

// Draws the shown page into the terminal, centred: the cells that changed
// since the last frame, as bytes that takeOutput() hands over so that the
// device sends a frame in a single write. Anything else the terminal is to
// show around the grid goes through the same writer at its own position.
class Presenter {
  public:
    // `utf8`: the PC's glyphs as Unicode; otherwise `lineSet` draws the frames
    // from the terminal's line set, the coin signs ½ and ¼ are sent in the
    // locale's `charset` where it holds them, and without either every cell
    // is plain ASCII.
    Presenter(const terminfo::Capabilities& capabilities, bool utf8, bool lineSet = true,
              const std::string& charset = {});

    void resize(int lines, int columns);
    bool fits() const { return layout_.fits; }
    const Layout& layout() const { return layout_; }
    ColourDepth depth() const { return depth_; }

    // The cells of `page` that changed since the last frame, or, while the
    // terminal is too small, the notice saying what size is needed.
    void draw(const PageBytes& page);

    // The coach's lines, drawn beside the grid from the next draw on where
    // the terminal is wide enough, a verdict in its colour; only rows that
    // changed are written. Where it is not wide enough a line outside the
    // grid says so.
    void showCoachPanel(const std::vector<std::string>& lines);

    // The terminal's contents are unknown (after a suspension): the next
    // draw clears and paints every cell.
    void repaintAll();

    // The bytes produced since the last call.
    std::string takeOutput() { return writer_.take(); }

  private:
    void drawRun(int row, int column, int length, const PageBytes& page);
    void drawCoachPanel();

    TerminalWriter writer_;
    ColourDepth depth_;
    // What each code and each attribute byte becomes on this terminal.
    std::array<TerminalCell, 256> glyphs_{};
    std::array<CellStyle, 256> styles_{};
    int lines_ = 0;
    int columns_ = 0;
    Layout layout_;
    PageBytes shown_{};
    bool everything_ = true;
    bool noticeShown_ = false;
    bool utf8_;
    PanelArea panel_;
    std::vector<std::string> panelLines_;
    std::vector<std::vector<std::string>> panelShown_;  // by row, as last written
    std::vector<int> panelInk_;                         // their colours, -1 the terminal's
    bool panelDue_ = false;  // lines or terminal changed since the panel was drawn
};
