/*
 * Reads a PSF console font, version 1 or 2, into glyph bitmaps and a map from Unicode character to
 * glyph number. parsePsf chooses the format by its magic bytes; the parser for it checks the
 * header, copies the bitmaps and then walks the Unicode table that follows them. The bitmaps must
 * be copied first, since their size tells where the table starts. Every read of the file goes
 * through Reader, so one that ends too early throws PsfError instead of giving a partly filled
 * font.
 */
#include "screen/web/psf_font.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "text/utf8.hpp"

namespace {

constexpr std::uint8_t psf1Magic0 = 0x36;
constexpr std::uint8_t psf1Magic1 = 0x04;
constexpr std::uint8_t psf1Has512 = 0x01;
constexpr std::uint8_t psf1HasTable = 0x02;
constexpr std::uint32_t psf2Magic = 0x864AB572;
constexpr std::uint32_t psf2HasTable = 0x01;
constexpr std::size_t psf2HeaderSize = 32;

// Bounds-checked, little-endian access to the file. It holds only a view, so the bytes must
// outlive it.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    std::uint8_t byte(std::size_t at) const {
        need(at, 1);
        return static_cast<std::uint8_t>(bytes_[at]);
    }
    std::uint16_t le16(std::size_t at) const {
        // The low byte comes first: 0x34 0x12 reads as 0x1234.
        return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
    }
    std::uint32_t le32(std::size_t at) const {
        // Both halves are widened to unsigned 32 bits before the shift, as a high half of 0x8000
        // or more would not fit a signed int once shifted.
        return static_cast<std::uint32_t>(le16(at)) | static_cast<std::uint32_t>(le16(at + 2))
                                                          << 16;
    }
    std::string_view slice(std::size_t at, std::size_t length) const {
        need(at, length);
        return bytes_.substr(at, length);
    }

  private:
    void need(std::size_t at, std::size_t length) const {
        // Compares with what is left instead of adding at and length, a sum that could wrap
        // around. With 10 bytes, at 8 and length 3, 3 > 2 throws. The first test keeps the
        // subtraction from going below zero.
        if (at > bytes_.size() || length > bytes_.size() - at) {
            throw PsfError("the font file is cut short");
        }
    }
    std::string_view bytes_;
};

void copyBitmaps(PsfFont& font, const Reader& in, std::size_t at, std::size_t glyphs) {
    const auto glyphBytes =
        static_cast<std::size_t>(font.bytesPerRow) * static_cast<std::size_t>(font.height);
    const std::string_view data = in.slice(at, glyphs * glyphBytes);
    font.bitmaps.assign(data.begin(), data.end());
}

// A glyph's first mapping wins, so a later duplicate cannot steal a
// character from the glyph the font meant for it.
void map(PsfFont& font, char32_t ch, int glyph) {
    font.glyphOf.emplace(ch, glyph);
}

// PSF1: a table of little-endian 16-bit characters, 0xFFFE before a
// sequence, 0xFFFF after each glyph's entries.
void readPsf1Table(PsfFont& font, const Reader& in, std::size_t at, int glyphs) {
    int glyph = 0;
    bool inSequence = false;
    // The glyph count ends the walk, not the end of the file: bytes after the last glyph's entries
    // are ignored, and a table with too few end marks runs into Reader's exception.
    while (glyph < glyphs) {
        const std::uint16_t value = in.le16(at);
        at += 2;
        if (value == 0xFFFF) {
            ++glyph;
            inSequence = false;
        } else if (value == 0xFFFE) {
            // A sequence is several characters that share one glyph, which a map keyed by single
            // characters cannot hold. Its members are skipped until the glyph ends: 0x0041 0xFFFE
            // 0x0065 0x0301 0xFFFF maps only 0x0041.
            inSequence = true;
        } else if (!inSequence) {
            map(font, value, glyph);
        }
    }
}

// One UTF-8 character at `at`; returns its length.
std::size_t decodeUtf8(const Reader& in, std::size_t at, char32_t& ch) {
    constexpr std::size_t longest = 4;
    // Asks for no more than the file still has, so a one-byte character near the end does not
    // count as cut short.
    const std::size_t left = in.size() > at ? in.size() - at : 0;
    const std::optional<Utf8Character> character =
        firstUtf8Character(in.slice(at, std::min(left, longest)));
    if (!character) {
        throw PsfError("the font's Unicode table is not UTF-8");
    }
    ch = character->code;
    return character->length;
}

