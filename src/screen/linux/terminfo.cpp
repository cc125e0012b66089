#include "screen/linux/terminfo.hpp"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

#include "screen/linux/terminal_device.hpp"

namespace terminfo {
namespace {

std::string* collecting = nullptr;

int collect(int byte) {
    collecting->push_back(static_cast<char>(byte));
    return byte;
}

std::string terminalName() {
    const char* name = std::getenv("TERM");
    return name != nullptr && *name != '\0' ? name : "unknown";
}

}  // namespace

void checkTerminal(int inputFd, int outputFd) {
    if (isatty(inputFd) == 0 || isatty(outputFd) == 0) {
        throw TerminalUnavailable("drawpoker: needs a terminal on standard input and output");
    }
    int status = 0;
    if (setupterm(nullptr, outputFd, &status) != OK) {
        if (status == -1) {
            throw TerminalUnavailable("drawpoker: no terminfo database to look up terminal '" +
                                      terminalName() + "'");
        }
        throw TerminalUnavailable("drawpoker: unknown or unusable terminal type '" +
                                  terminalName() + "'");
    }
    const bool addressable = !text("cup").empty();
    del_curterm(cur_term);
    if (!addressable) {
        throw TerminalUnavailable("drawpoker: terminal type '" + terminalName() +
                                  "' cannot place the cursor");
    }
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
    const std::string stored = text(name);
    if (stored.empty()) {
        return {};
    }
    std::string ready;
    collecting = &ready;
    tputs(stored.c_str(), 1, collect);
    collecting = nullptr;
    return ready;
}

int number(const char* name) {
    const int value = tigetnum(name);
    return value >= 0 ? value : -1;
}

}  // namespace terminfo
