#include "screen/linux/command_line.hpp"

#ifndef DRAWPOKER_VERSION
#define DRAWPOKER_VERSION "unknown"
#endif

namespace {

const char* const usage = "usage: drawpoker [--help | --version]\n";

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    if (arguments.empty()) {
        return result;
    }
    if (arguments.size() == 1 && arguments[0] == "--help") {
        result.action = CommandLine::Action::help;
        result.text = std::string(usage) +
                      "Video draw poker in the terminal: bet one to five coins, draw once,\n"
                      "and the hand is paid from the table. The game takes no options;\n"
                      "press F10 in the game for its keys, or see drawpoker(6).\n";
        return result;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        result.action = CommandLine::Action::version;
        result.text = std::string("drawpoker ") + DRAWPOKER_VERSION + "\n";
        return result;
    }
    result.action = CommandLine::Action::usageError;
    result.text = "drawpoker: unexpected argument '" + arguments[0] + "'\n" + usage;
    result.exitCode = 2;
    return result;
}
