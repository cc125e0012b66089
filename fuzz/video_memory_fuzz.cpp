// Random sequences of every video-memory operation, with arguments inside
// and far outside the ranges the game passes. Nothing may touch memory
// outside the pages, and the cursor must always stand inside the grid.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "screen/machine/video_memory.hpp"

namespace {

// Reads the fuzz bytes front to back as operation arguments. Past the end every byte reads as 0,
// so an operation cut short still gets all its arguments.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::int16_t int16() {
        // Low byte first, in two statements so that the reads have a fixed order: bytes 1 and 15
        // give 3841, bytes 255 and 255 give -1.
        auto lo = byte();
        auto hi = byte();
        return static_cast<std::int16_t>(lo | (hi << 8));
    }
    std::int64_t int64() {
        // High byte first, unlike int16. The shifts are unsigned, and only the final cast can make
        // the value negative.
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) {
            v = v << 8 | byte();
        }
        return static_cast<std::int64_t>(v);
    }
    std::string text() {
        std::string s;
        // The first byte sets the length, 0 to 89; the characters can be any byte value, control
        // codes included.
        for (int n = byte() % 90; n > 0; --n) {
            s += static_cast<char>(byte());
        }
        return s;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Cursor rows and columns count from 1, pages from 0.
void check(const VideoMemory& v) {
    if (v.cursorRow() < 1 || v.cursorRow() > VideoMemory::rows || v.cursorColumn() < 1 ||
        v.cursorColumn() > VideoMemory::columns || v.shownPage() < 0 ||
        v.shownPage() >= VideoMemory::pageCount) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VideoMemory v;
    Input in(data, size);
    while (!in.empty()) {
        // Each pass takes at least this selector byte, so the loop ends; remainder 11 goes to the
        // default case.
        switch (in.byte() % 12) {
            case 0:
                v.open();
                break;
            case 1:
                v.selectPage(in.int16());
                break;
            case 2: {
                // Read into a local first: C++ leaves the order of evaluating arguments open, and
                // one input must always give the same calls.
                int row = in.int16();
                v.placeCursor(row, in.int16());
                break;
            }
            case 3: {
                int ink = in.int16();
                v.setColours(ink, in.int16());
                break;
            }
            case 4:
                v.clearScreen();
                break;
            case 5:
                v.writeText(in.text());
                break;
            case 6:
                v.endLine();
                break;
            case 7:
                v.writeNumber(in.int64());
                break;
            case 8: {
                std::string pattern = (in.byte() & 1) ? "$$###.##" : "$$####.##";
                // One byte value in eight; an exhausted input also lands here, since it reads 0,
                // and gives an empty pattern.
                if (in.byte() % 8 == 0) {
                    pattern = in.text();  // patterns the game never passes
                }
                // Amounts up to about 10^16 dollars; beyond, the overflow form.
                v.writeMoney(pattern, Money::cents(in.int64() / 64));
                break;
            }
            case 9: {
                int offset = in.int16();
                v.setCellAttribute(offset, in.int16());
                break;
            }
            case 10: {
                auto count = in.int16();
                auto upperLeft = in.int16();
                v.scrollWindowUp(count, upperLeft, in.int16());
                break;
            }
            default:
                (void)v.page(v.shownPage());
                break;
        }
        check(v);
    }
    return 0;
}
