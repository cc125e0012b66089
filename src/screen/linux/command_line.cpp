#include "screen/linux/command_line.hpp"

#ifndef DRAWPOKER_VERSION
#define DRAWPOKER_VERSION "unknown"
#endif

namespace {

const char* const usage =
    "usage: drawpoker [--coach | --quiz] [--ascii]\n"
    "       drawpoker --help | --version\n";

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    // The options of play, each once, in any order.
    std::size_t fitting = 0;
    for (; fitting < arguments.size(); ++fitting) {
        const std::string& argument = arguments[fitting];
        if (argument == "--coach" && !result.coach) {
            result.coach = true;
        } else if (argument == "--quiz" && !result.quiz) {
            result.quiz = true;
        } else if (argument == "--drill" && !result.drill) {
            result.drill = true;
        } else if (argument == "--no-history" && !result.noHistory) {
            result.noHistory = true;
        } else if (argument == "--ascii" && !result.ascii) {
            result.ascii = true;
        } else {
            break;
        }
    }
    if (fitting == arguments.size()) {
        return result;
    }
    result = CommandLine{};
    if (arguments.size() == 1 && arguments[0] == "--help") {
        result.action = CommandLine::Action::help;
        result.text = std::string(usage) +
                      "Video draw poker in the terminal: bet one to five coins, draw once,\n"
                      "and the hand is paid from the table. Press F10 in the game for its\n"
                      "keys, or see drawpoker(6).\n"
                      "\n"
                      "  --coach    show the best hold of every hand and its odds beside\n"
                      "             the table (in a terminal of 80 columns or more)\n"
                      "  --quiz     the coach as a test: the best hold only after the draw,\n"
                      "             ? for a hint while marking\n"
                      "  --ascii    draw the cards and frames in plain ASCII (+ - |), for\n"
                      "             terminals that show box and suit characters two\n"
                      "             columns wide (xterm -cjk_width, many CJK set-ups)\n";
        return result;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        result.action = CommandLine::Action::version;
        result.text = std::string("drawpoker ") + DRAWPOKER_VERSION + "\n";
        return result;
    }
    // Name the first argument the game does not know; when each is known on
    // its own, the first that cannot go with those before it.
    std::string unexpected =
        fitting == 0 && arguments.size() > 1 ? arguments[1] : arguments[fitting];
    for (const std::string& argument : arguments) {
        if (argument != "--coach" && argument != "--quiz" && argument != "--drill" &&
            argument != "--no-history" && argument != "--ascii" && argument != "--help" &&
            argument != "--version") {
            unexpected = argument;
            break;
        }
    }
    result.action = CommandLine::Action::usageError;
    result.text = "drawpoker: unexpected argument '" + unexpected + "'\n" + usage;
    result.exitCode = 2;
    return result;
}
