#include "screen/linux/key_decoder.hpp"

#include <algorithm>
#include <limits>

#include "screen/machine/cp437.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/utf8.hpp"

namespace {

// Control sequences longer than this are garbage: the rest of one is passed
// over, not kept.
constexpr std::size_t sequenceCap = 64;
// Numbers in a sequence stop growing here, so no digit run can overflow.
constexpr long numberCap = 10'000'000;

constexpr unsigned escByte = 0x1b;
constexpr int scanShiftTab = 15;
// F11 and F12 as the PC enhanced keyboard reports them.
constexpr int scanF11 = 133;
// The PC's Alt codes of the keys that are not letters, digits or signs.
constexpr int scanAltBackspace = 14;
constexpr int scanAltEnter = 28;
constexpr int scanAltSpace = 57;
constexpr int scanAltTab = 165;

using Swallow = KeyDecoder::Swallow;

const std::string ignored = keys::extended(0);
// Bytes no key made (replies, reports): they give no key at all.
const std::string dropped;

// The front of the bytes: a complete key (or none) and its length, or
// unfinished. `then` says what the bytes after it still belong to.
struct Parse {
    bool unfinished = false;
    std::size_t length = 0;
    std::string key;
    Swallow then = Swallow::nothing;
};

Parse unfinished() {
    return {true, 0, {}};
}
Parse done(std::size_t length, std::string key, Swallow then = Swallow::nothing) {
    return {false, length, std::move(key), then};
}

unsigned byteAt(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

bool isParameter(unsigned b) {
    return b >= 0x30 && b <= 0x3F;
}
bool isIntermediate(unsigned b) {
    return b >= 0x20 && b <= 0x2F;
}
bool isFinal(unsigned b) {
    return b >= 0x40 && b <= 0x7E;
}

std::string character(long code) {
    return std::string(1, static_cast<char>(code));
}

// Alt and the key that types `code`: the PC's Alt code of that key on a US
// keyboard, where Shift makes no difference. Nothing for a code that no key
// with an Alt code types (a control character, Esc, anything past ASCII).
std::optional<std::string> altKey(long code) {
    switch (code) {
        case '\r':
        case '\n':
            return keys::extended(scanAltEnter);
        case '\t':
            return keys::extended(scanAltTab);
        case 0x08:
        case 0x7F:
            return keys::extended(scanAltBackspace);
        case ' ':
            return keys::extended(scanAltSpace);
        default:
            break;
    }
    if (code <= ' ' || code >= 0x7F) {
        return std::nullopt;
    }
    char c = static_cast<char>(code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code);
    static constexpr std::string_view shifted = "~!@#$%^&*()_+{}|:\"<>?";
    static constexpr std::string_view unshifted = "`1234567890-=[]\\;',./";
    if (const auto at = shifted.find(c); at != std::string_view::npos) {
        c = unshifted[at];
    }
    // Each row of keys has consecutive codes from its first key on.
    struct Row {
        int first;
        std::string_view keys;
    };
    static constexpr Row rows[] = {
        {120, "1234567890-="}, {16, "qwertyuiop[]"}, {30, "asdfghjkl;'`"}, {43, "\\zxcvbnm,./"}};
    for (const Row& row : rows) {
        if (const auto at = row.keys.find(c); at != std::string_view::npos) {
            return keys::extended(row.first + static_cast<int>(at));
        }
    }
    return std::nullopt;
}

// Esc and one byte alone: Alt and the key of that byte, or one ignored key
// when it is none (the start of a character cut short).
Parse altPair(std::string_view s) {
    return done(2, altKey(byteAt(s, 1)).value_or(ignored));
}

// A sequence cut off by a byte outside its grammar at `at`. Esc with only its
// introducer was most likely Alt and a key; anything longer is a mangled
// report.
Parse broken(std::string_view s, std::size_t at) {
    return at <= 2 ? altPair(s) : done(at, ignored);
}

bool opensString(unsigned b) {
    return b == ']' || b == 'P' || b == '_' || b == '^' || b == 'X';
}

// Unfinished bytes that no key goes on with, only a reply: a control
// string, a CSI with a private marker, an X10 mouse report awaiting its three
// bytes, a paste marker. Esc and an introducer alone count too, though they
// may be Alt and a key: a reply cut right there would otherwise read as keys.
bool onlyReport(std::string_view s) {
    if (s.size() < 2 || byteAt(s, 0) != escByte) {
        return false;
    }
    if (opensString(byteAt(s, 1))) {
        return true;
    }
    if (s[1] != '[' || s.size() < 3) {
        return false;
    }
    const unsigned third = byteAt(s, 2);
    const std::string_view params = s.substr(2);
    return third == 'M' || (third >= '<' && third <= '?') || params == "200" || params == "201";
}

// Bytes that went unfinished until the timeout: Esc alone was typed, Esc
// and one key was Alt and that key; a string or report cut short is
// dropped, anything else (a sequence, a character) is one ignored key.
Parse cutShort(std::string_view s) {
    if (byteAt(s, 0) == escByte) {
        if (s.size() == 1) {
            return done(1, keys::esc);
        }
        if (s.size() == 2) {
            return altPair(s);
        }
    }
    return done(s.size(), onlyReport(s) ? dropped : ignored);
}

enum class Modifier { none, shift, ctrl, alt };

// xterm and kitty send 1 + a bit set: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta or
// Super, 16 Hyper, 32 Meta, 64 Caps Lock, 128 Num Lock. The PC knows one
// modifier a key: Ctrl wins, then Alt (Meta counts as Alt), then Shift.
long modifierBits(long value) {
    return value >= 2 ? value - 1 : 0;
}

Modifier modifierOf(long value) {
    const long bits = modifierBits(value);
    if ((bits & 4) != 0) {
        return Modifier::ctrl;
    }
    if ((bits & (2 | 8 | 16 | 32)) != 0) {
        return Modifier::alt;
    }
    if ((bits & 1) != 0) {
        return Modifier::shift;
    }
    return Modifier::none;
}

// F1..F12 with a modifier, as PC codes.
std::string functionKey(int n, Modifier modifier) {
    if (n <= 10) {
        switch (modifier) {
            case Modifier::none:
                return keys::function(n);
            case Modifier::shift:
                return keys::extended(keys::scanShiftF1 + n - 1);
            case Modifier::ctrl:
                return keys::extended(keys::scanCtrlF1 + n - 1);
            case Modifier::alt:
                return keys::extended(keys::scanAltF1 + n - 1);
        }
    }
    static constexpr int offsets[] = {0, 2, 4, 6};  // none, shift, ctrl, alt
    return keys::extended(scanF11 + (n - 11) + offsets[static_cast<int>(modifier)]);
}

// rxvt, the Linux console and VT220 keyboards send F13..F20 for Shift+F3..F10.
std::string shiftedFunctionKey(int n, Modifier modifier) {
    return functionKey(n, modifier == Modifier::none ? Modifier::shift : modifier);
}

// The VT220 "ESC [ n ~" keys. Cursor and editing keys ignore modifiers.
std::string tildeKey(long n, Modifier modifier) {
    switch (n) {
        case 1:
        case 7:
            return keys::extended(keys::scanHome);
        case 2:
            return keys::extended(keys::scanInsert);
        case 3:
            return keys::extended(keys::scanDelete);
        case 4:
        case 8:
            return keys::extended(keys::scanEnd);
        case 5:
            return keys::extended(keys::scanPageUp);
        case 6:
            return keys::extended(keys::scanPageDown);
        default:
            break;
    }
    const int k = static_cast<int>(n);
    if (n >= 11 && n <= 15) {
        return functionKey(k - 10, modifier);
    }
    if (n >= 17 && n <= 21) {
        return functionKey(k - 11, modifier);
    }
    if (n == 23 || n == 24) {
        return functionKey(k - 12, modifier);
    }
    if (n == 25 || n == 26) {
        return shiftedFunctionKey(k - 22, modifier);
    }
    if (n == 28 || n == 29) {
        return shiftedFunctionKey(k - 23, modifier);
    }
    if (n >= 31 && n <= 34) {
        return shiftedFunctionKey(k - 24, modifier);
    }
    return ignored;
}

// A key given by its Unicode code point: kitty's "CSI code u" and xterm's
// "CSI 27 ; m ; code ~". `shifted` is kitty's shifted form of the key.
std::string codePointKey(long code, long shifted, long modifier) {
    const long bits = modifierBits(modifier);
    const bool shift = (bits & 1) != 0;
    const bool ctrl = (bits & 4) != 0;
    const bool alt = modifierOf(modifier) == Modifier::alt;
    if (shift && shifted > 0) {
        code = shifted;
    }
    if (alt) {
        if (auto key = altKey(code)) {
            return *key;
        }
    }
    switch (code) {
        case 27:
            return keys::esc;
        case 13:
        case 57414:  // keypad Enter
            return keys::enter;
        case 9:
            return shift ? keys::extended(scanShiftTab) : "\t";
        case 8:
        case 127:
            return keys::backspace;
        case 57417:
            return keys::extended(keys::scanLeft);
        case 57418:
            return keys::extended(keys::scanRight);
        case 57419:
            return keys::extended(keys::scanUp);
        case 57420:
            return keys::extended(keys::scanDown);
        case 57421:
            return keys::extended(keys::scanPageUp);
        case 57422:
            return keys::extended(keys::scanPageDown);
        case 57423:
            return keys::extended(keys::scanHome);
        case 57424:
            return keys::extended(keys::scanEnd);
        case 57425:
            return keys::extended(keys::scanInsert);
        case 57426:
            return keys::extended(keys::scanDelete);
        default:
            break;
    }
    if (code >= 57399 && code <= 57416) {  // keypad digits and signs
        static constexpr char keypad[] = "0123456789./*-+\r=,";
        return character(keypad[code - 57399]);
    }
    const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
    if (letter && ctrl) {
        return character(code & 0x1F);
    }
    if (code >= 'a' && code <= 'z' && shift) {
        return character(code - 'a' + 'A');
    }
    if (code >= 0x20 && code < 0x7F) {
        return character(code);
    }
    const bool privateUse = code >= 0xE000 && code <= 0xF8FF;
    if (code >= 0xA0 && code <= 0x10FFFF && !privateUse && !alt) {
        if (const auto cp = unicodeToCp437(static_cast<char32_t>(code))) {
            return character(*cp);
        }
    }
    return ignored;
}

// Parameters of a sequence: fields split at ';', each with sub-fields split
// at ':'. A missing number reads as -1. Anything but digits and separators
// (the private markers "<", "=", ">", "?") marks a report, not a key.
struct Parameters {
    std::vector<std::vector<long>> fields{{-1}};
    bool plain = true;

    long at(std::size_t field, std::size_t sub = 0) const {
        if (field >= fields.size() || sub >= fields[field].size()) {
            return -1;
        }
        return fields[field][sub];
    }
};

Parameters parseParameters(std::string_view text) {
    Parameters p;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            long& n = p.fields.back().back();
            n = std::min(numberCap, std::max(n, 0L) * 10 + (c - '0'));
        } else if (c == ';') {
            p.fields.push_back({-1});
        } else if (c == ':') {
            p.fields.back().push_back(-1);
        } else {
            p.plain = false;
        }
    }
    return p;
}

