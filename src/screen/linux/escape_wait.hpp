#pragma once

#include <termios.h>

#include <optional>
#include <string_view>

#include "screen/machine/device.hpp"

// How long a lone Esc waits for the rest of a key before it is the Esc key
// (KeyDecoder). A terminal sends a key's bytes at once, but a slow line
// brings them a byte-time apart, 33 ms at 300 baud: the wait is three
// byte-times at the terminal's input speed, and never less than
// KeyDecoder::escTimeout. DRAWPOKER_ESCDELAY sets it by hand, in
// milliseconds, as ncurses' ESCDELAY does.

// The wait for a line of `speed` (a termios B... value); a speed it does
// not know, or none (B0), is a fast line's.
Instant escapeWaitAtSpeed(speed_t speed);

inline constexpr int escapeDelayMostMs = 10'000;

// DRAWPOKER_ESCDELAY's value: a whole number of milliseconds from 0 to
// escapeDelayMostMs, digits only; nothing for anything else.
std::optional<Instant> escapeDelaySetting(std::string_view text);