// PSF2: UTF-8 characters, 0xFE before a sequence, 0xFF after each glyph.
void readPsf2Table(PsfFont& font, const Reader& in, std::size_t at, int glyphs) {
    int glyph = 0;
    bool inSequence = false;
    while (glyph < glyphs) {
        const std::uint8_t lead = in.byte(at);
        // 0xFF and 0xFE never occur in UTF-8, so the marks can be told from a character before
        // decoding.
        if (lead == 0xFF) {
            ++glyph;
            inSequence = false;
            ++at;
        } else if (lead == 0xFE) {
            inSequence = true;
            ++at;
        } else {
            char32_t ch = 0;
            at += decodeUtf8(in, at, ch);
            if (!inSequence) {
                map(font, ch, glyph);
            }
        }
    }
}

PsfFont parsePsf1(const Reader& in) {
    const std::uint8_t mode = in.byte(2);
    if ((mode & psf1HasTable) == 0) {
        throw PsfError("the font has no Unicode table");
    }
    PsfFont font;
    // PSF1 has no width field; its glyphs are 8 pixels wide, one byte a row.
    font.width = 8;
    font.bytesPerRow = 1;
    font.height = in.byte(3);
    const int glyphs = (mode & psf1Has512) != 0 ? 512 : 256;
    if (font.height == 0) {
        throw PsfError("the font's glyphs have no height");
    }
    copyBitmaps(font, in, 4, static_cast<std::size_t>(glyphs));
    // With 256 glyphs of 16 rows the bitmaps take 4096 bytes, so the table starts at 4100.
    readPsf1Table(font, in, 4 + font.bitmaps.size(), glyphs);
    return font;
}

PsfFont parsePsf2(const Reader& in) {
    // parsePsf has already made sure of 32 bytes, which covers these fields.
    const std::uint32_t headerSize = in.le32(8);
    const std::uint32_t flags = in.le32(12);
    const std::uint32_t glyphs = in.le32(16);
    const std::uint32_t glyphBytes = in.le32(20);
    const std::uint32_t height = in.le32(24);
    const std::uint32_t width = in.le32(28);
    if ((flags & psf2HasTable) == 0) {
        throw PsfError("the font has no Unicode table");
    }
    // These limits also keep the later arithmetic and the casts to int in range: at most 65536
    // glyphs of 64 rows of 8 bytes, or 33554432 bytes.
    if (width == 0 || width > 64 || height == 0 || height > 64 || glyphs == 0 || glyphs > 65536 ||
        headerSize < psf2HeaderSize) {
        throw PsfError("the font's header is not sensible");
    }
    PsfFont font;
    font.width = static_cast<int>(width);
    font.height = static_cast<int>(height);
    // Rows are padded to whole bytes: a width of 8 takes one byte, a width of 9 two.
    font.bytesPerRow = static_cast<int>((width + 7) / 8);
    // copyBitmaps works out the glyph size from the row bytes and height, so a different size in
    // the header would shift every glyph after the first.
    if (glyphBytes != static_cast<std::uint32_t>(font.bytesPerRow) * height) {
        throw PsfError("the font's glyph size does not match its width and height");
    }
    // Starts where the header says it ends, since it may be longer than the 32 bytes read here.
    copyBitmaps(font, in, headerSize, glyphs);
    readPsf2Table(font, in, headerSize + font.bitmaps.size(), static_cast<int>(glyphs));
    return font;
}

}  // namespace

PsfFont parsePsf(std::string_view bytes) {
    const Reader in(bytes);
    // The length is tested before the magic, so a tiny or empty input is reported as no PSF font
    // and not as one cut short.
    if (in.size() >= 4 && in.byte(0) == psf1Magic0 && in.byte(1) == psf1Magic1) {
        return parsePsf1(in);
    }
    if (in.size() >= psf2HeaderSize && in.le32(0) == psf2Magic) {
        return parsePsf2(in);
    }
    throw PsfError("not a PSF font");
}
