/*
 * Runs drawpoker-odds: passes on the arguments after the program name, writes the two texts it
 * gets back, and turns an exception into exit code 1.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "strategy/odds_report.hpp"

int main(int argc, char** argv) {
    try {
        const OddsOutput output = runOddsCommand(std::vector<std::string>(argv + 1, argv + argc));
        std::fputs(output.out.c_str(), stdout);
        std::fputs(output.err.c_str(), stderr);
        // Buffered text may fail to be written only here, as on a full disk.
        if (std::fflush(stdout) != 0) {
            std::perror("drawpoker-odds: standard output");
            return 1;
        }
        return output.exitCode;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "drawpoker-odds: %s\n", problem.what());
        return 1;
    }
}