// Replies and reports that no key makes.
bool isReport(std::string_view params, std::string_view intermediates, const Parameters& p,
              char final) {
    // A private marker first: device attributes ("?", ">", "="), mode and
    // status reports, SGR mouse ("<").
    if (!params.empty() && params[0] >= '<' && params[0] <= '?') {
        return true;
    }
    if (!intermediates.empty() || !p.plain) {
        return false;
    }
    if (p.at(1, 1) == 3) {
        return true;  // kitty's key release: the press was the key
    }
    const long first = p.at(0);
    const std::size_t fields = p.fields.size();
    switch (final) {
        case 'I':  // focus in and out
        case 'O':
            return first == -1 && fields == 1;
        case 'M':  // urxvt's mouse report: button, column, row
            return fields == 3;
        case 'R':
            // A cursor position reply, except that row 1 with a column of 2
            // or more is how xterm sends a modified F3. A reply in that spot
            // so reads as a modified F3, a key the game never acts on.
            return fields == 2 && !(first == 1 && p.at(1) >= 2);
        case '~':  // around pasted text, which itself is keys
            return fields == 1 && (first == 200 || first == 201);
        default:
            return false;
    }
}

std::string csiKey(std::string_view params, std::string_view intermediates, char final) {
    const Parameters p = parseParameters(params);
    if (isReport(params, intermediates, p, final)) {
        return dropped;
    }
    if (!intermediates.empty() || !p.plain) {
        return ignored;
    }
    const long first = p.at(0);
    const Modifier modifier = modifierOf(p.at(1));
    // xterm writes "1" before a modifier; anything else is no key.
    const bool keyForm = first == -1 || (first == 1 && p.fields.size() <= 2);
    const bool bare = first == -1 && p.fields.size() == 1;
    auto cursor = [&](int scan) { return keyForm ? keys::extended(scan) : ignored; };
    switch (final) {
        case 'A':
            return cursor(keys::scanUp);
        case 'B':
            return cursor(keys::scanDown);
        case 'C':
            return cursor(keys::scanRight);
        case 'D':
            return cursor(keys::scanLeft);
        case 'H':
            return cursor(keys::scanHome);
        case 'F':
            return cursor(keys::scanEnd);
        case 'P':
            return keyForm ? functionKey(1, modifier) : ignored;
        case 'Q':
            return keyForm ? functionKey(2, modifier) : ignored;
        case 'S':
            return keyForm ? functionKey(4, modifier) : ignored;
        case 'R':  // xterm's modified F3; see isReport
            return first == 1 && p.fields.size() == 2 && p.at(1) >= 2 ? functionKey(3, modifier)
                                                                      : ignored;
        case 'Z':
            return bare ? keys::extended(scanShiftTab) : ignored;
        case 'a':  // rxvt's Shift+arrows
            return bare ? keys::extended(keys::scanUp) : ignored;
        case 'b':
            return bare ? keys::extended(keys::scanDown) : ignored;
        case 'c':
            return bare ? keys::extended(keys::scanRight) : ignored;
        case 'd':
            return bare ? keys::extended(keys::scanLeft) : ignored;
        case '~':
            if (first == 27 && p.fields.size() >= 3) {
                return codePointKey(p.at(2), -1, p.at(1));
            }
            return tildeKey(first, modifier);
        case '$':  // rxvt: Shift, Ctrl and Ctrl+Shift
            return tildeKey(first, Modifier::shift);
        case '^':
        case '@':
            return tildeKey(first, Modifier::ctrl);
        case 'u':
            return codePointKey(first, p.at(0, 1), p.at(1));
        default:
            return ignored;
    }
}

