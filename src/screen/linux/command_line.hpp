#pragma once

#include <string>
#include <vector>

// The game's one option, --coach, shows the best hold beside the table;
// --help and --version answer and leave.
struct CommandLine {
    enum class Action { play, help, version, usageError };
    Action action = Action::play;
    bool coach = false;
    std::string text;  // what to print: to stdout, or stderr for a usage error
    int exitCode = 0;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
