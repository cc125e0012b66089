#pragma once

// The signals the game answers. Every signal whose default ends the program
// (interrupt, quit, hang-up, terminate, the user, timer, limit and real-time
// signals, the faults) hands the terminal back from its handler, without
// waiting on a terminal that does not read, and then takes its default
// course; a core file only where the core limit allows one. A resize, a
// suspend request and a continue only leave a note and wake the game's wait
// through a pipe; the game handles them at once, since it always waits in
// poll().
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
