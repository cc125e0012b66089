#include "screen/linux/terminal_writer.hpp"

#include <algorithm>
#include <cstdlib>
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

using Way = std::optional<std::string>;

// A capability's string as a way to move: none where the terminal lacks it.
Way way(std::string bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    return bytes;
}

// A single step taken `count` times; past a few steps a count always costs
// less than repeating.
Way repeated(const std::string& step, int count) {
    if (step.empty() || count > 8) {
        return std::nullopt;
    }
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += step;
    }
    return bytes;
}

void keepShortest(Way& best, Way candidate) {
    if (candidate && (!best || candidate->size() < best->size())) {
        best = std::move(candidate);
    }
}

Way joined(const Way& first, const Way& second) {
    if (!first || !second) {
        return std::nullopt;
    }
    return *first + *second;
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
    lines_ = std::max(lines, 0);
    columns_ = std::max(columns, 0);
    shown_.assign(static_cast<std::size_t>(lines_) * static_cast<std::size_t>(columns_),
                  TerminalCell{});
    const auto fill = [](std::vector<std::string>& filled, const std::string& capability,
                         int count) {
        filled.clear();
        for (int n = 0; n < count; ++n) {
            filled.push_back(terminfo::format(capability, n));
        }
    };
    fill(columnAddresses_, caps_.columnAddress, columns_);
    fill(forwardBy_, caps_.cursorForward, columns_);
    fill(backBy_, caps_.cursorBack, columns_);
    fill(rowAddresses_, caps_.rowAddress, lines_);
    fill(downBy_, caps_.cursorDown, lines_);
    fill(upBy_, caps_.cursorUp, lines_);
    forget();
}

void TerminalWriter::forget() {
    shownKnown_.assign(shown_.size(), false);
    cursorKnown_ = false;
    wrapPending_ = false;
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
    wrapPending_ = false;
    if (!caps_.clear.empty()) {
        TerminalCell blank;
        blank.bytes[0] = ' ';
        blank.length = 1;
        blank.style = pen_;
        std::fill(shown_.begin(), shown_.end(), blank);
        shownKnown_.assign(shown_.size(), true);
    } else {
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
        const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                        static_cast<std::size_t>(x);
        shown_[at] = cell;
        shown_[at].style = pen_;
        shownKnown_[at] = true;
        column_ = x + 1;
        // Past the last column the cursor waits to wrap, or has wrapped.
        cursorKnown_ = column_ < columns_;
        wrapPending_ = !cursorKnown_ && !corner && caps_.autoWrap && caps_.wrapDelayed;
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
    std::string move;
    if (!caps_.moveInAttributes && (pen_.bold || pen_.reverse || pen_.blink || inLineSet_)) {
        // Moving needs the attributes off, printing the cells again does not.
        Way again;
        if (cursorKnown_ && row == row_ && column > column_) {
            again = reprinted(row, column_, column);
        }
        const std::size_t offThenMove =
            caps_.attributesOff.size() + cheapestMove(row, column, false).size();
        if (again && again->size() <= offThenMove) {
            move = *again;
        } else {
            attributesOff();
            move = cheapestMove(row, column, false);
        }
    } else {
        move = cheapestMove(row, column, true);
    }
    out_ += move;
    row_ = row;
    column_ = column;
    cursorKnown_ = true;
    wrapPending_ = false;
}

// The fewest bytes from where the cursor stands to (row, column): the
// address, or a move along the row and one along the column in either
// order (printing cells again only works on the row it is done on).
std::string TerminalWriter::cheapestMove(int row, int column, bool reprint) const {
    Way best = way(terminfo::format(caps_.cursorAddress, row, column));
    const Way down = vertical(row_, row);
    if (cursorKnown_) {
        keepShortest(best, joined(down, horizontal(row, column_, column, reprint)));
        if (row != row_) {
            keepShortest(best, joined(horizontal(row_, column_, column, reprint), down));
        }
    } else if (wrapPending_) {
        // Only the moves that clear the pending wrap, and say where to.
        const Way back = way(caps_.carriageReturn);
        keepShortest(best, joined(joined(back, down), forward(row, 0, column, reprint)));
        keepShortest(best, joined(joined(back, forward(row_, 0, column, reprint)), down));
        keepShortest(best, joined(counted(columnAddresses_, column), down));
    }
    return best.value_or(std::string());
}

TerminalWriter::Way TerminalWriter::horizontal(int row, int from, int to, bool reprint) const {
    if (to == from) {
        return std::string();
    }
    Way best;
    if (to > from) {
        best = forward(row, from, to, reprint);
    } else {
        best = repeated(caps_.cursorLeft, from - to);
        keepShortest(best, counted(backBy_, from - to));
    }
    keepShortest(best, counted(columnAddresses_, to));
    keepShortest(best, joined(way(caps_.carriageReturn), forward(row, 0, to, reprint)));
    return best;
}

TerminalWriter::Way TerminalWriter::forward(int row, int from, int to, bool reprint) const {
    if (to == from) {
        return std::string();
    }
    if (to < from) {
        return std::nullopt;
    }
    Way best = repeated(caps_.cursorRight, to - from);
    keepShortest(best, counted(forwardBy_, to - from));
    if (reprint) {
        keepShortest(best, reprinted(row, from, to));
    }
    return best;
}

TerminalWriter::Way TerminalWriter::vertical(int from, int to) const {
    if (to == from) {
        return std::string();
    }
    // Output processing is off, so LF keeps the column.
    const std::string& step = to > from ? caps_.cursorDown1 : caps_.cursorUp1;
    const std::vector<std::string>& count = to > from ? downBy_ : upBy_;
    Way best = repeated(step, std::abs(to - from));
    keepShortest(best, counted(count, std::abs(to - from)));
    keepShortest(best, counted(rowAddresses_, to));
    return best;
}

TerminalWriter::Way TerminalWriter::counted(const std::vector<std::string>& filled, int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= filled.size()) {
        return std::nullopt;
    }
    return way(filled[static_cast<std::size_t>(n)]);
}

// The cells from `from` up to `to` as they are shown, where each is known
// and in the pen now in use.
TerminalWriter::Way TerminalWriter::reprinted(int row, int from, int to) const {
    if (!penKnown_ || !inkKnown_ || !backgroundKnown_ || to - from > 16) {
        return std::nullopt;
    }
    std::string bytes;
    for (int x = from; x < to; ++x) {
        const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                        static_cast<std::size_t>(x);
        const TerminalCell& cell = shown_[at];
        if (!shownKnown_[at] || cell.style != pen_ || cell.lineSet != inLineSet_) {
            return std::nullopt;
        }
        bytes.append(cell.bytes.data(), cell.length);
    }
    return bytes;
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
