#pragma once

#include <string>
#include <vector>

// The game takes no options; only --help and --version answer and leave.
struct CommandLine {
    enum class Action { play, help, version, usageError };
    Action action = Action::play;
    std::string text;  // what to print: to stdout, or stderr for a usage error
    int exitCode = 0;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
