#pragma once

#include <memory>

// Makes the sound queue's tones heard. The queue's timing is the game's own
// and never waits on this: start() returns at once and the tone plays in the
// background for its duration; stop() silences at once.
class ToneOutput {
  public:
    virtual ~ToneOutput() = default;
    // Sound hz (0 = silence) from now on for `units` sound units
    // (65536 / 1193180 / 32 s each), replacing whatever sounds now.
    virtual void start(int hz, int units) = 0;
    virtual void stop() = 0;
};

// The best output this machine has: ALSA's "default" device, else the Linux
// console's speaker when the game runs on a virtual console, else silence.
// `terminalFd` is the game's terminal (for the console speaker). Never
// writes to the terminal; returns at once and opens in the background.
// Where no thread can be started for sound, the output is silence.
std::unique_ptr<ToneOutput> openToneOutput(int terminalFd);

// An output that plays nothing: the queue keeps its timing, nothing is heard.
std::unique_ptr<ToneOutput> silentOutput();