Parse parseCsi(std::string_view s) {
    if (s.size() < 3) {
        return unfinished();
    }
    const unsigned third = byteAt(s, 2);
    if (third == '[') {  // the Linux console's F1..F5
        if (s.size() < 4) {
            return unfinished();
        }
        const unsigned b = byteAt(s, 3);
        if (b >= 'A' && b <= 'E') {
            return done(4, keys::function(static_cast<int>(b - 'A') + 1));
        }
        return isFinal(b) ? done(4, ignored) : broken(s, 3);
    }
    if (third == 'M') {  // an X10 mouse report: three raw bytes follow
        return s.size() < 6 ? unfinished() : done(6, dropped);
    }
    const std::size_t end = std::min(s.size(), sequenceCap);
    std::size_t i = 2;
    while (i < end && isParameter(byteAt(s, i))) {
        ++i;
    }
    const std::size_t paramsEnd = i;
    const std::string_view params = s.substr(2, paramsEnd - 2);
    // rxvt ends its Shift forms with "$", which the grammar would take as an
    // intermediate.
    const bool digits = !params.empty() && std::all_of(params.begin(), params.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
    if (i < end && s[i] == '$' && digits) {
        return done(i + 1, csiKey(params, {}, '$'));
    }
    // Parameter bytes after intermediates break the grammar, but taking them
    // keeps a garbled sequence in one piece.
    while (i < end && (isIntermediate(byteAt(s, i)) || isParameter(byteAt(s, i)))) {
        ++i;
    }
    if (i >= sequenceCap) {
        return done(sequenceCap, ignored, Swallow::sequence);
    }
    if (i == s.size()) {
        return unfinished();
    }
    const unsigned b = byteAt(s, i);
    if (!isFinal(b)) {
        return broken(s, i);
    }
    return done(i + 1, csiKey(params, s.substr(paramsEnd, i - paramsEnd), static_cast<char>(b)));
}

std::string ss3Key(char final, Modifier modifier) {
    switch (final) {
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            return functionKey(final - 'P' + 1, modifier);
        case 'A':
        case 'a':  // rxvt's Ctrl+arrows
            return keys::extended(keys::scanUp);
        case 'B':
        case 'b':
            return keys::extended(keys::scanDown);
        case 'C':
        case 'c':
            return keys::extended(keys::scanRight);
        case 'D':
        case 'd':
            return keys::extended(keys::scanLeft);
        case 'H':
            return keys::extended(keys::scanHome);
        case 'F':
            return keys::extended(keys::scanEnd);
        case 'M':
            return keys::enter;
        case 'I':
            return "\t";
        case 'X':
            return "=";
        default:
            break;
    }
    if (final >= 'j' && final <= 'y') {  // the keypad in application mode
        static constexpr char keypad[] = "*+,-./0123456789";
        return character(keypad[final - 'j']);
    }
    return ignored;
}

Parse parseSs3(std::string_view s) {
    const std::size_t end = std::min(s.size(), sequenceCap);
    std::size_t i = 2;
    while (i < end && isParameter(byteAt(s, i))) {
        ++i;
    }
    if (i >= sequenceCap) {
        return done(sequenceCap, ignored, Swallow::sequence);
    }
    if (i == s.size()) {
        return unfinished();
    }
    const unsigned b = byteAt(s, i);
    if (i == 2 && b == ' ') {  // keypad space
        return done(3, " ");
    }
    if (!isFinal(b)) {
        return broken(s, i);
    }
    const Parameters p = parseParameters(s.substr(2, i - 2));
    if (!p.plain) {
        return done(i + 1, ignored);
    }
    // Older xterms put the modifier straight after SS3 ("ESC O 5 P").
    const long modifier = p.fields.size() > 1 ? p.at(1) : p.at(0);
    return done(i + 1, ss3Key(static_cast<char>(b), modifierOf(modifier)));
}

Parse parseUtf8(std::string_view s) {
    const Utf8Reading c = readUtf8(s);
    if (c.kind == Utf8Reading::Kind::unfinished) {
        return unfinished();
    }
    if (c.kind == Utf8Reading::Kind::broken) {
        return done(c.length, ignored);
    }
    const auto cp = unicodeToCp437(c.code);
    return done(c.length, cp ? character(*cp) : ignored);
}

// How much of the bytes still belongs to a string or sequence that has
// begun, and whether it is over there.
struct Extent {
    std::size_t length;
    bool over;
};

// BEL or ST (Esc and a backslash) ends a control string, CAN and SUB cancel
// it, any other Esc starts a new sequence and so cuts it off. An Esc at the
// very end stays out: it may be the start of ST.
Extent findStringEnd(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned b = byteAt(s, i);
        if (b == 0x07 || b == 0x18 || b == 0x1a) {
            return {i + 1, true};
        }
        if (b == escByte) {
            if (i + 1 == s.size()) {
                return {i, false};
            }
            return s[i + 1] == '\\' ? Extent{i + 2, true} : Extent{i, true};
        }
    }
    return {s.size(), false};
}

