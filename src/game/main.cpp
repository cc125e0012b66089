#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "coach/coach.hpp"
#include "coach/review.hpp"
#include "game/main_cycle.hpp"
#include "input/prompts.hpp"
#include "screen/linux/coach_panel_layout.hpp"
#include "screen/linux/command_line.hpp"
#include "screen/linux/quiet_thread.hpp"
#include "screen/linux/terminal_device.hpp"
#include "screen/linux/terminal_modes.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

// The game on the terminal; with a coach, its review once the game is over.
int play(const CommandLine& command, std::string& review) {
    const bool coached = command.coach;
    // The coach's tables are built beside the help screen, once its frame is
    // out: on a core the game shares, the first frame goes first.
    std::optional<std::jthread> preparing;
    bool prepareAsked = false;
    try {
        auto device = openTerminalDevice(command.ascii);
        TextScreen screen(*device);
        GameState game;
        std::optional<Coach> coach;
        if (coached) {
            coach.emplace(*device);
            screen.setBeforePresent([&] { coach->refresh(game); });
            screen.setAfterPresent([&] {
                if (prepareAsked) {
                    return;
                }
                prepareAsked = true;
                try {
                    preparing.emplace(startQuietThread<std::jthread>(Coach::prepare));
                } catch (const std::system_error&) {
                    // No thread to be had: the first hand builds them as it needs them.
                }
            });
        }
        try {
            startGame(game, screen);
            runMainCycle(game, screen, coach ? &*coach : nullptr);
        } catch (const ProgramEnded&) {
            // The end the player chose: the terminal goes back with the device.
        }
        if (coach) {
            review = sessionReview(coach->session());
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

}  // namespace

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
    std::string review;
    const int status = play(command, review);
    if (status != 0 || review.empty()) {
        return status;
    }
    // On the terminal as it was before the game, where it stays to be read;
    // waited for as the game's own output is, should the terminal have been
    // left non-blocking.
    const std::string text = coachTerminalText(review, utf8Locale() && !command.ascii);
    if (!terminal_modes::writeAll(STDOUT_FILENO, text.data(), text.size())) {
        std::perror("drawpoker: standard output");
        return 1;
    }
    return 0;
}
