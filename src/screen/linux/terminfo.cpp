/*
 * Looks up the terminal's capabilities through the curses library's terminfo calls and turns their
 * special return values into plain ones: empty text, -1 or false. The look-ups share one piece of
 * hidden state, the library's current entry, cur_term, so checkTerminal() or load() has to succeed
 * before they are called. From there capabilities() gathers a snapshot of strings without padding,
 * numbers and flags, which withoutColours() can reduce; format() later fills the numbers into a
 * string with parameters.
 */
#include "screen/linux/terminfo.hpp"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

#include "screen/linux/terminal_device.hpp"
#include "text/safe_word.hpp"

namespace terminfo {
namespace {

// An unset TERM and an empty one both come out as empty text, so checkTerminal() needs a single
// test for them.
std::string terminalName() {
    const char* name = std::getenv("TERM");
    return name != nullptr ? name : "";
}

// TERM as the messages show it: any length and any bytes may be in it.
std::string shownName() {
    return "'" + safeWord(terminalName()) + "'";
}

// Colours given as RGB values (xterm-direct and its kin): the RGB flag, or
// more colours than a palette holds.
bool directColour() {
    // RGB may be stored as a flag, a number or a string, and a look-up of the wrong type reports
    // failure, so all three are tried. tigetstr answers -1 for a name that is not a string
    // capability, which must not be read as a pointer.
    const char* rgbText = tigetstr("RGB");
    const bool rgbString =
        rgbText != nullptr &&
        rgbText != reinterpret_cast<const char*>(-1);  // NOLINT(performance-no-int-to-ptr)
    return tigetflag("RGB") > 0 || tigetnum("RGB") > 0 || rgbString || tigetnum("colors") > 256;
}

}  // namespace

void checkTerminal(int inputFd, int outputFd) {
    if (isatty(inputFd) == 0 || isatty(outputFd) == 0) {
        throw TerminalUnavailable("drawpoker: needs a terminal on standard input and output");
    }
    if (terminalName().empty()) {
        throw TerminalUnavailable(
            "drawpoker: TERM is not set; set it to the terminal's type, such as xterm-256color");
    }
    int status = 0;
    // The null name makes setupterm read TERM itself. Passing &status matters: without it the
    // library prints its own message and exits instead of returning an error.
    if (setupterm(nullptr, outputFd, &status) != OK) {
        if (status == -1) {
            throw TerminalUnavailable("drawpoker: no terminfo database to look up terminal " +
                                      shownName());
        }
        throw TerminalUnavailable("drawpoker: unknown or unusable terminal type " + shownName());
    }
    if (text("cup").empty()) {
        throw TerminalUnavailable("drawpoker: terminal type " + shownName() +
                                  " cannot place the cursor");
    }
}

bool load(const std::string& type) {
    // setupterm sets up a new entry and only hands the old one back: free
    // it, so that reading one terminal after another keeps nothing.
    TERMINAL* previous = cur_term;
    int status = 0;
    if (setupterm(type.c_str(), STDOUT_FILENO, &status) != OK) {
        return false;
    }
    // The pointer comparison keeps the entry now in use from being freed.
    if (previous != nullptr && previous != cur_term) {
        del_curterm(previous);
    }
    return true;
}

std::string text(const char* name) {
    const char* value = tigetstr(name);
    // terminfo marks a cancelled capability with the address -1.
    if (value == nullptr ||
        value == reinterpret_cast<const char*>(-1)) {  // NOLINT(performance-no-int-to-ptr)
        return {};
    }
    return value;
}

std::string output(const char* name) {
    return withoutPadding(text(name));
}

int number(const char* name) {
    // tigetnum has two negative answers, -1 for absent and -2 for not numeric; callers see only
    // -1.
    const int value = tigetnum(name);
    return value >= 0 ? value : -1;
}

bool flag(const char* name) {
    return tigetflag(name) > 0;
}

std::string format(const std::string& capability, int first, int second) {
    if (capability.empty()) {
        return {};
    }
    // The result lies in the library's own storage, so it is copied into a string before another
    // call can overwrite it.
    const char* filled = tiparm(capability.c_str(), first, second);
    return filled != nullptr ? filled : std::string();
}

std::string withoutPadding(const std::string& stored) {
    std::string plain;
    for (std::size_t at = 0; at < stored.size(); ++at) {
        if (stored.compare(at, 2, "$<") == 0) {
            const std::size_t end = stored.find('>', at);
            if (end != std::string::npos) {
                // Lands on the '>', which the loop's ++at then steps over: in "ab$<5>c" at goes
                // from 2 to 5, then 6, giving "abc". A "$<" with no '>' after it is kept as
                // ordinary text.
                at = end;
                continue;
            }
        }
        plain.push_back(stored[at]);
    }
    return plain;
}

Capabilities capabilities() {
    const auto plain = [](const char* name) { return withoutPadding(text(name)); };
    Capabilities c;
    c.cursorAddress = plain("cup");
    c.cursorForward = plain("cuf");
    c.cursorRight = plain("cuf1");
    c.columnAddress = plain("hpa");
    c.cursorBack = plain("cub");
    c.cursorLeft = plain("cub1");
    c.cursorDown = plain("cud");
    c.cursorDown1 = plain("cud1");
    c.cursorUp = plain("cuu");
    c.cursorUp1 = plain("cuu1");
    c.rowAddress = plain("vpa");
    c.carriageReturn = plain("cr");
    c.clear = plain("clear");
    c.attributesOff = plain("sgr0");
    c.bold = plain("bold");
    c.reverse = plain("rev");
    c.blink = plain("blink");
    c.coloursDefault = plain("op");
    c.ansiInk = plain("setaf");
    c.ansiBackground = plain("setab");
    c.ink = plain("setf");
    c.background = plain("setb");
    c.lineSetReady = plain("enacs");
    c.lineSetOn = plain("smacs");
    c.lineSetOff = plain("rmacs");
    // Stored as it is, since acsc is a list of character pairs and not a sequence to send.
    c.lineSetPairs = text("acsc");
    c.wrapOff = plain("rmam");
    c.wrapOn = plain("smam");
    c.colours = number("colors");
    c.directColour = directColour();
    c.autoWrap = flag("am");
    c.wrapDelayed = flag("xenl");
    c.moveInAttributes = flag("msgr");
    return c;
}

// Works on its own copy, so the caller's set keeps its colours. The -1 matches what number() gives
// for a terminal with no colour count.
Capabilities withoutColours(Capabilities capabilities) {
    capabilities.ansiInk.clear();
    capabilities.ansiBackground.clear();
    capabilities.ink.clear();
    capabilities.background.clear();
    capabilities.colours = -1;
    capabilities.directColour = false;
    return capabilities;
}

}  // namespace terminfo
