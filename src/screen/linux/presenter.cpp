/*
 * Turns pages of character and attribute bytes into terminal output through one writer. The
 * constructor works out once what each of the 256 codes and attributes becomes, so drawing only
 * looks cells up. resize() sets the layout and the panel area that the drawing relies on, then
 * asks for a full repaint. draw() compares the new page with the last one in shown_, sends the
 * runs that differ, and then brings the panel up to date in the same way from its own record.
 */
#include "screen/linux/presenter.hpp"

#include <span>

#include "screen/linux/frame_diff.hpp"
#include "screen/linux/glyphs.hpp"
#include "screen/machine/cp437.hpp"

namespace {

// The half and the quarter of the pay table's coin.
bool isCoinSign(std::uint8_t code) {
    return code == 0xAB || code == 0xAC;
}

// Ink and background must come from the same pair of capabilities: one from each pair does not
// count as colour.
bool canSetColours(const terminfo::Capabilities& c) {
    return (!c.ansiInk.empty() && !c.ansiBackground.empty()) ||
           (!c.ink.empty() && !c.background.empty());
}

}  // namespace

Presenter::Presenter(const terminfo::Capabilities& capabilities, bool utf8, bool lineSet,
                     const std::string& charset)
    : writer_(capabilities),
      depth_(colourDepthFor(capabilities.colours, canSetColours(capabilities))),
      utf8_(utf8) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        TerminalCell& cell = glyphs_[byte];
        if (utf8) {
            cell.length = static_cast<std::uint8_t>(
                cp437Utf8(byte).copy(cell.bytes.data(), cell.bytes.size()));
        } else {
            // Outside UTF-8 the frames come from the terminal's line set where
            // it has them, everything else as legible ASCII. Some terminals
            // draw the line set two columns wide too (xterm -cjk_width), so
            // --ascii leaves it out.
            const char line =
                lineSet ? writer_.lineSetCharacter(lineSetName(lineGlyphOf(byte))) : '\0';
            cell.lineSet = line != '\0';
            cell.bytes[0] = cell.lineSet ? line : asciiStandIn(byte);
            cell.length = 1;
            if (isCoinSign(byte) && !charset.empty()) {
                cell.bytes[0] =
                    charsetByte(charset.c_str(), cp437Utf8(byte)).value_or(cell.bytes[0]);
            }
        }
        styles_[byte] = cellStyle(byte, depth_);
    }
}

// The panel area is derived from the layout, so the layout comes first.
void Presenter::resize(int lines, int columns) {
    lines_ = lines;
    columns_ = columns;
    writer_.resize(lines, columns);
    layout_ = layoutFor(lines, columns);
    panel_ = panelAreaFor(layout_, columns);
    repaintAll();
}

// Writes nothing itself: it sets flags that the next draw acts on. That draw clears the screen, so
// a panel without lines needs no drawing.
void Presenter::repaintAll() {
    everything_ = true;
    noticeShown_ = false;
    panelDue_ = !panelLines_.empty();
    writer_.forget();
}

// An empty list is due for drawing too, so that rows of earlier lines are replaced.
void Presenter::showCoachPanel(const std::vector<std::string>& lines) {
    panelLines_ = lines;
    panelDue_ = true;
}

void Presenter::draw(const PageBytes& page) {
    if (!layout_.fits) {
        if (!noticeShown_) {
            writer_.clear();
            for (const PlacedText& line : tooSmallNotice(lines_, columns_)) {
                writer_.text(line.row, line.column, line.text);
            }
            noticeShown_ = true;
        }
        // The notice has taken the grid's place, so a comparison with shown_ would leave cells
        // out; the first draw that fits must paint all of them.
        everything_ = true;
    } else if (everything_) {
        writer_.clear();
        // After the clear each panel cell counts as a space in the terminal's own colour, so the
        // panel drawing below sends only what differs from that.
        panelShown_.assign(static_cast<std::size_t>(panel_.rows),
                           std::vector<std::string>(static_cast<std::size_t>(panel_.width), " "));
        panelInk_.assign(panelShown_.size(), -1);
        for (int row = 1; row <= layout_.rows; ++row) {
            drawRun(row, 1, gridColumns, page);
        }
        if (!panel_.shown && !panelLines_.empty()) {
            if (const auto notice = coachTooNarrowNotice(layout_, lines_, columns_)) {
                writer_.text(notice->row, notice->column, notice->text);
            }
        }
        everything_ = false;
        noticeShown_ = false;
    } else {
        for (const ChangedRun& run : changedRuns(shown_, page, layout_.rows)) {
            drawRun(run.row, run.column, run.length, page);
        }
    }
    // Comes after the grid, since a full paint clears the screen first. While the terminal is too
    // small the panel stays due.
    if (layout_.fits && panelDue_) {
        drawCoachPanel();
        panelDue_ = false;
    }
    shown_ = page;
}

// Rows and columns count from 1, and a run may hold at most gridColumns cells, the size of the
// array. With layout_.top at 3, grid row 1 lands on terminal row 3.
void Presenter::drawRun(int row, int column, int length, const PageBytes& page) {
    std::array<TerminalCell, gridColumns> cells;
    const auto count = static_cast<std::size_t>(length);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = cellOffset(row, column + static_cast<int>(i));
        // A cell is two bytes of the page: the code, then its attribute.
        cells[i] = glyphs_[page[at]];
        cells[i].style = styles_[page[at + 1]];
    }
    writer_.put(layout_.top + row - 1, layout_.left + column - 1, std::span(cells.data(), count));
}

void Presenter::drawCoachPanel() {
    if (!panel_.shown) {
        return;
    }
    panelShown_.resize(static_cast<std::size_t>(panel_.rows));
    panelInk_.resize(panelShown_.size(), -1);
    for (std::size_t i = 0; i < panelShown_.size(); ++i) {
        const std::string_view line =
            i < panelLines_.size() ? std::string_view(panelLines_[i]) : std::string_view();
        std::vector<std::string> row = coachPanelRow(line, panel_.width, utf8_);
        std::vector<std::string>& shown = panelShown_[i];
        shown.resize(row.size());
        // A verdict's colour, where the terminal has colours.
        const int ink = depth_ == ColourDepth::mono ? -1 : coachPanelInk(line);
        // A new colour affects cells whose text is the same, so the whole row is then sent.
        const bool inkChanged = ink != panelInk_[i];
        panelInk_[i] = ink;
        // Only the stretch from the first to the last changed cell goes out.
        std::size_t first = 0;
        // If only cells 4 and 9 differ, first stops at 4 and end at 10, and six cells go out. In
        // an unchanged row both meet and the row is skipped.
        while (!inkChanged && first < row.size() && row[first] == shown[first]) {
            ++first;
        }
        std::size_t end = row.size();
        while (!inkChanged && end > first && row[end - 1] == shown[end - 1]) {
            --end;
        }
        if (first == end) {
            continue;
        }
        // In the terminal's own colours: the panel is not part of the table.
        std::vector<TerminalCell> cells(end - first);
        for (std::size_t c = first; c < end; ++c) {
            TerminalCell& cell = cells[c - first];
            cell.length =
                static_cast<std::uint8_t>(row[c].copy(cell.bytes.data(), cell.bytes.size()));
            cell.style.ink = ink;
        }
        writer_.put(panel_.top + static_cast<int>(i), panel_.left + static_cast<int>(first), cells);
        shown = std::move(row);
    }
}
