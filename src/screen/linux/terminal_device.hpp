#pragma once

#include <memory>
#include <stdexcept>

#include "screen/machine/device.hpp"

// The game cannot start here: no terminal on standard input and output, a
// terminal type that cannot place the cursor, or a setting of the
// environment it cannot use. Nothing has been written to the terminal;
// what() is one line for standard error.
class TerminalUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The terminal went away during play (end of its input, or an I/O error).
// It has been handed back as far as it still can be.
class TerminalLost : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether the character set of the locale (which main sets from the
// environment) is UTF-8.
bool utf8Locale();

// Opens the terminal for the game; hands it back when restored or destroyed.
// `ascii`: no Unicode glyphs even where the locale is UTF-8. Throws
// TerminalUnavailable.
std::unique_ptr<Device> openTerminalDevice(bool ascii = false);
