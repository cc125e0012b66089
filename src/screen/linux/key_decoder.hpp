#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/machine/device.hpp"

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
//   their scan code whatever the modifiers. xterm's and kitty's forms of
//   Alt and a character are the same Alt codes as Esc and that character.
// - "ESC [ 23 ~" and "24 ~" are F11 and F12 (PC codes 133, 134; shifted 135,
//   136, Ctrl 137, 138, Alt 139, 140); "25 ~".."34 ~" are what Shift+F3..F10
//   send on rxvt, the Linux console and VT220 keyboards.
// - "ESC [ 1 ; m R" with m of 2 or more is a modified F3 (so a cursor
//   position reply for row 1 reads as one, a key the game never acts on);
//   any other row and column "R" is a cursor position reply.
// - Esc and a key that arrive together, within the lone-Esc wait, are Alt
//   and that key, as the PC's Alt code of the key on a US keyboard (Alt+Y is
//   code 0 and 21, Shift makes no difference). That holds for the printable
//   characters, Enter, Tab and Backspace, and for Esc and one of "[", "O",
//   "]", "P", "_", "^", "X" that nothing follows. Alt and a character past
//   ASCII is one ignored key. Esc and another Esc, another control key or a
//   stray byte is Esc and then that key, so a quick Esc Esc still opens and
//   answers the quit prompt.
// - Replies and reports no key makes give no key at all: OSC, DCS, APC, PM
//   and SOS strings up to BEL or ST however long, mouse reports (X10, SGR,
//   urxvt), focus in and out, paste markers (the pasted text is keys),
//   cursor position, device attribute and mode replies, key releases.
//   8-bit C1 controls are not read: the game never asks for them, and in
//   UTF-8 their bytes are stray continuation bytes.
// - A complete sequence the decoder does not know is one ignored key, code
//   0 and scan code 0. So is a sequence broken by a byte outside its
//   grammar, or longer than the cap; decoding resumes after it.
// - An unfinished sequence is held until no byte has come for escTimeout.
//   Then a lone Esc is taken as typed, Esc and one byte as Alt and a key;
//   anything longer is a cut-off sequence and becomes one ignored key.
// - Bytes that only a reply can go on with are held longer, so that a pause
//   inside one (easily 25 ms over SSH) does not turn its tail into keys: a
//   control string from its introducer on, a CSI with a private marker, an
//   X10 mouse report awaiting its bytes, a paste marker, the rest of an
//   over-long sequence. They are held until reportWait after they began, or
//   escTimeout after their last byte if that is later. Then a string or
//   report is dropped, and Esc and an introducer alone is Alt and that key.
//   An Esc at the end of a string is held only escTimeout: it may start ST,
//   but it may as well be the player's Esc.
// - Invalid UTF-8: one ignored key for each stray byte, and one for the
//   valid start of a character that is cut short.
class KeyDecoder {
  public:
    // A lone Esc is given out this long after it arrived when no byte of a
    // longer sequence follows.
    static constexpr Instant escTimeout = 25'000'000;  // ns
    // How long a reply may keep the keyboard. A second outlasts a packet
    // resent on a poor link, and is about the longest a player who typed
    // Alt+] by itself, or a string that never ends, should wait for the
    // keyboard to answer again.
    static constexpr Instant reportWait = 1'000'000'000;  // ns

    // Bytes read from the terminal at `now`.
    void feed(std::string_view bytes, Instant now);
    // The next complete key, if any. A pending Esc becomes a key once `now`
    // has reached its deadline.
    std::optional<std::string> next(Instant now);
    // When next() may give a key without further input (a pending Esc, or
    // Esc and an introducer).
    std::optional<Instant> deadline() const;
    // A further sequence for a key, such as terminfo's kf1..kf10. It wins
    // over a built-in form of the same bytes.
    void addSequence(std::string sequence, std::string key);

    // What the bytes still to come belong to: a control string, or the
    // rest of an over-long sequence, is passed over as it arrives.
    enum class Swallow { nothing, string, sequence };

  private:
    // What one look at the front of the pending bytes found.
    struct Step {
        bool wait = false;       // unfinished: more bytes may follow
        std::size_t length = 0;  // bytes the key took
        std::string key;         // empty: those bytes were no key
        Swallow then = Swallow::nothing;
    };

    void decode(bool timedOut);
    Step step(std::string_view rest, bool timedOut) const;
    bool timedOut(Instant now) const;
    // When what is held is over if no byte comes before.
    Instant releaseAt() const;

    std::string pending_;  // bytes of an unfinished key
    Swallow swallow_ = Swallow::nothing;
    Instant lastByteAt_ = 0;
    Instant heldSince_ = 0;  // when what is held began to arrive
    std::deque<std::string> ready_;
    std::map<std::string, std::string> added_;
};
