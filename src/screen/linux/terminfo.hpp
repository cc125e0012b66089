#pragma once

#include <string>

// Terminfo look-ups, kept apart: term.h defines macros such as `lines` and
// `columns` that would clash with ordinary names elsewhere.
namespace terminfo {

// Checks that standard input and output are terminals whose type terminfo
// knows and that can place the cursor; throws TerminalUnavailable. Writes
// nothing.
void checkTerminal(int inputFd, int outputFd);

// A string capability of the current terminal as stored (for the keys),
// or the empty text.
std::string text(const char* name);
// A string capability ready to send: its padding markers worked out.
std::string output(const char* name);
// A numeric capability, or -1.
int number(const char* name);

}  // namespace terminfo
