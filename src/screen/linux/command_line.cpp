/*
 * Turns the program's arguments into a CommandLine that says what to do, what to print and with
 * which exit status. One pass looks for help and version, and a second reads the options strictly
 * and stops at the first mistake. Nothing is printed here.
 */
#include "screen/linux/command_line.hpp"

#include <algorithm>

#ifndef DRAWPOKER_VERSION
// Stands in when the build defines no version.
#define DRAWPOKER_VERSION "unknown"
#endif

namespace {

// The conventions drawpoker-odds keeps too: -h and -V anywhere before "--"
// win over everything else, the first of them deciding; an option is given
// once; a mistake is one line on standard error and exit status 2.
const char* const help =
    "usage: drawpoker [OPTION]...\n"
    "Video draw poker in the terminal: high poker or lowball, one to five coins.\n"
    "\n"
    "      --coach     show the best hold and its odds beside the table (80 columns)\n"
    "      --ascii     plain ASCII, where box and suit glyphs show two columns wide\n"
    "  -h, --help      print this help and exit\n"
    "  -V, --version   print the version and exit\n"
    "\n"
    "In the game, F10 shows the keys.\n"
    "The manual, drawpoker(6), has the pay table, lowball's rules and more.\n";

// Starts from a fresh result, so options read before the mistake are dropped.
CommandLine usageError(const std::string& message) {
    CommandLine result;
    result.action = CommandLine::Action::usageError;
    result.text = "drawpoker: " + message + " (see --help)\n";
    result.exitCode = 2;
    return result;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    // Without "--" this is the end of the list, and the whole line is searched.
    const auto endOfOptions = std::find(arguments.begin(), arguments.end(), "--");
    for (auto word = arguments.begin(); word != endOfOptions; ++word) {
        if (*word == "-h" || *word == "--help") {
            result.action = CommandLine::Action::help;
            result.text = help;
            return result;
        }
        if (*word == "-V" || *word == "--version") {
            result.action = CommandLine::Action::version;
            result.text = std::string("drawpoker ") + DRAWPOKER_VERSION + "\n";
            return result;
        }
    }
    // Runs only once no help or version was found, so "--coach --coach --help" prints the help and
    // does not complain of the repeat.
    bool options = true;
    for (const std::string& word : arguments) {
        const std::string quoted = "'" + word + "'";
        bool* flag = nullptr;
        if (options && word == "--") {
            // From here on every word is an unexpected argument, even "--coach" or a second "--".
            options = false;
            continue;
        }
        if (options && word == "--coach") {
            flag = &result.coach;
        } else if (options && word == "--ascii") {
            flag = &result.ascii;
        } else if (options && word.size() > 1 && word[0] == '-') {
            // A lone "-" or an empty word is too short to be an option and is reported as an
            // argument instead.
            return usageError("unknown option " + quoted);
        } else {
            // The game takes options only: no file, no mode, no count.
            return usageError("unexpected argument " + quoted);
        }
        // The flag is set by now, since every other branch has returned or continued. It doubles
        // as the record that the option was already given.
        if (*flag) {
            return usageError(quoted + " is given twice");
        }
        *flag = true;
    }
    return result;
}
