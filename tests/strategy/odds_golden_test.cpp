#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "strategy/odds_report.hpp"
#include "support/golden.hpp"

// drawpoker-odds's published numbers, pinned to the last digit: the charts'
// every line (JSON carries each share and EV as an exact fraction), the
// tables, the ruin rows the README gives and the bankroll's two ends. A
// faster path must print exactly these; UPDATE_GOLDEN=1 rewrites the files
// (tests/strategy/golden/) after a change meant to move a number.
namespace {

using Command = std::vector<std::string>;

// Each command as a shell shows it, its standard output, and for a refusal
// the exit code and standard error.
std::string transcript(std::initializer_list<Command> commands) {
    std::string out;
    for (const Command& arguments : commands) {
        out += "$ drawpoker-odds";
        for (const std::string& word : arguments) {
            out += ' ' + word;
        }
        out += '\n';
        const OddsOutput got = runOddsCommand(arguments);
        out += got.out;
        if (got.exitCode != 0 || !got.err.empty()) {
            out += "exit " + std::to_string(got.exitCode) + ", standard error: " + got.err;
        }
    }
    return out;
}

TEST(OddsGolden, HighPokerCharts) {
    expectGolden(transcript({{"--strategy"}, {"--strategy", "--json"}}),
                 "strategy/golden/strategy_high.txt");
    expectGolden(
        transcript({{"--strategy", "--coins", "5"}, {"--strategy", "--coins", "5", "--json"}}),
        "strategy/golden/strategy_high_5.txt");
}

TEST(OddsGolden, LowballChart) {
    // One chart for both of lowball's tables, whose pays per coin are alike.
    expectGolden(transcript({{"--strategy", "--lowball"},
                             {"--strategy", "--lowball", "--json"},
                             {"--strategy", "--lowball", "--coins", "5", "--json"}}),
                 "strategy/golden/strategy_lowball.txt");
}

TEST(OddsGolden, Tables) {
    expectGolden(transcript({{}}), "strategy/golden/tables.txt");
    expectGolden(transcript({{"--json"}}), "strategy/golden/tables_json.txt");
}

TEST(OddsGolden, Ruin) {
    expectGolden(transcript({
                     // The README's rows.
                     {"--ruin", "100"},
                     {"--ruin", "100", "--coins", "5"},
                     {"--ruin", "100", "--lowball"},
                     {"--ruin", "10", "--lowball", "--coins", "5"},
                     // The smallest and the largest bankroll, in every mode.
                     {"--ruin", "1"},
                     {"--ruin", "1", "--lowball", "--json"},
                     {"--ruin", "100000"},
                     // Too small for six decimals of a percent: JSON gives them all.
                     {"--ruin", "100000", "--json"},
                     {"--ruin", "100000", "--coins", "5", "--json"},
                     {"--ruin", "100000", "--lowball", "--json"},
                     {"--ruin", "100", "--json"},
                     // Past the largest, and with a hand: both refused.
                     {"--ruin", "100001"},
                     {"--ruin", "100", "Ah", "Kh", "Qh", "Jh", "Th"},
                 }),
                 "strategy/golden/ruin.txt");
}

TEST(OddsGolden, Hands) {
    expectGolden(
        transcript({{"--lowball", "7h", "4d", "3c", "2s", "Kh"},
                    {"--coins", "5", "Ah", "Kh", "Qh", "Jh", "9s"},
                    {"2h", "7d", "9c", "Js", "4h"},
                    {"--json", "--lowball", "--coins", "5", "6h", "4d", "3c", "2s", "Ah"}}),
        "strategy/golden/hands.txt");
}

}  // namespace
