#include "screen/web/site_icon.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// The ink of a glyph: the first and last dot across and down.
struct Ink {
    int left = 8, right = -1, top = glyphRows, bottom = -1;
};

Ink inkOf(const GlyphRows& rows) {
    Ink ink;
    for (int row = 0; row < glyphRows; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (rows[static_cast<std::size_t>(row)] & (0x80 >> column)) {
                ink.left = std::min(ink.left, column);
                ink.right = std::max(ink.right, column);
                ink.top = std::min(ink.top, row);
                ink.bottom = std::max(ink.bottom, row);
            }
        }
    }
    return ink;
}

// zlib's CRC-32 and Adler-32, which PNG and its zlib stream end with.
std::uint32_t crc32(const std::string& bytes, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFU;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFU;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void putBig32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>(value >> shift & 0xFF);
    }
}

// Deflate's bits go out from the lowest bit of each byte up.
class BitWriter {
  public:
    void bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            put((value >> i) & 1);
        }
    }
    // A Huffman code goes out from its top bit down.
    void code(std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            put((value >> i) & 1);
        }
    }
    std::string& finish() { return out_; }

  private:
    void put(std::uint32_t bit) {
        if (used_ == 0) {
            out_ += '\0';
        }
        out_.back() = static_cast<char>(static_cast<std::uint8_t>(out_.back()) | bit << used_);
        used_ = (used_ + 1) % 8;
    }
    std::string out_;
    int used_ = 0;
};

// The fixed Huffman code of a literal or length symbol.
void symbol(BitWriter& out, int value) {
    if (value < 144) {
        out.code(0x30 + static_cast<std::uint32_t>(value), 8);
    } else if (value < 256) {
        out.code(0x190 + static_cast<std::uint32_t>(value - 144), 9);
    } else if (value < 280) {
        out.code(static_cast<std::uint32_t>(value - 256), 7);
    } else {
        out.code(0xC0 + static_cast<std::uint32_t>(value - 280), 8);
    }
}

// A copy of the byte before, length 3..258, at distance 1.
void repeat(BitWriter& out, int length) {
    static constexpr std::array<int, 29> base = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                 15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<int, 29> extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::size_t index = base.size() - 1;
    while (base[index] > length) {
        --index;
    }
    symbol(out, 257 + static_cast<int>(index));
    out.bits(static_cast<std::uint32_t>(length - base[index]), extra[index]);
    out.code(0, 5);  // distance 1
}

// One fixed-Huffman block whose only copies are runs of a byte: the
// filtered rows of a flat-coloured picture are mostly runs of zeros.
std::string deflateRuns(const std::vector<std::uint8_t>& data) {
    BitWriter out;
    out.bits(1, 1);  // the last block
    out.bits(1, 2);  // fixed codes
    std::size_t i = 0;
    while (i < data.size()) {
        symbol(out, data[i]);
        std::size_t run = 0;
        while (i + 1 + run < data.size() && data[i + 1 + run] == data[i]) {
            ++run;
        }
        i += 1;
        while (run >= 3) {
            const std::size_t length = std::min<std::size_t>(run, 258);
            repeat(out, static_cast<int>(length));
            run -= length;
            i += length;
        }
        for (; run > 0; --run, ++i) {
            symbol(out, data[i]);
        }
    }
    symbol(out, 256);
    return out.finish();
}

void chunk(std::string& file, const char* type, const std::string& data) {
    putBig32(file, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = file.size();
    file += type;
    file += data;
    putBig32(file, crc32(file, start));
}

}  // namespace

