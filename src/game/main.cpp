#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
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
#include "screen/linux/progress_file.hpp"
#include "screen/linux/quiet_thread.hpp"
#include "screen/linux/terminal_device.hpp"
#include "screen/linux/terminal_modes.hpp"
#include "screen/machine/text_screen.hpp"
#include "trainer/progress.hpp"
#include "trainer/trainer.hpp"

namespace {

// Now, as the progress file stamps a hand.
Stamp localStamp() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(local.tm_gmtoff / 60)};
}

TrainerMode trainerMode(const CommandLine& command) {
    if (command.drill) {
        return TrainerMode::drill;
    }
    return command.quiz ? TrainerMode::quiz : TrainerMode::coach;
}

// What the game says on the normal screen once it is over.
struct Afterwords {
    std::string review;    // the coach's, on standard output
    std::string problems;  // the progress file's, on standard error
};

// The game on the terminal; with a coach, its review once the game is over.
int play(const CommandLine& command, Afterwords& after) {
    const bool coached = command.coach || command.quiz || command.drill;
    // The coach's tables are built beside the help screen, once its frame is
    // out: on a core the game shares, the first frame goes first.
    std::optional<std::jthread> preparing;
    bool prepareAsked = false;
    try {
        auto device = openTerminalDevice(command.ascii);
        TextScreen screen(*device);
        GameState game;
        std::optional<Coach> coach;
        std::optional<ProgressFile> file;
        std::optional<Trainer> trainer;
        std::string unplaced;
        if (coached) {
            coach.emplace(*device,
                          command.quiz || command.drill ? CoachMode::quiz : CoachMode::coach);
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
            const std::optional<std::string> path =
                progressFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
            if (path) {
                file.emplace(*path);
            } else if (!command.noHistory) {
                unplaced =
                    "drawpoker: no progress was kept: neither XDG_STATE_HOME nor HOME "
                    "names a folder for it.\n";
            }
            trainer.emplace(*coach, trainerMode(command),
                            TrainerSetup{file ? &*file : nullptr, !command.noHistory, localStamp,
                                         std::random_device{}()});
        }
        try {
            startGame(game, screen);
            runMainCycle(game, screen, trainer ? &*trainer : nullptr);
        } catch (const ProgramEnded&) {
            // The end the player chose: the terminal goes back with the device.
        }
        if (coach) {
            after.review = sessionReview(coach->session());
            after.problems = unplaced + trainer->afterword();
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

// --progress: the record printed, the game not started.
int printProgress(const CommandLine& command) {
    const std::optional<std::string> path =
        progressFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (!path) {
        std::fputs("drawpoker: neither XDG_STATE_HOME nor HOME names a folder for the record\n",
                   stderr);
        return 1;
    }
    ProgressFile file(*path);
    const std::optional<std::string> text = file.load();
    if (!text) {
        std::fprintf(stderr, "drawpoker: %s\n", file.problem().c_str());
        return 1;
    }
    const History history = readHistory(*text);
    if (history.newerVersion) {
        std::fprintf(stderr,
                     "drawpoker: %s is of version %d, newer than this drawpoker reads; it was "
                     "left as it is\n",
                     path->c_str(), *history.newerVersion);
        return 1;
    }
    const Progress progress = progressOf(history);
    const std::string out =
        command.json ? progressJson(progress, *path) : progressText(progress, *path);
    std::fputs(out.c_str(), stdout);
    if (std::fflush(stdout) != 0) {
        std::perror("drawpoker: standard output");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine command = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (command.action == CommandLine::Action::progress) {
        return printProgress(command);
    }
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
    Afterwords after;
    const int status = play(command, after);
    std::fputs(after.problems.c_str(), stderr);
    if (status != 0 || after.review.empty()) {
        return status;
    }
    // On the terminal as it was before the game, where it stays to be read;
    // waited for as the game's own output is, should the terminal have been
    // left non-blocking.
    const std::string text = coachTerminalText(after.review, utf8Locale() && !command.ascii);
    if (!terminal_modes::writeAll(STDOUT_FILENO, text.data(), text.size())) {
        std::perror("drawpoker: standard output");
        return 1;
    }
    return 0;
}
