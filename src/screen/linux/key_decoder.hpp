#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "screen/linux/key_grammar.hpp"
#include "screen/machine/device.hpp"

// Turns the bytes a terminal sends into the game's key texts (see
// screen/machine/keys.hpp) by the key grammar (key_grammar.hpp), and
// decides how long unfinished bytes wait for the rest. Pure: bytes and the
// time they arrived go in, keys come out; it never touches a file
// descriptor.
//
// - Esc and a key are Alt and that key only when they arrive together,
//   within the lone-Esc wait.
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

  private:
    using Swallow = KeyGrammar::Swallow;

    void decode(bool timedOut);
    bool timedOut(Instant now) const;
    // When what is held is over if no byte comes before.
    Instant releaseAt() const;

    KeyGrammar grammar_;
    std::string pending_;  // bytes of an unfinished key
    Swallow swallow_ = Swallow::nothing;
    Instant lastByteAt_ = 0;
    Instant heldSince_ = 0;  // when what is held began to arrive
    std::deque<std::string> ready_;
};