IconImage drawIcon(const FontAtlas& font, int size) {
    const Rgb table = vgaPalette[1];
    const Rgb face = vgaPalette[7];
    const Rgb ink = vgaPalette[4];
    IconImage icon;
    icon.size = size;
    icon.pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), table);
    auto fill = [&](double left, double top, double width, double height, Rgb colour) {
        const int x0 = static_cast<int>(std::lround(left));
        const int y0 = static_cast<int>(std::lround(top));
        const int x1 = static_cast<int>(std::lround(left + width));
        const int y1 = static_cast<int>(std::lround(top + height));
        for (int y = std::max(y0, 0); y < std::min(y1, size); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, size); ++x) {
                icon.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                            static_cast<std::size_t>(x)] = colour;
            }
        }
    };
    // A card of the table is 5 cells by 7 rows, 45 by 112 dots: 0.6 as
    // wide as tall once each dot is 1.5 wide. Its corners stay inside the
    // mask's circle of 0.4 of the size.
    const double cardHeight = 0.68 * size;
    const double cardWidth = 0.6 * cardHeight;
    const double cardLeft = (size - cardWidth) / 2;
    const double cardTop = (size - cardHeight) / 2;
    fill(cardLeft, cardTop, cardWidth, cardHeight, face);

    // A glyph's ink in dots of the given width, from its top left.
    auto glyph = [&](std::uint8_t code, double left, double top, double dotWidth, Rgb colour) {
        const GlyphRows& rows = font[code];
        const Ink box = inkOf(rows);
        const double dotHeight = dotWidth / 1.5;
        for (int row = box.top; row <= box.bottom; ++row) {
            for (int column = box.left; column <= box.right; ++column) {
                if (rows[static_cast<std::size_t>(row)] & (0x80 >> column)) {
                    fill(left + (column - box.left) * dotWidth, top + (row - box.top) * dotHeight,
                         dotWidth, dotHeight, colour);
                }
            }
        }
    };
    auto across = [&](std::uint8_t code) {
        const Ink box = inkOf(font[code]);
        return std::max(box.right - box.left + 1, 1);
    };
    auto down = [&](std::uint8_t code) {
        const Ink box = inkOf(font[code]);
        return std::max(box.bottom - box.top + 1, 1);
    };
    // The heart in the middle of the card, the ace's A in its top corner.
    const double heartDot = 0.72 * cardWidth / across(heartCode);
    glyph(heartCode, (size - heartDot * across(heartCode)) / 2,
          (size - heartDot / 1.5 * down(heartCode)) / 2, heartDot, ink);
    const double letterDot = 0.2 * cardWidth / across('A');
    glyph('A', cardLeft + 0.09 * cardWidth, cardTop + 0.06 * cardWidth, letterDot, ink);
    return icon;
}

std::string iconPng(const IconImage& icon) {
    const auto size = static_cast<std::size_t>(icon.size);
    const std::size_t stride = size * 4;
    // Each row filtered as the row above when it is the same (all zeros),
    // else as the pixel before (zeros along each run of a colour).
    std::vector<std::uint8_t> rows;
    rows.reserve(size * (stride + 1));
    std::vector<std::uint8_t> previous(stride, 0);
    std::vector<std::uint8_t> row(stride);
    for (std::size_t y = 0; y < size; ++y) {
        for (std::size_t x = 0; x < size; ++x) {
            const Rgb& colour = icon.pixels[y * size + x];
            row[4 * x] = colour.red;
            row[4 * x + 1] = colour.green;
            row[4 * x + 2] = colour.blue;
            row[4 * x + 3] = 0xFF;
        }
        if (y > 0 && row == previous) {
            rows.push_back(2);
            rows.insert(rows.end(), stride, 0);
        } else {
            rows.push_back(1);
            for (std::size_t i = 0; i < stride; ++i) {
                rows.push_back(static_cast<std::uint8_t>(row[i] - (i >= 4 ? row[i - 4] : 0)));
            }
        }
        previous = row;
    }

    std::string stream = "\x78\x01";
    stream += deflateRuns(rows);
    putBig32(stream, adler32(rows));

    std::string header;
    putBig32(header, static_cast<std::uint32_t>(size));
    putBig32(header, static_cast<std::uint32_t>(size));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace

    std::string file = "\x89PNG\r\n\x1a\n";
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", stream);
    chunk(file, "IEND", "");
    return file;
}
