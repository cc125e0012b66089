#pragma once

#include <string>
#include <vector>

// The game's options: --coach shows the best hold beside the table (--quiz
// after the draw, --drill dealing from the record), --no-history keeps no
// record, --progress [--json] prints it and leaves; --ascii
// draws with ASCII and the terminal's line set instead of Unicode (for
// terminals that show the box and suit glyphs two columns wide); -h/--help
// and -V/--version answer and leave, wherever on the line they stand.
struct CommandLine {
    enum class Action { play, help, version, progress, usageError };
    Action action = Action::play;
    bool coach = false;
    bool quiz = false;   // the coach as a test (coach/coached_hand.hpp)
    bool drill = false;  // the quiz, dealing from the record
    bool noHistory = false;
    bool progress = false;  // print the record and leave
    bool json = false;
    bool ascii = false;
    std::string text;  // what to print: to stdout, or stderr for a usage error
    int exitCode = 0;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
