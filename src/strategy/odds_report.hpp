#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.hpp"
#include "strategy/odds_command_line.hpp"
#include "strategy/pays.hpp"

// The tables of a mode and coins as drawpoker-odds prints them, text or JSON.
// Without a mode both modes; without coins both tables of a mode.
std::string tablesReport(bool json, std::optional<PlayMode> mode, std::optional<int> coins);
// The chart of one table with what each line and the whole chart return.
// With `lines`, the chart of at most so many lines (short_chart.hpp) and a
// table of the lengths against what they cost.
std::string strategyReport(bool json, PlayMode mode, int coins, std::optional<int> lines = {});
// The chances of losing a bankroll of `units` bets at one table.
std::string ruinReport(bool json, PlayMode mode, int coins, int units);
// The 32 holds of a hand, best first.
std::string handReport(bool json, PlayMode mode, int coins, const std::array<Card, 5>& hand);

struct OddsOutput {
    std::string out;  // for standard output
    std::string err;  // for standard error
    int exitCode = 0;
};

// The whole program but for the printing.
OddsOutput runOddsCommand(const std::vector<std::string>& arguments);
