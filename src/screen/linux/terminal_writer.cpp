#include "screen/linux/terminal_writer.hpp"

#include <algorithm>
#include <utility>

namespace {

// ESC [ digits and semicolons m: an SGR that can take more parameters.
bool isPlainSgr(std::string_view s) {
    if (s.size() < 3 || s[0] != '\x1b' || s[1] != '[' || s.back() != 'm') {
        return false;
    }
    return std::all_of(s.begin() + 2, s.end() - 1,
                       [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

// setf and setb count blue 1 and red 4.
int bgrOrder(int colour) {
    return ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2) | (colour & 8);
}

void keepShortest(std::string& best, std::string candidate) {
    if (!candidate.empty() && candidate.size() < best.size()) {
        best = std::move(candidate);
    }
}

}  // namespace

TerminalWriter::TerminalWriter(terminfo::Capabilities capabilities)
    : caps_(std::move(capabilities)) {
    if (!caps_.lineSetOn.empty()) {
        const std::string& pairs = caps_.lineSetPairs;
        for (std::size_t at = 0; at + 1 < pairs.size(); at += 2) {
            const auto name = static_cast<unsigned char>(pairs[at]);
            if (name < lineSet_.size()) {
                lineSet_[name] = pairs[at + 1];
            }
        }
    }
    offEndsLineSet_ = !caps_.lineSetOff.empty() &&
                      caps_.attributesOff.find(caps_.lineSetOff) != std::string::npos;
    // Attributes that cannot be switched off again are not switched on.
    if (caps_.attributesOff.empty()) {
        caps_.bold.clear();
        caps_.reverse.clear();
        caps_.blink.clear();
    }
}

void TerminalWriter::resize(int lines, int columns) {
    lines_ = lines;
    columns_ = columns;
    forget();
}

void TerminalWriter::forget() {
    cursorKnown_ = false;
    penKnown_ = false;
    inkKnown_ = false;
    backgroundKnown_ = false;
    lineSetReady_ = false;
}

void TerminalWriter::clear() {
    // A terminal that erases in the current background would paint the
    // whole window in the last cell's colour.
    usePen(CellStyle{}, false);
    out_ += caps_.clear;
    cursorKnown_ = false;
    if (caps_.clear.empty()) {
        const std::string blanks(static_cast<std::size_t>(std::max(columns_, 0)), ' ');
        for (int row = 0; row < lines_; ++row) {
            text(row, 0, blanks);
        }
    }
}

void TerminalWriter::put(int row, int column, std::span<const TerminalCell> cells) {
    if (row < 0 || row >= lines_) {
        return;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int x = column + static_cast<int>(i);
        if (x < 0) {
            continue;
        }
        if (x >= columns_) {
            break;
        }
        // Without the delayed wrap, the last cell of the last row scrolls the
        // whole terminal up unless wrapping is off while it is written.
        const bool corner =
            row == lines_ - 1 && x == columns_ - 1 && caps_.autoWrap && !caps_.wrapDelayed;
        if (corner && (caps_.wrapOff.empty() || caps_.wrapOn.empty())) {
            continue;
        }
        const TerminalCell& cell = cells[i];
        moveTo(row, x);
        usePen(cell.style, cell.lineSet);
        if (corner) {
            out_ += caps_.wrapOff;
        }
        out_.append(cell.bytes.data(), cell.length);
        if (corner) {
            out_ += caps_.wrapOn;
        }
        column_ = x + 1;
        // Past the last column the cursor waits to wrap, or has wrapped.
        cursorKnown_ = column_ < columns_;
    }
}

void TerminalWriter::text(int row, int column, std::string_view ascii) {
    std::string_view rest = ascii;
    int at = column;
    while (!rest.empty()) {
        std::array<TerminalCell, 64> cells{};
        const std::size_t count = std::min(rest.size(), cells.size());
        for (std::size_t i = 0; i < count; ++i) {
            cells[i].bytes[0] = rest[i];
            cells[i].length = 1;
        }
        put(row, at, std::span(cells.data(), count));
        rest.remove_prefix(count);
        at += static_cast<int>(count);
    }
}

char TerminalWriter::lineSetCharacter(char name) const {
    const auto index = static_cast<unsigned char>(name);
    return index < lineSet_.size() ? lineSet_[index] : '\0';
}

std::string TerminalWriter::take() {
    sgrEnd_ = std::string::npos;
    return std::exchange(out_, std::string());
}

void TerminalWriter::moveTo(int row, int column) {
    if (cursorKnown_ && row == row_ && column == column_) {
        return;
    }
    if (!caps_.moveInAttributes && (pen_.bold || pen_.reverse || pen_.blink || inLineSet_)) {
        attributesOff();
    }
    std::string best = terminfo::format(caps_.cursorAddress, row, column);
    if (cursorKnown_ && row == row_) {
        if (column == column_ + 1) {
            keepShortest(best, caps_.cursorRight);
        }
        if (column > column_) {
            keepShortest(best, terminfo::format(caps_.cursorForward, column - column_));
        }
        keepShortest(best, terminfo::format(caps_.columnAddress, column));
    }
    out_ += best;
    row_ = row;
    column_ = column;
    cursorKnown_ = true;
}

void TerminalWriter::usePen(const CellStyle& style, bool lineSet) {
    CellStyle want = style;
    want.bold = want.bold && !caps_.bold.empty();
    want.reverse = want.reverse && !caps_.reverse.empty();
    want.blink = want.blink && !caps_.blink.empty();
    if (!penKnown_ || (pen_.bold && !want.bold) || (pen_.reverse && !want.reverse) ||
        (pen_.blink && !want.blink)) {
        attributesOff();
    }
    if (want.bold && !pen_.bold) {
        sgr(caps_.bold);
    }
    if (want.reverse && !pen_.reverse) {
        sgr(caps_.reverse);
    }
    if (want.blink && !pen_.blink) {
        sgr(caps_.blink);
    }

    bool inkChanges = !inkKnown_ || pen_.ink != want.ink;
    bool backgroundChanges = !backgroundKnown_ || pen_.background != want.background;
    if ((inkChanges && want.ink < 0) || (backgroundChanges && want.background < 0)) {
        sgr(caps_.coloursDefault);
        pen_.ink = -1;
        pen_.background = -1;
        inkChanges = want.ink >= 0;
        backgroundChanges = want.background >= 0;
    }
    if (inkChanges && want.ink >= 0) {
        sgr(inkSequence(want.ink));
    }
    if (backgroundChanges && want.background >= 0) {
        sgr(backgroundSequence(want.background));
    }
    pen_ = want;
    penKnown_ = true;
    inkKnown_ = true;
    backgroundKnown_ = true;

    if (lineSet && !lineSetReady_) {
        // Some terminals must be told which set to switch to; one that was
        // handed back may have been told otherwise since.
        out_ += caps_.lineSetReady;
        lineSetReady_ = true;
    }
    if (lineSet != inLineSet_) {
        out_ += lineSet ? caps_.lineSetOn : caps_.lineSetOff;
        inLineSet_ = lineSet;
    }
}

void TerminalWriter::attributesOff() {
    sgr(caps_.attributesOff);
    // Some terminals keep the line set through sgr0; when it is not known
    // which set is in use, leave it as well.
    if ((inLineSet_ || !penKnown_) && !offEndsLineSet_) {
        out_ += caps_.lineSetOff;
    }
    inLineSet_ = false;
    pen_ = CellStyle{};
    penKnown_ = true;
    // sgr0 may or may not reset the colours.
    inkKnown_ = false;
    backgroundKnown_ = false;
}

// Appends an SGR string; one that follows another directly joins it as
// further parameters: ESC[93m ESC[44m goes out as ESC[93;44m.
void TerminalWriter::sgr(const std::string& sequence) {
    if (sequence.empty()) {
        return;
    }
    if (sgrEnd_ == out_.size() && isPlainSgr(sequence)) {
        out_.pop_back();  // the 'm'
        if (out_.back() == '[') {
            out_ += '0';  // ESC[m means ESC[0m
        }
        out_ += ';';
        const std::string_view parameters(sequence.data() + 2, sequence.size() - 3);
        out_ += parameters.empty() ? std::string_view("0") : parameters;
        out_ += 'm';
        sgrEnd_ = out_.size();
        return;
    }
    out_ += sequence;
    // sgr0 is often more than an SGR (ESC(B ESC[m): its last part still joins.
    const std::size_t lastEsc = sequence.rfind('\x1b');
    const bool endsWithSgr =
        lastEsc != std::string::npos && isPlainSgr(std::string_view(sequence).substr(lastEsc));
    sgrEnd_ = endsWithSgr ? out_.size() : std::string::npos;
}

std::string TerminalWriter::inkSequence(int colour) const {
    if (caps_.directColour) {
        return paletteSgr(colour, false);
    }
    return caps_.ansiInk.empty() ? terminfo::format(caps_.ink, bgrOrder(colour))
                                 : terminfo::format(caps_.ansiInk, colour);
}

std::string TerminalWriter::backgroundSequence(int colour) const {
    if (caps_.directColour) {
        return paletteSgr(colour, true);
    }
    return caps_.ansiBackground.empty() ? terminfo::format(caps_.background, bgrOrder(colour))
                                        : terminfo::format(caps_.ansiBackground, colour);
}
