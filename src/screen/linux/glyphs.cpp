/*
 * Three lookups turn a PC character code into something a limited terminal can show, and one
 * helper asks iconv whether a character fits in a single byte of a given charset. A code goes
 * through lineGlyphOf, and its result through lineSetName to get the line-set letter; where that
 * gives none, asciiStandIn has a character for every code. The functions share only constant
 * tables, so they can be called in any order.
 */
#include "screen/linux/glyphs.hpp"

#include <iconv.h>

#include <array>
#include <string>

namespace {

// Index = code - 128; the upper half of the PC set in ASCII.
constexpr std::array<char, 128> upperHalf = {
    'C', 'u', 'e', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'i', 'i', 'i', 'A', 'A',  // 80
    'E', 'a', 'A', 'o', 'o', 'o', 'u', 'u', 'y', 'O', 'U', 'c', 'L', 'Y', 'P', 'f',  // 90
    'a', 'i', 'o', 'u', 'n', 'N', 'a', 'o', '?', '-', '-', 'h', 'q', '!', '<', '>',  // A0
    '#', '#', '#', '|', '+', '+', '+', '+', '+', '+', '|', '+', '+', '+', '+', '+',  // B0
    '+', '+', '+', '+', '-', '+', '+', '+', '+', '+', '+', '+', '+', '=', '+', '+',  // C0
    '+', '+', '+', '+', '+', '+', '+', '+', '+', '+', '+', '#', '#', '#', '#', '#',  // D0
    'a', 'B', 'G', 'p', 'S', 's', 'u', 't', 'F', 'O', 'O', 'd', '8', 'f', 'e', 'n',  // E0
    '=', '+', '>', '<', '|', '|', '/', '~', 'o', '.', '.', 'v', 'n', '2', '#', ' ',  // F0
};

// Index = code; the PC's pictures below 32, with the suits at 3..6.
constexpr std::array<char, 32> pictures = {
    ' ', 'o', 'O', 'h', 'd', 'c', 's', '*', '#', 'o', '#', 'm', 'f', '~', '~', '*',  // 00
    '>', '<', '|', '!', 'P', 'S', '_', '|', '^', 'v', '>', '<', 'L', '-', '^', 'v',  // 10
};

}  // namespace

// The cases cover 176 to 223 without a gap; codes outside that range give none. Different weights
// of one shape share a result: 179 (single) and 186 (double) both become vline.
LineGlyph lineGlyphOf(std::uint8_t code) {
    switch (code) {
        case 176:
            return LineGlyph::board;
        case 177:
        case 178:
            return LineGlyph::ckboard;
        case 179:
        case 186:
            return LineGlyph::vline;
        case 180:
        case 181:
        case 182:
        case 185:
            return LineGlyph::rtee;
        case 183:
        case 184:
        case 187:
        case 191:
            return LineGlyph::urcorner;
        case 188:
        case 189:
        case 190:
        case 217:
            return LineGlyph::lrcorner;
        case 192:
        case 200:
        case 211:
        case 212:
            return LineGlyph::llcorner;
        case 193:
        case 202:
        case 207:
        case 208:
            return LineGlyph::btee;
        case 194:
        case 203:
        case 209:
        case 210:
            return LineGlyph::ttee;
        case 195:
        case 198:
        case 199:
        case 204:
            return LineGlyph::ltee;
        case 196:
        case 205:
            return LineGlyph::hline;
        case 197:
        case 206:
        case 215:
        case 216:
            return LineGlyph::plus;
        case 201:
        case 213:
        case 214:
        case 218:
            return LineGlyph::ulcorner;
        case 219:
        case 220:
        case 221:
        case 222:
        case 223:
            return LineGlyph::block;
        default:
            return LineGlyph::none;
    }
}

char lineSetName(LineGlyph glyph) {
    switch (glyph) {
        case LineGlyph::vline:
            return 'x';
        case LineGlyph::hline:
            return 'q';
        case LineGlyph::ulcorner:
            return 'l';
        case LineGlyph::urcorner:
            return 'k';
        case LineGlyph::llcorner:
            return 'm';
        case LineGlyph::lrcorner:
            return 'j';
        case LineGlyph::ltee:
            return 't';
        case LineGlyph::rtee:
            return 'u';
        case LineGlyph::ttee:
            return 'w';
        case LineGlyph::btee:
            return 'v';
        case LineGlyph::plus:
            return 'n';
        case LineGlyph::board:
            return 'h';
        case LineGlyph::ckboard:
            return 'a';
        case LineGlyph::block:
            return '0';
        case LineGlyph::none:
            break;
    }
    // Reached only for none or a value outside the enum. The switch has no default, so a compiler
    // that checks enum switches can point out a glyph added without a letter.
    return 0;
}

char asciiStandIn(std::uint8_t code) {
    if (code < 32) {
        return pictures[code];
    }
    // Must come before the test below, which would return 127 as itself: the DEL control
    // character, not a printable one.
    if (code == 127) {
        return '^';  // the house
    }
    if (code < 128) {
        return static_cast<char>(code);
    }
    // Code 171 reads index 43, the twelfth entry of row A0, 'h'. The largest code, 255, reads
    // index 127, the last.
    return upperHalf[code - 128];
}

std::optional<char> charsetByte(const char* charset, std::string_view utf8) {
    // iconv_open takes the target set first, then the source.
    iconv_t convert = iconv_open(charset, "UTF-8");
    if (convert == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
        return std::nullopt;
    }
    // iconv wants a pointer to non-const text and moves it along as it reads, so it works on a
    // copy.
    std::string in(utf8);
    char* from = in.data();
    std::size_t fromLeft = in.size();
    std::array<char, 8> out{};
    char* to = out.data();
    std::size_t toLeft = out.size();
    // Then the shift back to the initial state, which a stateful set adds.
    const bool converted =
        iconv(convert, &from, &fromLeft, &to, &toLeft) != static_cast<std::size_t>(-1) &&
        iconv(convert, nullptr, nullptr, &to, &toLeft) != static_cast<std::size_t>(-1);
    // Closed before the result is judged, so both returns below leave no descriptor open.
    iconv_close(convert);
    // Seven of the eight bytes left means exactly one was written. Two bytes leave six, empty
    // input leaves eight, and a stateful set's shift bytes count too, so all of these give
    // nothing.
    if (!converted || fromLeft != 0 || toLeft != out.size() - 1) {
        return std::nullopt;
    }
    return out[0];
}
