#pragma once

#include <string>
#include <vector>

// The game's options: --coach shows the best hold beside the table, --ascii
// draws with ASCII and the terminal's line set instead of Unicode (for
// terminals that show the box and suit glyphs two columns wide); -h/--help
// and -V/--version answer and leave, wherever on the line they stand.
struct CommandLine {
    enum class Action { play, help, version, usageError };
    Action action = Action::play;
    bool coach = false;
    bool ascii = false;
    std::string text;  // what to print: to stdout, or stderr for a usage error
    int exitCode = 0;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
