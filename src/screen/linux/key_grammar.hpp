#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// What the bytes a terminal sends mean, one key at a time: the front of the
// bytes is a key (its key text, see screen/machine/keys.hpp), a sequence
// not yet complete, or a report or reply that gives no key. No clock:
// whether more bytes may still come is the caller's to say.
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
// - Esc and a key together are Alt and that key, as the PC's Alt code of the
//   key on a US keyboard (Alt+Y is code 0 and 21, Shift makes no
//   difference). That holds for the printable characters, Enter, Tab and
//   Backspace, and for Esc and one of "[", "O", "]", "P", "_", "^", "X", "?"
//   that nothing follows. Alt and a character past ASCII is one ignored key.
//   Esc and another Esc, another control key or a stray byte is Esc and then
//   that key, so a quick Esc Esc still opens and answers the quit prompt.
// - Replies and reports no key makes give no key at all: OSC, DCS, APC, PM
//   and SOS strings that come whole up to BEL or ST however long, mouse
//   reports (X10 in bytes or UTF-8, SGR, urxvt), focus in and out, paste
//   markers (the pasted text is keys), cursor position, device attribute,
//   status, window and mode replies, key releases. A control string that
//   stays unfinished is Alt and its introducer, and the bytes after them
//   keys: the game asks the terminal nothing, so it was typed. 8-bit C1
//   controls are not read: the game never asks for them, and in UTF-8 their
//   bytes are stray continuation bytes.
// - The keypad's application codes (SS3, or "ESC ?" on a VT52) are the
//   keypad's digits, signs and Enter, even where terminfo names function
//   keys with them.
// - An added sequence (terminfo's F-keys) that begins what would be a
//   report or a control string is that key at once: cons25's and scoansi's
//   F1 is an X10 mouse report's start, vt52's a DCS introducer.
// - A complete sequence it does not know is one ignored key, code 0 and
//   scan code 0. So is a sequence broken by a byte outside its grammar, or
//   longer than the cap; reading resumes after it.
// - Bytes that stay unfinished for good: a lone Esc is Esc, Esc and one byte
//   Alt and a key; a string or report cut short is dropped, anything longer
//   is a cut-off sequence and one ignored key.
// - Invalid UTF-8: one ignored key for each stray byte, and one for the
//   valid start of a character that is cut short.
class KeyGrammar {
  public:
    // What the bytes after a read still belong to: a control string, or the
    // rest of an over-long sequence, passed over as it arrives.
    enum class Swallow { nothing, string, sequence };

    // One look at the front of the bytes.
    struct Read {
        bool unfinished = false;  // more bytes may make it a key
        std::size_t length = 0;   // bytes it took
        std::string key;          // empty: those bytes were no key
        Swallow then = Swallow::nothing;
    };

    // How much of the bytes still belongs to what is passed over, and
    // whether it ends there.
    struct Extent {
        std::size_t length;
        bool over;
    };

    // The front of `bytes`, which are not empty. With `nothingMore` no byte
    // is to come for it: the read is never unfinished then.
    Read read(std::string_view bytes, bool nothingMore) const;

    // A further sequence for a key, such as terminfo's kf1..kf10. It wins
    // over a built-in form of the same bytes, except over the keypad's
    // application codes.
    void addSequence(std::string sequence, std::string key);

    // The part of `bytes` that still belongs to a string or sequence being
    // passed over (`what` is not nothing).
    static Extent swallowed(Swallow what, std::string_view bytes);

    // What unfinished bytes may still become, for how long they are worth
    // waiting for: a key (a lone Esc, Esc and an introducer of a control
    // string, a string under way, a character), a CSI or SS3 sequence, or
    // only a reply (a CSI with a private marker, an X10 mouse report awaiting
    // its bytes, a paste marker).
    enum class Wait { key, sequence, reply };
    static Wait waitFor(std::string_view bytes);

  private:
    std::map<std::string, std::string> added_;
};
