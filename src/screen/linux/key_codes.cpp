#include "screen/linux/key_codes.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "screen/machine/cp437.hpp"

namespace {

// Numbers in a sequence stop growing here, so no digit run can overflow.
constexpr long numberCap = 10'000'000;

constexpr int scanShiftTab = 15;
// F11 and F12 as the PC enhanced keyboard reports them.
constexpr int scanF11 = 133;

using key_codes::ignored;
// Bytes no key made (replies, reports): they give no key at all.
const std::string dropped;

std::string character(long code) {
    return std::string(1, static_cast<char>(code));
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
    if (n > 10) {
        static constexpr int offsets[] = {0, 2, 4, 6};  // none, shift, ctrl, alt
        return keys::extended(scanF11 + (n - 11) + offsets[static_cast<int>(modifier)]);
    }
    if (modifier == Modifier::none) {
        return keys::function(n);
    }
    static constexpr int firsts[] = {0, keys::scanShiftF1, keys::scanCtrlF1, keys::scanAltF1};
    return keys::extended(firsts[static_cast<int>(modifier)] + n - 1);
}

// The cursor keys CSI and SS3 share: the arrows, Home and End.
std::optional<std::string> cursorKey(char final) {
    static constexpr std::string_view finals = "ABCDHF";
    static constexpr int scans[] = {keys::scanUp,   keys::scanDown, keys::scanRight,
                                    keys::scanLeft, keys::scanHome, keys::scanEnd};
    const auto at = finals.find(final);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return keys::extended(scans[at]);
}

// rxvt's Shift (after CSI) and Ctrl (after SS3) arrows: the arrow's final
// in lower case.
std::optional<std::string> rxvtArrow(char final) {
    if (final < 'a' || final > 'd') {
        return std::nullopt;
    }
    return cursorKey(static_cast<char>(final - 'a' + 'A'));
}

// The VT220 "ESC [ n ~" keys. Cursor and editing keys ignore modifiers.
std::string tildeKey(long n, Modifier modifier) {
    if (n >= 1 && n <= 8) {
        static constexpr int scans[] = {keys::scanHome, keys::scanInsert, keys::scanDelete,
                                        keys::scanEnd,  keys::scanPageUp, keys::scanPageDown,
                                        keys::scanHome, keys::scanEnd};
        return keys::extended(scans[n - 1]);
    }
    // Runs of numbers for runs of F-keys, with gaps between them. rxvt, the
    // Linux console and VT220 keyboards send F13..F20 for Shift+F3..F10.
    struct Run {
        long first;
        long last;
        int key;  // the F-key of the first number
        bool shifted;
    };
    static constexpr Run runs[] = {{11, 15, 1, false}, {17, 21, 6, false}, {23, 24, 11, false},
                                   {25, 26, 3, true},  {28, 29, 5, true},  {31, 34, 7, true}};
    for (const Run& run : runs) {
        if (n >= run.first && n <= run.last) {
            const bool shift = run.shifted && modifier == Modifier::none;
            return functionKey(run.key + static_cast<int>(n - run.first),
                               shift ? Modifier::shift : modifier);
        }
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
        if (auto key = key_codes::alt(code)) {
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
        default:
            break;
    }
    if (code >= 57417 && code <= 57426) {  // kitty's cursor and editing keys
        static constexpr int scans[] = {
            keys::scanLeft,     keys::scanRight, keys::scanUp,  keys::scanDown,   keys::scanPageUp,
            keys::scanPageDown, keys::scanHome,  keys::scanEnd, keys::scanInsert, keys::scanDelete};
        return keys::extended(scans[code - 57417]);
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
    if (intermediates == "$" && final == 'y') {
        return true;  // a mode's state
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
        case 'n':  // the terminal's status
        case 't':  // the window's state, place and size
        case 'x':  // the line's parameters
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<std::string> key_codes::alt(long code) {
    // The PC's Alt codes of the keys that are not letters, digits or signs:
    // Enter (CR or LF), Tab, Backspace (BS or DEL) and the space bar.
    struct Other {
        long code;
        int scan;
    };
    static constexpr Other others[] = {{'\r', 28}, {'\n', 28}, {'\t', 165},
                                       {0x08, 14}, {0x7F, 14}, {' ', 57}};
    for (const Other& other : others) {
        if (code == other.code) {
            return keys::extended(other.scan);
        }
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

std::string key_codes::csi(std::string_view params, std::string_view intermediates, char final) {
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
    if (auto key = cursorKey(final)) {
        return keyForm ? *key : ignored;
    }
    if (auto key = rxvtArrow(final)) {
        return bare ? *key : ignored;
    }
    switch (final) {
        case 'P':
        case 'Q':
        case 'S':
            return keyForm ? functionKey(final - 'P' + 1, modifier) : ignored;
        case 'R':  // xterm's modified F3; see isReport
            return first == 1 && p.fields.size() == 2 && p.at(1) >= 2 ? functionKey(3, modifier)
                                                                      : ignored;
        case 'Z':
            return bare ? keys::extended(scanShiftTab) : ignored;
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

std::string key_codes::ss3(std::string_view params, char final) {
    const Parameters p = parseParameters(params);
    if (!p.plain) {
        return ignored;
    }
    // Older xterms put the modifier straight after SS3 ("ESC O 5 P").
    const Modifier modifier = modifierOf(p.fields.size() > 1 ? p.at(1) : p.at(0));
    if (auto key = cursorKey(final)) {
        return std::move(*key);
    }
    if (auto key = rxvtArrow(final)) {
        return std::move(*key);
    }
    if (final >= 'P' && final <= 'S') {
        return functionKey(final - 'P' + 1, modifier);
    }
    return keypad(final).value_or(ignored);
}

std::optional<std::string> key_codes::keypad(char final) {
    switch (final) {
        case 'M':
            return keys::enter;
        case 'I':
            return "\t";
        case 'X':
            return "=";
        default:
            break;
    }
    if (final >= 'j' && final <= 'y') {
        static constexpr char signs[] = "*+,-./0123456789";
        return character(signs[final - 'j']);
    }
    return std::nullopt;
}

std::string key_codes::ascii(unsigned b) {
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
