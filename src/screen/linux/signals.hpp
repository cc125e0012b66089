#pragma once

// The signals the game answers. Ending signals (interrupt, quit, hang-up,
// terminate) and fatal ones hand the terminal back at once, from the
// handler, and then take their default course. A resize, a suspend request
// and a continue only leave a note and wake the game's wait through a pipe;
// the game handles them at once, since it always waits in poll().
namespace signals {

struct Pending {
    bool resized = false;
    bool suspend = false;
    bool resumed = false;
};

// Installs the handlers and the terminate handler for uncaught exceptions.
void install();

// The read end of the wake-up pipe, for poll().
int wakeFd();

// The notes left since the last call; empties the pipe.
Pending take();

// Stops the program as the suspend key would, after the terminal has been
// handed back; returns once it is continued.
void suspendNow();

}  // namespace signals
