#pragma once

#include <string>

// Terminfo look-ups, kept apart: term.h defines macros such as `lines` and
// `columns` that would clash with ordinary names elsewhere.
namespace terminfo {

// Checks that standard input and output are terminals, that TERM names
// their type, that terminfo knows it and that it can place the cursor;
// throws TerminalUnavailable. Writes
// nothing. The terminal's entry stays loaded for the look-ups below.
void checkTerminal(int inputFd, int outputFd);

// Loads the entry of a terminal type by name, for measurements and tests;
// false when terminfo does not know it.
bool load(const std::string& type);

// A string capability of the current terminal as stored (for the keys),
// or the empty text.
std::string text(const char* name);
// A string capability ready to send, without its padding: no terminal the
// game runs on needs the delays, and padded they can run to many kilobytes.
std::string output(const char* name);
// A numeric capability, or -1.
int number(const char* name);
// A boolean capability.
bool flag(const char* name);

// A parameterised capability with its parameters filled in.
std::string format(const std::string& capability, int first, int second = 0);

// What the presenter needs to know about the terminal, padding left out:
// a terminal emulator needs none, and the output is timed by the game.
struct Capabilities {
    std::string cursorAddress;   // cup
    std::string cursorForward;   // cuf
    std::string cursorRight;     // cuf1
    std::string columnAddress;   // hpa
    std::string cursorBack;      // cub
    std::string cursorLeft;      // cub1
    std::string cursorDown;      // cud
    std::string cursorDown1;     // cud1
    std::string cursorUp;        // cuu
    std::string cursorUp1;       // cuu1
    std::string rowAddress;      // vpa
    std::string carriageReturn;  // cr
    std::string clear;           // clear
    std::string attributesOff;   // sgr0
    std::string bold;            // bold
    std::string reverse;         // rev
    std::string blink;           // blink
    std::string coloursDefault;  // op
    std::string ansiInk;         // setaf
    std::string ansiBackground;  // setab
    std::string ink;             // setf: blue is 1, red 4
    std::string background;      // setb
    std::string lineSetReady;    // enacs
    std::string lineSetOn;       // smacs
    std::string lineSetOff;      // rmacs
    std::string lineSetPairs;    // acsc
    std::string wrapOff;         // rmam
    std::string wrapOn;          // smam
    int colours = -1;
    bool directColour = false;      // setaf/setab take RGB values (RGB, colors > 256)
    bool autoWrap = false;          // am
    bool wrapDelayed = false;       // xenl
    bool moveInAttributes = false;  // msgr
};
Capabilities capabilities();

// The same terminal as one without colours, for NO_COLOR: the game then
// draws as it does on a vt100, in bold and reverse video.
Capabilities withoutColours(Capabilities capabilities);

// `stored` without its padding markers ($<5>, $<2*/>).
std::string withoutPadding(const std::string& stored);

}  // namespace terminfo
