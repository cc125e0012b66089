/*
 * Turns the words of a command line into one OddsCommand, and reports errors as text and an exit
 * code in the same struct. A first pass looks for help and version, which win over any error
 * elsewhere. A second pass reads options and cards from left to right, where each reader answers
 * with a message or an empty string and the first message ends the parse. A final check judges the
 * words together, such as the number of cards. cardFromWord and cardWord convert between a card's
 * text and its number, and the order of the rank and suit letters fixes that number.
 */
#include "strategy/odds_command_line.hpp"

#include <algorithm>
#include <cctype>

#include "cards/deck.hpp"
#include "text/safe_word.hpp"

#ifndef DRAWPOKER_VERSION
// A build that sets this must give a quoted string, since it is joined to the version text.
#define DRAWPOKER_VERSION "unknown"
#endif

namespace {

constexpr std::string_view program = "drawpoker-odds";
constexpr std::string_view usage = "usage: drawpoker-odds [OPTION]... [CARD CARD CARD CARD CARD]\n";

// A letter's index is the rank counted from 0: A is 0, T is 9, K is 12.
constexpr std::string_view rankLetters = "A23456789TJQK";
constexpr std::string_view suitLetters = "hdcs";
// In the same order as suitLetters, so one index serves both. A symbol takes several bytes in
// UTF-8, so it is matched as a string and not as a character.
constexpr std::array<std::string_view, 4> suitSymbols{"\u2665", "\u2666", "\u2663", "\u2660"};

// Callers pass only the bare complaint; the program name, the pointer to --help and exit code 2
// are added here.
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
    // Exactly one character is accepted, so "05", "+3" and an empty word are all refused.
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '5') {
        return word[0] - '0';
    }
    return std::nullopt;
}

// Each option on a line of its own, as GNU programs list them.
std::string helpText() {
    return std::string(usage) +
           "Exact odds of drawpoker under the best play, in coins paid per coin bet.\n"
           "\n"
           "      --lowball     score lowball instead of high poker\n"
           "      --coins N     the coins bet, 1 to 5 (1 if not given)\n"
           "      --strategy    the strategy chart of one table and what it returns\n"
           "      --ruin UNITS  the chance of losing a bankroll of UNITS bets (1-100000)\n"
           "      --json        the same facts as one JSON object, for programs\n"
           "      --            the end of the options: every word after it is a card\n"
           "  -h, --help        print this help and exit\n"
           "  -V, --version     print the version and exit\n"
           "\n"
           "Without cards: the four pay tables (--lowball and --coins narrow them).\n"
           "With five cards: the 32 ways to hold them, best first. A card is a rank\n"
           "A 2-9 T J Q K (or 10) and a suit h d c s (or the suit symbols): Ah 10s Kd.\n"
           "Pays are coins per coin bet: 1 breaks even.\n"
           "The manual, drawpoker-odds(6), has the method and the JSON fields.\n";
}

}  // namespace

std::optional<Card> cardFromWord(std::string_view word) {
    std::size_t rank = std::string_view::npos;
    std::string_view suit;
    // Three bytes are needed so that a suit follows the 10. A bare "10" goes to the other branch,
    // where "1" is no rank letter and the word is refused.
    if (word.size() >= 3 && word.substr(0, 2) == "10") {
        rank = 9;
        suit = word.substr(2);
    } else if (!word.empty()) {
        // The cast to unsigned char matters because toupper is undefined for negative values,
        // which bytes of non-ASCII text can be. An unknown letter gives npos, the same value an
        // empty word leaves in rank.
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
            // Thirteen cards to a suit, in the order h d c s: "Kd" is 1 * 13 + 12 = 25 and "10s"
            // is 3 * 13 + 9 = 48.
            return static_cast<Card>(s * 13 + rank);
        }
    }
    return std::nullopt;
}

