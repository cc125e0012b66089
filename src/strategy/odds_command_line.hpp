#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.hpp"
#include "strategy/pays.hpp"

// The words of drawpoker-odds, read into what to do. Nothing here prints:
// the entry writes the texts this hands back.
struct OddsCommand {
    enum class Action { tables, hand, strategy, ruin, help, version, usageError };
    Action action = Action::tables;
    bool json = false;
    bool lowball = false;
    std::optional<int> coins;  // 1..5 when given
    int ruinUnits = 0;         // the bankroll in bets, for ruin
    std::array<Card, 5> hand{};
    std::string text;  // help, version, or the one line of a usage error
    int exitCode = 0;
};

OddsCommand parseOddsCommand(const std::vector<std::string>& arguments);

// "Ah", "10s", "TS", "K♠": a rank A 2..9 T J Q K (10 for T, either case) and
// a suit h d c s (either case) or ♥ ♦ ♣ ♠.
std::optional<Card> cardFromWord(std::string_view word);
// A rank letter and a lower-case suit letter: "Ah", "Ts".
std::string cardWord(Card card);
