#pragma once

#include <deque>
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
class KeyDecoder {
public:
    // A lone Esc is given out this long after it arrived when no byte of a
    // longer sequence follows.
    static constexpr Instant escTimeout = 25'000'000;  // ns

    // Bytes read from the terminal at `now`.
    void feed(std::string_view bytes, Instant now);
    // The next complete key, if any. A pending Esc becomes a key once `now`
    // has passed its deadline.
    std::optional<std::string> next(Instant now);
    // When next() may give a key without further input (a pending Esc).
    std::optional<Instant> deadline() const;
    // A further sequence for a key, such as terminfo's kf1..kf10.
    void addSequence(std::string sequence, std::string key);
};
