#include "strategy/odds_command_line.hpp"

#include <algorithm>
#include <cctype>

#include "cards/deck.hpp"
#include "text/safe_word.hpp"

#ifndef DRAWPOKER_VERSION
#define DRAWPOKER_VERSION "unknown"
#endif

namespace {

constexpr std::string_view program = "drawpoker-odds";
constexpr std::string_view usage =
    "usage: drawpoker-odds [--lowball] [--coins N] [--json] [CARD CARD CARD CARD CARD]\n"
    "       drawpoker-odds --strategy | --ruin UNITS [--lowball] [--coins N] [--json]\n";

constexpr std::string_view rankLetters = "A23456789TJQK";
constexpr std::string_view suitLetters = "hdcs";
constexpr std::array<std::string_view, 4> suitSymbols{"\u2665", "\u2666", "\u2663", "\u2660"};

OddsCommand usageError(const std::string& message) {
    OddsCommand command;
    command.action = OddsCommand::Action::usageError;
    command.text = std::string(program) + ": " + message + " (see --help)\n";
    command.exitCode = 2;
    return command;
}

std::string quoted(std::string_view word) {
    return "'" + safeWord(word) + "'";
}

std::optional<int> coinsFromWord(std::string_view word) {
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '5') {
        return word[0] - '0';
    }
    return std::nullopt;
}

std::string helpText() {
    return std::string(usage) +
           "Exact odds of drawpoker under the best play, in coins paid per coin bet\n"
           "(1 breaks even). Without cards: the return of the four pay tables, high\n"
           "poker and lowball on one to four coins and on five, with the chance and\n"
           "the share of the return of every hand. With five cards: all 32 holds,\n"
           "best first. A card is a rank (A 2-9 T J Q K, or 10) and a suit (h d c s,\n"
           "or the suit symbols), e.g. Ah Kh Qh Jh 9s. --lowball and --coins choose\n"
           "the game (high poker, one coin by default); without cards they narrow\n"
           "the tables shown; each table also gives the variance of a hand. --strategy\n"
           "prints a chart of hold patterns for one table, with its exact return beside\n"
           "the best play's; --ruin UNITS the chance of losing a bankroll of UNITS bets.\n"
           "--json prints the same for programs; -- ends the options. See drawpoker-odds(6).\n";
}

}  // namespace

std::optional<Card> cardFromWord(std::string_view word) {
    std::size_t rank = std::string_view::npos;
    std::string_view suit;
    if (word.size() >= 3 && word.substr(0, 2) == "10") {
        rank = 9;
        suit = word.substr(2);
    } else if (!word.empty()) {
        rank =
            rankLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
        suit = word.substr(1);
    }
    if (rank == std::string_view::npos) {
        return std::nullopt;
    }
    for (std::size_t s = 0; s < suitSymbols.size(); ++s) {
        const bool letter =
            suit.size() == 1 && std::tolower(static_cast<unsigned char>(suit[0])) == suitLetters[s];
        // Phones type a suit symbol with the emoji variation selector after it.
        const bool symbol =
            suit.starts_with(suitSymbols[s]) && (suit.size() == suitSymbols[s].size() ||
                                                 suit.substr(suitSymbols[s].size()) == "\uFE0F");
        if (letter || symbol) {
            return static_cast<Card>(s * 13 + rank);
        }
    }
    return std::nullopt;
}

std::string cardWord(Card card) {
    return {rankLetters[static_cast<std::size_t>(rankOf(card) - 1)],
            suitLetters[static_cast<std::size_t>(suitOf(card))]};
}

namespace {

// --coins N or --coins=N at arguments[i]; moves i past the number. The
// answer is an error message, empty when the number is good.
std::string readCoins(const std::vector<std::string>& arguments, std::size_t& i,
                      OddsCommand& command) {
    const std::string_view word = arguments[i];
    std::string_view value;
    if (word == "--coins") {
        if (i + 1 == arguments.size()) {
            return "--coins needs a number from 1 to 5";
        }
        value = arguments[++i];
    } else {
        value = word.substr(word.find('=') + 1);
    }
    command.coins = coinsFromWord(value);
    return command.coins ? "" : "--coins takes 1 to 5, not " + quoted(value);
}

// --ruin UNITS or --ruin=UNITS, as readCoins.
std::string readRuin(const std::vector<std::string>& arguments, std::size_t& i,
                     OddsCommand& command) {
    const std::string_view word = arguments[i];
    std::string_view value;
    if (word == "--ruin") {
        if (i + 1 == arguments.size()) {
            return "--ruin needs a bankroll in bets, 1 to 100000";
        }
        value = arguments[++i];
    } else {
        value = word.substr(word.find('=') + 1);
    }
    int units = 0;
    const bool digits =
        !value.empty() && value.size() <= 6 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) {
        for (char c : value) {
            units = units * 10 + (c - '0');
        }
    }
    if (!digits || units < 1 || units > 100'000) {
        return "--ruin takes a bankroll of 1 to 100000 bets, not " + quoted(value);
    }
    command.ruinUnits = units;
    command.action = OddsCommand::Action::ruin;
    return "";
}