// The rest of an over-long control sequence: its parameter and intermediate
// bytes and its final byte. Any other byte is no longer its.
Extent findSequenceEnd(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned b = byteAt(s, i);
        if (isFinal(b)) {
            return {i + 1, true};
        }
        if (!isParameter(b) && !isIntermediate(b)) {
            return {i, true};
        }
    }
    return {s.size(), false};
}

// OSC, DCS, APC, PM and SOS are replies, never keys: dropped whole. Only
// their end is looked for, however long they run; what comes before it is
// passed over, not kept.
Parse parseString(std::string_view s) {
    if (s.size() < 3) {
        return unfinished();  // Esc and the introducer alone may be Alt and a key
    }
    const Extent end = findStringEnd(s.substr(2));
    if (end.over && end.length == 0) {
        return altPair(s);  // a new sequence at once: that was Alt and a key
    }
    if (!end.over && end.length == 0) {
        return unfinished();  // only an Esc so far: ST may be coming
    }
    return done(2 + end.length, dropped, end.over ? Swallow::nothing : Swallow::string);
}

Parse parseEscape(std::string_view s) {
    if (s.size() < 2) {
        return unfinished();
    }
    const unsigned second = byteAt(s, 1);
    if (second == '[') {
        return parseCsi(s);
    }
    if (second == 'O') {
        return parseSs3(s);
    }
    if (opensString(second)) {
        return parseString(s);
    }
    if (auto key = altKey(second)) {
        return done(2, std::move(*key));
    }
    if (second >= 0x80) {
        // Alt and a character past ASCII: a key the PC has no code for. A
        // byte that starts no character is Esc and then that stray byte.
        const Utf8Reading c = readUtf8(s.substr(1));
        if (c.kind == Utf8Reading::Kind::unfinished) {
            return unfinished();
        }
        return c.kind == Utf8Reading::Kind::character ? done(1 + c.length, ignored)
                                                      : done(1, keys::esc);
    }
    // Esc Esc, Esc and a control key: Esc, then the next key on its own.
    return done(1, keys::esc);
}