std::string cardWord(Card card) {
    // Ranks count from 1 and the letters from 0, hence the - 1. A ten comes back as T even if it
    // was typed as 10.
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
        // The next word is taken whatever it is, so "--coins --json" is refused with '--json' as
        // the bad number. Moving i here keeps the caller's loop from reading the number as a card.
        value = arguments[++i];
    } else {
        // "--coins=" leaves an empty value, which coinsFromWord refuses.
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
    // Six digits are enough for 100000 and keep the sum at 999999 or less, well inside an int.
    // "000050" reads as 50, while a seventh digit is refused even if it is a leading zero.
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
    // Set only once the number is good; a refused one leaves the command's action alone.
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
    // Cards are compared by number and not by spelling, so "10s" and "Ts" clash. This test
    // precedes the count, so a repeated sixth card is reported as a repeat.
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
        // --ruin writes the same field, so the later of the two would win; checkWhole refuses the
        // pair by looking at the names seen.
        command.action = OddsCommand::Action::strategy;
    } else if (word == "--coins" || word.starts_with("--coins=")) {
        return readCoins(arguments, i, command);
    } else if (word == "--ruin" || word.starts_with("--ruin=")) {
        return readRuin(arguments, i, command);
    } else {
        // Options without a value must match in full, so "--json=1" ends here, and so does a lone
        // "-".
        return "unknown option " + quoted(word);
    }
    return "";
}

// What the words ask as a whole; the answer as for readCoins.
std::string checkWhole(const std::vector<std::string>& seen, const std::vector<Card>& cards,
                       const std::string& given) {
    // The names in `seen` have lost any "=value", so "--ruin=50" is found as "--ruin".
    const bool strategy = std::find(seen.begin(), seen.end(), "--strategy") != seen.end();
    const bool ruin = std::find(seen.begin(), seen.end(), "--ruin") != seen.end();
    if (strategy && ruin) {
        return "--strategy and --ruin are two questions; ask one at a time";
    }
    if ((strategy || ruin) && !cards.empty()) {
        return std::string(strategy ? "--strategy" : "--ruin") +
               " is about a whole table, not a hand (" + given + ")";
    }
    // No cards at all is fine and asks about tables. More than five cannot arrive, as readCard
    // stops at the sixth.
    if (!cards.empty() && cards.size() != 5) {
        return "a hand is five cards, not " + std::to_string(cards.size()) + " (" + given + ")";
    }
    return "";
}

}  // namespace

OddsCommand parseOddsCommand(const std::vector<std::string>& arguments) {
    OddsCommand command;
    // Before "--", the first -h or -V anywhere answers, whatever is around it.
    const auto endOfOptions = std::find(arguments.begin(), arguments.end(), "--");
    // This pass does not know which words are values, so "--coins -h" prints the help. Without a
    // "--" it covers all the words.
    for (auto word = arguments.begin(); word != endOfOptions; ++word) {
        if (*word == "-h" || *word == "--help") {
            command.action = OddsCommand::Action::help;
            command.text = helpText();
            return command;
        }
        if (*word == "-V" || *word == "--version") {
            command.action = OddsCommand::Action::version;
            command.text = std::string(program) + " " + DRAWPOKER_VERSION + "\n";
            return command;
        }
    }

    std::vector<Card> cards;
    std::vector<std::string> seen;  // the options given, by name
    std::string given;              // the card words, for a hand of the wrong size
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        // Both spellings give one name, so "--coins 3 --coins=4" counts as a repeat. Without "=",
        // find returns npos and the whole word is the name.
        const std::string name(word.substr(0, word.find('=')));
        // The empty test guards word[0]; an empty word goes on to readCard, which refuses it.
        const bool option = options && !word.empty() && word[0] == '-';
        if (option && word != "--" && std::find(seen.begin(), seen.end(), name) != seen.end()) {
            return usageError(quoted(name) + " is given twice");
        }
        std::string problem;
        if (!option) {
            problem = readCard(word, cards);
            given += (given.empty() ? "" : " ") + safeWord(word);
        } else if (word == "--") {
            // From here on a leading dash means nothing special, so a second "--" is read as a
            // card and refused.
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
        // This cannot override --strategy or --ruin, because checkWhole has already refused those
        // together with cards. Without cards the action is the one an option set, or the default,
        // tables.
        command.action = OddsCommand::Action::hand;
        std::copy(cards.begin(), cards.end(), command.hand.begin());
    }
    return command;
}