// One more card of the hand; the answer as for readCoins.
std::string readCard(std::string_view word, std::vector<Card>& cards) {
    const std::optional<Card> card = cardFromWord(word);
    if (!card) {
        return quoted(word) +
               " is not a card (a rank A 2-9 T J Q K or 10, and a suit h d c s or \u2665 \u2666 "
               "\u2663 \u2660)";
    }
    if (std::find(cards.begin(), cards.end(), *card) != cards.end()) {
        return quoted(word) + " is given twice";
    }
    if (cards.size() == 5) {
        return quoted(word) + " is a sixth card; a hand is five";
    }
    cards.push_back(*card);
    return "";
}

// The option at arguments[i]; the answer as for readCoins.
std::string readOption(const std::vector<std::string>& arguments, std::size_t& i,
                       OddsCommand& command) {
    const std::string_view word = arguments[i];
    if (word == "--lowball") {
        command.lowball = true;
    } else if (word == "--json") {
        command.json = true;
    } else if (word == "--strategy") {
        command.action = OddsCommand::Action::strategy;
    } else if (word == "--coins" || word.starts_with("--coins=")) {
        return readCoins(arguments, i, command);
    } else if (word == "--ruin" || word.starts_with("--ruin=")) {
        return readRuin(arguments, i, command);
    } else {
        return "unknown option " + quoted(word);
    }
    return "";
}

// What the words ask as a whole; the answer as for readCoins.
std::string checkWhole(const std::vector<std::string>& seen, const std::vector<Card>& cards,
                       const std::string& given) {
    const bool strategy = std::find(seen.begin(), seen.end(), "--strategy") != seen.end();
    const bool ruin = std::find(seen.begin(), seen.end(), "--ruin") != seen.end();
    if (strategy && ruin) {
        return "--strategy and --ruin are two questions; ask one at a time";
    }
    if ((strategy || ruin) && !cards.empty()) {
        return std::string(strategy ? "--strategy" : "--ruin") +
               " is about a whole table, not a hand (" + given + ")";
    }
    if (!cards.empty() && cards.size() != 5) {
        return "a hand is five cards, not " + std::to_string(cards.size()) + " (" + given + ")";
    }
    return "";
}

}  // namespace

OddsCommand parseOddsCommand(const std::vector<std::string>& arguments) {
    OddsCommand command;
    const auto endOfOptions = std::find(arguments.begin(), arguments.end(), "--");
    auto isHelp = [](const std::string& word) { return word == "--help" || word == "-h"; };
    for (auto word = arguments.begin(); word != endOfOptions; ++word) {
        if ((isHelp(*word) || *word == "--version") && arguments.size() > 1) {
            return usageError(quoted(*word) + " goes alone");
        }
    }
    if (arguments.size() == 1 && isHelp(arguments[0])) {
        command.action = OddsCommand::Action::help;
        command.text = helpText();
        return command;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        command.action = OddsCommand::Action::version;
        command.text = std::string(program) + " " + DRAWPOKER_VERSION + "\n";
        return command;
    }

    std::vector<Card> cards;
    std::vector<std::string> seen;  // the options given, by name
    std::string given;              // the card words, for a hand of the wrong size
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        const std::string name(word.substr(0, word.find('=')));
        const bool option = options && !word.empty() && word[0] == '-';
        if (option && word != "--" && std::find(seen.begin(), seen.end(), name) != seen.end()) {
            return usageError(quoted(name) + " is given twice");
        }
        std::string problem;
        if (!option) {
            problem = readCard(word, cards);
            given += (given.empty() ? "" : " ") + safeWord(word);
        } else if (word == "--") {
            options = false;
        } else {
            problem = readOption(arguments, i, command);
            seen.push_back(name);
        }
        if (!problem.empty()) {
            return usageError(problem);
        }
    }
    const std::string problem = checkWhole(seen, cards, given);
    if (!problem.empty()) {
        return usageError(problem);
    }
    if (cards.size() == 5) {
        command.action = OddsCommand::Action::hand;
        std::copy(cards.begin(), cards.end(), command.hand.begin());
    }
    return command;
}
