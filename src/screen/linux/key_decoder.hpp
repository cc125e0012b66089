#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/device.hpp"

// Turns the bytes a terminal sends into the game's key texts (see
// screen/keys.hpp): one character for a key with a character code, code 0
// and a PC scan code for the others. Pure: bytes and the time they arrived
// go in, keys come out; it never touches a file descriptor.
//
// What it understands: the xterm, VTE, kitty, tmux and screen forms (CSI and
// SS3 cursor and function keys, with xterm modifiers), the VT220 "ESC [ n ~"
// keys, rxvt's "$" (Shift), "^" (Ctrl) and "@" (Ctrl+Shift) suffixes and
// shifted arrows, the Linux console's "ESC [ [ A".."E", kitty's "CSI u" keys
// and xterm's "CSI 27 ; m ; code ~". UTF-8 characters come out as their code
// page 437 code.
//
// Choices where terminals disagree or a byte stream is ambiguous:
// - Modifiers on F-keys: Ctrl wins over Alt, Alt (or Meta) over Shift, so
//   xterm's 2 is Shift, 3 and 4 Alt, 5..8 Ctrl. Cursor and editing keys keep
//   their scan code whatever the modifiers. Key-release reports are ignored.
// - "ESC [ 23 ~" and "24 ~" are F11 and F12 (PC codes 133, 134; shifted 135,
//   136, Ctrl 137, 138, Alt 139, 140); "25 ~".."34 ~" are what Shift+F3..F10
//   send on rxvt, the Linux console and VT220 keyboards.
// - "ESC [ 1 ; m R" with m of 2 or more is a modified F3; any other "R"
//   report is a cursor position reply and ignored.
// - Esc followed by a byte that starts no sequence (a letter, a control
//   character, another Esc, a UTF-8 character) is Esc and then that key.
// - A complete sequence the decoder does not know (mouse, paste markers,
//   focus, query replies, OSC/DCS/APC strings) is one ignored key, code 0
//   and scan code 0. A sequence broken by a byte outside its grammar, or
//   longer than the cap, is one ignored key too; decoding resumes after it.
// - An unfinished sequence is held until no byte has come for escTimeout.
//   Then a lone Esc, or Esc and a single introducer ("[", "O", ...), is taken
//   as typed; anything longer is a cut-off report and becomes one ignored key.
// - Invalid UTF-8: one ignored key for each stray byte, and one for the
//   valid start of a character that is cut short.
class KeyDecoder {
  public:
    // A lone Esc is given out this long after it arrived when no byte of a
    // longer sequence follows.
    static constexpr Instant escTimeout = 25'000'000;  // ns

    // Bytes read from the terminal at `now`.
    void feed(std::string_view bytes, Instant now);
    // The next complete key, if any. A pending Esc becomes a key once `now`
    // has reached its deadline.
    std::optional<std::string> next(Instant now);
    // When next() may give a key without further input (a pending Esc).
    std::optional<Instant> deadline() const;
    // A further sequence for a key, such as terminfo's kf1..kf10. It wins
    // over a built-in form of the same bytes.
    void addSequence(std::string sequence, std::string key);

  private:
    // What one look at the front of the pending bytes found.
    struct Step {
        bool wait = false;       // unfinished: more bytes may follow
        std::size_t length = 0;  // bytes the key took
        std::string key;
    };

    void decode(bool timedOut);
    Step step(std::string_view rest, bool timedOut) const;
    bool timedOut(Instant now) const;

    std::string pending_;  // bytes of an unfinished key
    Instant lastByteAt_ = 0;
    std::deque<std::string> ready_;
    std::map<std::string, std::string> added_;
};
