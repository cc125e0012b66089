#include "screen/linux/key_grammar.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "screen/linux/key_codes.hpp"
#include "screen/machine/cp437.hpp"
#include "screen/machine/keys.hpp"
#include "text/utf8.hpp"

namespace {

// Control sequences longer than this are garbage: the rest of one is passed
// over, not kept.
constexpr std::size_t sequenceCap = 64;

constexpr unsigned escByte = 0x1b;

using Read = KeyGrammar::Read;
using Swallow = KeyGrammar::Swallow;
using Extent = KeyGrammar::Extent;

using key_codes::ignored;
// Bytes no key made (replies, reports): they give no key at all.
const std::string dropped;

Read unfinished() {
    return {true, 0, {}};
}
Read done(std::size_t length, std::string key, Swallow then = Swallow::nothing) {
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

// Esc and one byte alone: Alt and the key of that byte, or one ignored key
// when it is none (the start of a character cut short).
Read altPair(std::string_view s) {
    return done(2, key_codes::alt(byteAt(s, 1)).value_or(ignored));
}

// A sequence cut off by a byte outside its grammar at `at`. Esc with only its
// introducer was most likely Alt and a key; anything longer is a mangled
// report.
Read broken(std::string_view s, std::size_t at) {
    return at <= 2 ? altPair(s) : done(at, ignored);
}

bool opensString(unsigned b) {
    return b == ']' || b == 'P' || b == '_' || b == '^' || b == 'X';
}

// Unfinished bytes that no key goes on with, only a report: a CSI with a
// private marker, an X10 mouse report awaiting its three bytes, a paste
// marker.
bool onlyReport(std::string_view bytes) {
    if (bytes.size() < 3 || byteAt(bytes, 0) != escByte || bytes[1] != '[') {
        return false;
    }
    const unsigned third = byteAt(bytes, 2);
    const std::string_view params = bytes.substr(2);
    return third == 'M' || (third >= '<' && third <= '?') || params == "200" || params == "201";
}

// Unfinished bytes that only a report or a control string can go on with.
bool noKeyAhead(std::string_view bytes) {
    return onlyReport(bytes) ||
           (bytes.size() >= 2 && byteAt(bytes, 0) == escByte && opensString(byteAt(bytes, 1)));
}

// Bytes that stay unfinished for good: Esc alone was typed, Esc and one key
// was Alt and that key. A control string that a pause cut short was typed
// too, as the game asks the terminal nothing: Alt and its introducer, and
// the bytes after them are keys of their own. A report cut short is
// dropped, anything else (a sequence, a character) is one ignored key.
Read cutShort(std::string_view s) {
    if (byteAt(s, 0) == escByte && s.size() >= 2) {
        if (s.size() == 2 || opensString(byteAt(s, 1))) {
            return altPair(s);
        }
    }
    if (byteAt(s, 0) == escByte && s.size() == 1) {
        return done(1, keys::esc);
    }
    return done(s.size(), onlyReport(s) ? dropped : ignored);
}

// Where the bytes from `from` on stop being ones `belongs` takes, within the
// cap.
template <class Belongs>
std::size_t runEnd(std::string_view s, std::size_t from, Belongs belongs) {
    const std::size_t end = std::min(s.size(), sequenceCap);
    while (from < end && belongs(byteAt(s, from))) {
        ++from;
    }
    return from;
}

// What a sequence is when its parameter and intermediate bytes end at `at`
// and no final byte is there: over the cap, unfinished, or broken.
std::optional<Read> withoutFinal(std::string_view s, std::size_t at) {
    if (at >= sequenceCap) {
        return done(sequenceCap, ignored, Swallow::sequence);
    }
    if (at == s.size()) {
        return unfinished();
    }
    if (!isFinal(byteAt(s, at))) {
        return broken(s, at);
    }
    return std::nullopt;
}

// An X10 mouse report: button, column and row, a byte each, or in xterm's
// UTF-8 mouse mode a two-byte character each from 96 on. A byte that would
// start such a character and is followed by one that goes on with it is
// taken as one: in the byte form both would stand past column 160.
Read parseMouse(std::string_view s) {
    std::size_t at = 3;
    for (int field = 0; field < 3; ++field) {
        if (at >= s.size()) {
            return unfinished();
        }
        const unsigned b = byteAt(s, at++);
        if (b >= 0xC2 && b <= 0xDF) {
            if (at >= s.size()) {
                return unfinished();
            }
            if ((byteAt(s, at) & 0xC0) == 0x80) {
                ++at;
            }
        }
    }
    return done(at, dropped);
}

Read parseCsi(std::string_view s) {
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
    if (third == 'M') {
        return parseMouse(s);
    }
    std::size_t i = runEnd(s, 2, isParameter);
    const std::size_t paramsEnd = i;
    const std::string_view params = s.substr(2, paramsEnd - 2);
    // rxvt ends its Shift forms with "$", which the grammar would take as an
    // intermediate.
    const bool digits = !params.empty() && std::all_of(params.begin(), params.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
    if (i < std::min(s.size(), sequenceCap) && s[i] == '$' && digits) {
        return done(i + 1, key_codes::csi(params, {}, '$'));
    }
    // Parameter bytes after intermediates break the grammar, but taking them
    // keeps a garbled sequence in one piece.
    i = runEnd(s, i, [](unsigned b) { return isIntermediate(b) || isParameter(b); });
    if (auto read = withoutFinal(s, i)) {
        return std::move(*read);
    }
    const auto final = static_cast<char>(byteAt(s, i));
    return done(i + 1, key_codes::csi(params, s.substr(paramsEnd, i - paramsEnd), final));
}

Read parseSs3(std::string_view s) {
    if (s.size() > 2 && s[2] == ' ') {  // keypad space
        return done(3, " ");
    }
    const std::size_t i = runEnd(s, 2, isParameter);
    if (auto read = withoutFinal(s, i)) {
        return std::move(*read);
    }
    return done(i + 1, key_codes::ss3(s.substr(2, i - 2), static_cast<char>(byteAt(s, i))));
}

Read parseUtf8(std::string_view s) {
    const Utf8Reading c = readUtf8(s);
    if (c.kind == Utf8Reading::Kind::unfinished) {
        return unfinished();
    }
    if (c.kind == Utf8Reading::Kind::broken) {
        return done(c.length, ignored);
    }
    const auto cp = unicodeToCp437(c.code);
    return done(c.length, cp ? std::string(1, static_cast<char>(*cp)) : ignored);
}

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

// OSC, DCS, APC, PM and SOS are replies, never keys: dropped whole when they
// come whole. Until the cap the bytes are held, since a pause before the end
// makes them Alt and the keys typed after it (see cutShort); past the cap
// only the end is looked for, however long they run, and what comes before
// it is passed over, not kept.
Read parseString(std::string_view s) {
    if (s.size() < 3) {
        return unfinished();  // Esc and the introducer alone may be Alt and a key
    }
    const Extent end = findStringEnd(s.substr(2));
    if (end.over && end.length == 0) {
        return altPair(s);  // a new sequence at once: that was Alt and a key
    }
    if (end.over) {
        return done(2 + end.length, dropped);
    }
    if (s.size() < sequenceCap) {
        return unfinished();
    }
    if (end.length == 0) {
        return unfinished();  // only an Esc so far: ST may be coming
    }
    return done(2 + end.length, dropped, Swallow::string);
}

Read parseEscape(std::string_view s) {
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
    if (second == '?') {  // the keypad in VT52 application mode
        if (s.size() < 3) {
            return unfinished();
        }
        auto key = key_codes::keypad(static_cast<char>(byteAt(s, 2)));
        return key ? done(3, std::move(*key)) : altPair(s);
    }
    if (auto key = key_codes::alt(second)) {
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

Read parseBuiltIn(std::string_view s) {
    const unsigned b = byteAt(s, 0);
    if (b == escByte) {
        return parseEscape(s);
    }
    if (b >= 0x80) {
        return parseUtf8(s);
    }
    return done(1, key_codes::ascii(b));
}

}  // namespace

KeyGrammar::Read KeyGrammar::read(std::string_view bytes, bool nothingMore) const {
    // The longest added sequence here, and whether a longer one may follow.
    const std::string* addedKey = nullptr;
    std::size_t addedLength = 0;
    bool addedMayFollow = false;
    for (const auto& [sequence, key] : added_) {
        if (bytes.starts_with(sequence)) {
            if (sequence.size() > addedLength) {
                addedLength = sequence.size();
                addedKey = &key;
            }
        } else if (sequence.size() > bytes.size() &&
                   std::string_view(sequence).starts_with(bytes)) {
            addedMayFollow = true;
        }
    }
    Read builtIn = parseBuiltIn(bytes);
    // The game turns on no mouse mode and asks for no reply: a key named
    // with the bytes that begin a report or a control string is that key at
    // once, and what follows is keys again.
    if (addedKey != nullptr && !addedMayFollow &&
        (builtIn.unfinished ? noKeyAhead(bytes) : builtIn.key.empty())) {
        return done(addedLength, *addedKey);
    }
    if (!nothingMore && (addedMayFollow || builtIn.unfinished)) {
        return unfinished();
    }
    // An added sequence wins over a built-in one of the same bytes; a
    // built-in one that reads further is the more specific match.
    if (addedKey != nullptr && (builtIn.unfinished || addedLength >= builtIn.length)) {
        return done(addedLength, *addedKey);
    }
    return builtIn.unfinished ? cutShort(bytes) : builtIn;
}

void KeyGrammar::addSequence(std::string sequence, std::string key) {
    // The keypad's application codes stay the keypad's: vt100's terminfo
    // names keypad 4..9 and the comma F5..F10, and a digit must stay a digit
    // whichever mode the keypad is in.
    const bool keypadCode = sequence.size() == 3 && byteAt(sequence, 0) == escByte &&
                            (sequence[1] == 'O' || sequence[1] == '?') &&
                            key_codes::keypad(sequence[2]);
    if (sequence.empty() || keypadCode) {
        return;
    }
    // Every sequence read gives a key; an empty one would read as no key.
    if (key.empty()) {
        key = ignored;
    }
    added_[std::move(sequence)] = std::move(key);
}

KeyGrammar::Extent KeyGrammar::swallowed(Swallow what, std::string_view bytes) {
    return what == Swallow::string ? findStringEnd(bytes) : findSequenceEnd(bytes);
}

KeyGrammar::Wait KeyGrammar::waitFor(std::string_view bytes) {
    if (onlyReport(bytes)) {
        return Wait::reply;
    }
    const bool sequence =
        bytes.size() >= 2 && byteAt(bytes, 0) == escByte && (bytes[1] == '[' || bytes[1] == 'O');
    return sequence ? Wait::sequence : Wait::key;
}