std::string asciiKey(unsigned b) {
    switch (b) {
        case 0:
            return ignored;
        case '\n':  // some terminals send LF for Enter
        case '\r':
            return keys::enter;
        case 0x08:
        case 0x7F:
            return keys::backspace;
        default:
            return character(b);
    }
}

Parse parseBuiltIn(std::string_view s) {
    const unsigned b = byteAt(s, 0);
    if (b == escByte) {
        return parseEscape(s);
    }
    if (b >= 0x80) {
        return parseUtf8(s);
    }
    return done(1, asciiKey(b));
}

Instant after(Instant t, Instant wait) {
    constexpr Instant latest = std::numeric_limits<Instant>::max();
    return t > latest - wait ? latest : t + wait;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, Instant now) {
    // A sequence left unfinished for the whole timeout is over, whatever comes now.
    if (timedOut(now)) {
        decode(true);
    }
    if (bytes.empty()) {
        return;
    }
    const bool fresh = pending_.empty() && swallow_ == Swallow::nothing;
    pending_.append(bytes);
    lastByteAt_ = now;
    decode(false);
    if (fresh) {
        heldSince_ = now;
    }
}

std::optional<std::string> KeyDecoder::next(Instant now) {
    if (timedOut(now)) {
        decode(true);
    }
    if (ready_.empty()) {
        return std::nullopt;
    }
    std::string key = std::move(ready_.front());
    ready_.pop_front();
    return key;
}

