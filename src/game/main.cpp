#include <clocale>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "coach/coach.hpp"
#include "game/main_cycle.hpp"
#include "input/prompts.hpp"
#include "screen/linux/command_line.hpp"
#include "screen/linux/terminal_device.hpp"
#include "screen/machine/text_screen.hpp"

int main(int argc, char** argv) {
    const CommandLine command = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (command.action != CommandLine::Action::play) {
        std::FILE* out = command.action == CommandLine::Action::usageError ? stderr : stdout;
        std::fputs(command.text.c_str(), out);
        // --help into a full disk or a closed pipe is a failure, not a success.
        if (std::fflush(out) != 0 && out == stdout) {
            std::perror("drawpoker: standard output");
            return 1;
        }
        return command.exitCode;
    }
    std::setlocale(LC_ALL, "");
    try {
        auto device = openTerminalDevice(command.ascii);
        TextScreen screen(*device);
        GameState game;
        std::optional<Coach> coach;
        if (command.coach) {
            coach.emplace(*device);
            screen.setBeforePresent([&] { coach->refresh(game); });
        }
        try {
            startGame(game, screen);
            runMainCycle(game, screen, coach ? &*coach : nullptr);
        } catch (const ProgramEnded&) {
            return 0;
        }
    } catch (const TerminalUnavailable& problem) {
        std::fprintf(stderr, "%s\n", problem.what());
        return 1;
    } catch (const TerminalLost& problem) {
        std::fprintf(stderr, "%s\n", problem.what());
        return 1;
    }
    return 0;
}
