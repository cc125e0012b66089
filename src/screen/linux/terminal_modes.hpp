#pragma once

#include <string>

// The terminal's modes while the game runs, and the way back to how it was.
// The way back also runs from signal handlers, so everything it needs is
// worked out beforehand and kept as it is from then on.
namespace terminal_modes {

// What the terminal is sent on the way in and out.
struct Sequences {
    std::string enter;     // alternate screen, keypad mode, cursor hidden
    std::string reassert;  // keypad mode and cursor again, screen kept
    std::string leave;     // all of it undone
};

// Notes the modes of the terminal as they are now (the way back) and the
// sequences. Call once, before entering.
void capture(int inputFd, int outputFd, const Sequences& sequences);

// Raw input without echo (the interrupt keys still signal), output passed
// through untouched, then the enter sequence. When the game holds the
// terminal already (continued after a stop it did not ask for, the modes
// perhaps reset by the shell) the modes and the reassert sequence only.
void enterTerminal();

// The leave string, then the modes as they were. Does nothing when the
// terminal is already handed back.
void leaveTerminal() noexcept;

// The same from a signal handler, async-signal-safe and never blocking: as
// much of the leave string as the terminal takes at once (none when it has
// stopped reading), then the modes. The handler holds off other signals.
void leaveTerminalAtOnce() noexcept;

bool inGame() noexcept;

// Writes all of `bytes` to the terminal, waiting for it as long as it
// takes, non-blocking or not; false on an error.
bool writeAll(int fd, const char* bytes, std::size_t length) noexcept;

}  // namespace terminal_modes