std::optional<Instant> KeyDecoder::deadline() const {
    // A string or sequence being passed over gives no key when it times out.
    if (pending_.empty() || swallow_ != Swallow::nothing) {
        return std::nullopt;
    }
    return releaseAt();
}

void KeyDecoder::addSequence(std::string sequence, std::string key) {
    if (sequence.empty()) {
        return;
    }
    // Every sequence read gives a key; an empty one would read as no key.
    if (key.empty()) {
        key = ignored;
    }
    added_[std::move(sequence)] = std::move(key);
}

bool KeyDecoder::timedOut(Instant now) const {
    return (!pending_.empty() || swallow_ != Swallow::nothing) && now >= releaseAt();
}

Instant KeyDecoder::releaseAt() const {
    const Instant quick = after(lastByteAt_, escTimeout);
    // An Esc at the end may be ST's or a key's: only the quick wait.
    const bool reply = (swallow_ != Swallow::nothing || onlyReport(pending_)) &&
                       !(!pending_.empty() && byteAt(pending_, pending_.size() - 1) == escByte);
    return reply ? std::max(quick, after(heldSince_, reportWait)) : quick;
}

void KeyDecoder::decode(bool timedOut) {
    std::size_t pos = 0;
    bool ended = false;  // something held is over: what follows is newer
    while (pos < pending_.size()) {
        const std::string_view rest = std::string_view(pending_).substr(pos);
        if (swallow_ != Swallow::nothing) {
            const Extent end =
                swallow_ == Swallow::string ? findStringEnd(rest) : findSequenceEnd(rest);
            pos += end.length;
            if (!end.over) {
                break;
            }
            swallow_ = Swallow::nothing;
            ended = true;
            continue;
        }
        Step s = step(rest, timedOut);
        if (s.wait) {
            break;
        }
        pos += s.length;
        if (!s.key.empty()) {
            ready_.push_back(std::move(s.key));
        }
        swallow_ = s.then;
        // A string or sequence swallowed from here on began with this step.
        if (s.then == Swallow::nothing) {
            ended = true;
        }
    }
    pending_.erase(0, pos);
    if (ended) {
        heldSince_ = lastByteAt_;
    }
    // Cut short: what is left of the string (an Esc that might have begun
    // its end) goes with it.
    if (timedOut && swallow_ != Swallow::nothing) {
        pending_.clear();
        swallow_ = Swallow::nothing;
    }
}

KeyDecoder::Step KeyDecoder::step(std::string_view rest, bool timedOut) const {
    // The longest added sequence here, and whether a longer one may follow.
    const std::string* addedKey = nullptr;
    std::size_t addedLength = 0;
    bool addedMayFollow = false;
    for (const auto& [sequence, key] : added_) {
        if (rest.starts_with(sequence)) {
            if (sequence.size() > addedLength) {
                addedLength = sequence.size();
                addedKey = &key;
            }
        } else if (sequence.size() > rest.size() && std::string_view(sequence).starts_with(rest)) {
            addedMayFollow = true;
        }
    }
    Parse builtIn = parseBuiltIn(rest);
    if (!timedOut && (addedMayFollow || builtIn.unfinished)) {
        return {true, 0, {}};
    }
    // An added sequence wins over a built-in one of the same bytes; a
    // built-in one that reads further is the more specific match.
    if (addedKey != nullptr && (builtIn.unfinished || addedLength >= builtIn.length)) {
        return {false, addedLength, *addedKey};
    }
    if (builtIn.unfinished) {
        builtIn = cutShort(rest);  // nothing more came
    }
    return {false, builtIn.length, std::move(builtIn.key), builtIn.then};
}
