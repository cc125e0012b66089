// Kept apart: term.h defines macros (lines, columns) that clash with
// ordinary names.
#include <string>

#include <curses.h>
#include <term.h>
#include <unistd.h>

std::string terminfoString(const std::string& terminal, const char* capability);

std::string terminfoString(const std::string& terminal, const char* capability) {
    int status = 0;
    if (setupterm(terminal.c_str(), STDERR_FILENO, &status) != OK) {
        return {};
    }
    const char* value = tigetstr(capability);
    std::string text = value != nullptr && value != reinterpret_cast<const char*>(-1) ? value : "";
    del_curterm(cur_term);
    return text;
}
