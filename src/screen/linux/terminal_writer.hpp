#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/linux/colours.hpp"
#include "screen/linux/terminfo.hpp"

// One cell as the terminal is to show it: a UTF-8 or ASCII character, or a
// character of the terminal's line-drawing set, and its style.
struct TerminalCell {
    std::array<char, 4> bytes{};
    std::uint8_t length = 0;
    bool lineSet = false;
    CellStyle style;
};

// The bytes that put cells on the terminal, from its terminfo strings. It
// remembers where it left the cursor and which colours and attributes are in
// force, and carries them from frame to frame: a cell next to the last one
// needs no move, a cell in the same style no attribute change, and nothing
// is reset at the end of a frame. A move is the cheapest the terminal has:
// an address, steps, CR, LF, BS, or the cells in between printed again
// from what it remembers they show. Colour changes that come together go
// out as one SGR.
class TerminalWriter {
  public:
    explicit TerminalWriter(terminfo::Capabilities capabilities);

    void resize(int lines, int columns);

    // What the terminal shows is unknown (it was handed back, or resized):
    // the cursor and the attributes are set again before they are used.
    void forget();

    // The whole terminal blank in its own colours.
    void clear();

    // `cells` from a terminal position (0-based) rightwards, cut at the
    // terminal's edge.
    void put(int row, int column, std::span<const TerminalCell> cells);

    // Plain ASCII text in the terminal's own colours.
    void text(int row, int column, std::string_view ascii);

    // The character of the terminal's line set for a glyph named by its
    // VT100 letter (see lineSetName), or 0 where the terminal has none.
    char lineSetCharacter(char name) const;

    // The bytes produced since the last call.
    std::string take();

  private:
    using Way = std::optional<std::string>;  // no value: no way on this terminal

    void moveTo(int row, int column);
    std::string cheapestMove(int row, int column, bool reprint) const;
    Way horizontal(int row, int from, int to, bool reprint) const;
    Way forward(int row, int from, int to, bool reprint) const;
    Way vertical(int from, int to) const;
    Way reprinted(int row, int from, int to) const;
    static Way counted(const std::vector<std::string>& filled, int n);
    void usePen(const CellStyle& style, bool lineSet);
    void attributesOff();
    void sgr(const std::string& sequence);
    std::string inkSequence(int colour) const;
    std::string backgroundSequence(int colour) const;

    terminfo::Capabilities caps_;
    std::array<char, 128> lineSet_{};
    bool offEndsLineSet_ = false;  // sgr0 leaves the line set too
    int lines_ = 0;
    int columns_ = 0;
    std::string out_;
    std::size_t sgrEnd_ = std::string::npos;  // out_ ends with an SGR here

    // The moves that take a number, filled in for every number the size
    // needs: terminfo takes its time to fill in a string.
    std::vector<std::string> columnAddresses_;
    std::vector<std::string> rowAddresses_;
    std::vector<std::string> forwardBy_;
    std::vector<std::string> backBy_;
    std::vector<std::string> downBy_;
    std::vector<std::string> upBy_;

    // What each cell shows, as written; unknown after forget().
    std::vector<TerminalCell> shown_;
    std::vector<bool> shownKnown_;

    bool cursorKnown_ = false;
    // Past the last column on a terminal with the delayed wrap: the row is
    // known, and a CR or a column address brings the cursor back.
    bool wrapPending_ = false;
    int row_ = 0;
    int column_ = 0;
    bool penKnown_ = false;
    CellStyle pen_;
    bool inkKnown_ = false;
    bool backgroundKnown_ = false;
    bool inLineSet_ = false;
    bool lineSetReady_ = false;
};
