#pragma once

#include <cstddef>
#include <deque>
#include <functional>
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
// - Unfinished bytes are held until no byte has come for escTimeout: then
//   a lone Esc is taken as typed, Esc and one byte as Alt and a key, a
//   control string as Alt, its introducer and the keys typed after it.
// - Once "ESC [" or "ESC O" has come, the rest of the sequence is waited
//   for sequenceWait after each byte, and then a sequence cut off becomes
//   one ignored key.
// - Bytes that only a reply can go on with are held longer, so that a pause
//   inside one does not turn its tail into keys: a CSI with a private
//   marker, an X10 mouse report awaiting its bytes, a paste marker, the rest
//   of an over-long sequence or string. They are held until reportWait after
//   they began, or escTimeout after their last byte if that is later, and
//   then dropped. An Esc at the end of a string is held only escTimeout: it
//   may start ST, but it may as well be the player's Esc.
// - At most typeAhead keys wait to be taken: a key past them pushes the
//   oldest out, unheard and unseen.
class KeyDecoder {
  public:
    // A lone Esc is given out this long after it arrived when no byte of a
    // longer sequence follows; a slow line waits longer (escape_wait.hpp).
    static constexpr Instant escTimeout = 25'000'000;  // ns
    // A terminal writes a key's bytes at once, but a link may cut them apart
    // (Linux resends a lost packet after 200 ms at the soonest). Waiting
    // this long once "ESC [" or "ESC O" has come keeps a function key whole,
    // where the Esc wait would turn its tail into Alt+[ and digits that
    // toggle cards. It costs little: it holds only Alt+[ and Alt+Shift+O,
    // keys the game gives no meaning, and a key typed right after them.
    static constexpr Instant sequenceWait = 250'000'000;  // ns
    // How long a reply may keep the keyboard. A second outlasts a packet
    // resent on a poor link, and is about the longest a player who typed
    // Alt+] by itself, or a string that never ends, should wait for the
    // keyboard to answer again.
    static constexpr Instant reportWait = 1'000'000'000;  // ns
    // Keys typed ahead of the game, as many as the PC's keyboard buffer
    // held. A paste of any length so leaves at most this many keys, each
    // buzzing 55 ms when it is wrong: the game answers the next key within
    // a second, and memory stays as it is.
    static constexpr std::size_t typeAhead = 15;

    // `escWait` takes escTimeout's place in all of the above.
    explicit KeyDecoder(Instant escWait = escTimeout) : escWait_(escWait) {}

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
    // Terminfo's kf1..kf10 as F1..F10; `capability` gives each by its name,
    // or the empty text.
    void addFunctionKeys(const std::function<std::string(const std::string&)>& capability);

  private:
    using Swallow = KeyGrammar::Swallow;

    void decode(bool timedOut);
    bool timedOut(Instant now) const;
    // When what is held is over if no byte comes before.
    Instant releaseAt() const;

    Instant escWait_;
    KeyGrammar grammar_;
    std::string pending_;  // bytes of an unfinished key
    Swallow swallow_ = Swallow::nothing;
    Instant lastByteAt_ = 0;
    Instant heldSince_ = 0;  // when what is held began to arrive
    std::deque<std::string> ready_;
};
