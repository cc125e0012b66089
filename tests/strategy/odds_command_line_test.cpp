/*
 * Feeds argument words to the command-line code of drawpoker-odds in process and checks what comes
 * back. parseOddsCommand is tested by the fields of the command it yields, runOddsCommand by its
 * exit code, standard output and standard error, held as strings. The report tests then search
 * that output for pinned prefixes, fragments and regex counts, so wording, field order and exact
 * fractions are all part of what they fix. No state passes from one test to another; jsonType
 * serves the last test, which gathers the type of each JSON field over several commands.
 */
#include "strategy/odds_command_line.hpp"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "strategy/odds_report.hpp"
#include "support/command_line_conventions.hpp"
#include "support/hand_text.hpp"

namespace {

using Action = OddsCommand::Action;

TEST(OddsCommandLine, ReadsCardsInEveryAcceptedSpelling) {
    const struct {
        const char* word;
        const char* card;
    } cases[] = {
        {"Ah", "AH"},
        {"AH", "AH"},
        {"ah", "AH"},
        {"Ts", "TS"},
        {"10s", "TS"},
        {"10S", "TS"},
        {"2c", "2C"},
        {"Kd", "KD"},
        {"9\u2665", "9H"},
        {"Q\u2666", "QD"},
        {"J\u2663", "JC"},
        {"A\u2660", "AS"},
        {"A\u2665\uFE0F", "AH"},  // as a phone's keyboard types it
    };
    // ASSERT rather than EXPECT: the first spelling that fails ends the test, and the refusals
    // below are not reached.
    for (const auto& c : cases) {
        ASSERT_EQ(cardFromWord(c.word), cardsFromText(c.card)[0]) << c.word;
    }
    // These are near misses. A rank or a suit alone is refused, 1 is no ace, the outlined heart is
    // no suit, and the variation selector U+FE0F is accepted after a suit symbol but not after a
    // letter or straight after the rank.
    for (const char* bad :
         {"", "A", "h", "1h", "11h", "Ax", "Ahh", "10", "100s", "A\u2661", "A\uFE0F", "Ah\uFE0F"}) {
        EXPECT_FALSE(cardFromWord(bad)) << bad;
    }
    // Output has a single spelling whatever was typed: T for ten, never 10, with the rank in upper
    // case and the suit in lower case.
    EXPECT_EQ(cardWord(cardsFromText("TS")[0]), "Ts");
    EXPECT_EQ(cardWord(cardsFromText("AH")[0]), "Ah");
}

TEST(OddsCommandLine, KeepsTheConventionsOfBothPrograms) {
    // The shared conventions know nothing of OddsOutput, so this adapter copies its three parts
    // into the Run they expect.
    const auto run = [](const std::vector<std::string>& arguments) {
        const OddsOutput got = runOddsCommand(arguments);
        return conventions::Run{got.exitCode, got.out, got.err};
    };
    // Each option here takes no value, as the shared table requires: it puts the option in place
    // of OPT, even twice in a row, and a value-taking option would swallow the next word.
    for (const char* option : {"--json", "--lowball", "--strategy"}) {
        conventions::expectConventions("drawpoker-odds", option, run);
    }
    // Help wins even where an option's value would stand.
    EXPECT_EQ(runOddsCommand({"--ruin", "--help"}).out, parseOddsCommand({"-h"}).text);
    // The list is compared in order with the rows of the help, so a new option must be added here
    // at its place. The bare -- counts as a row because the row pattern allows no letters after
    // the dashes.
    conventions::expectGnuHelp(
        "drawpoker-odds", parseOddsCommand({"-h"}).text,
        {"--lowball", "--coins", "--strategy", "--ruin", "--json", "--", "--help", "--version"});
}

TEST(OddsCommandLine, OptionsAndAHand) {
    const OddsCommand c =
        parseOddsCommand({"--lowball", "--coins", "5", "--json", "6h", "4d", "3c", "2s", "Ah"});
    EXPECT_EQ(c.action, Action::hand);
    EXPECT_TRUE(c.lowball);
    EXPECT_TRUE(c.json);
    EXPECT_EQ(c.coins, 5);
    EXPECT_EQ(c.hand, hand("6H 4D 3C 2S AH"));
    // A value may be joined with = or follow as the next word; both forms must fill the same
    // field.
    EXPECT_EQ(parseOddsCommand({"--coins=3"}).coins, 3);
    EXPECT_EQ(parseOddsCommand({}).action, Action::tables);
    EXPECT_EQ(parseOddsCommand({"--help"}).action, Action::help);
    EXPECT_EQ(parseOddsCommand({"-h"}).action, Action::help);
    EXPECT_EQ(parseOddsCommand({"--strategy", "--lowball"}).action, Action::strategy);
    // Options combine whichever form each uses: the 5 is taken by --coins as a separate word and
    // 250 by --ruin after the equals sign.
    const OddsCommand ruin = parseOddsCommand({"--coins", "5", "--ruin=250"});
    EXPECT_EQ(ruin.action, Action::ruin);
    EXPECT_EQ(ruin.ruinUnits, 250);
    // After -- every word is a card, even one that looks like an option.
    EXPECT_EQ(parseOddsCommand({"--json", "--", "Ah", "Kh", "Qh", "Jh", "Th"}).action,
              Action::hand);
    // rfind with position 0 looks only at the start of the string, so a result of 0 means "begins
    // with". The tests below use the same idiom.
    EXPECT_EQ(parseOddsCommand({"--version"}).text.rfind("drawpoker-odds ", 0), 0u);
}

TEST(OddsCommandLine, BadInputIsOneLineNamingTheWordAndExitTwo) {
    // Duplicates are judged by meaning, not spelling: Ah and AH are one card, --coins 1 and
    // --coins=2 one option. In the last rows each control character or stray byte becomes one
    // question mark, so the two bytes C2 9B, a single character, give one, while FF and C3 give
    // two. A word of 50 letters is cut to 40 and an ellipsis. Some literals are split so that a
    // hex escape does not swallow the next digit and two question marks before a quote do not form
    // a trigraph.
    const struct {
        std::vector<std::string> arguments;
        // A fragment that must occur somewhere in the error line, not the whole message.
        std::string named;
    } cases[] = {
        {{"Ah", "Kh", "Qh", "Jh", "Xh"}, "'Xh'"},
        {{"Ah", "Kh", "Qh", "Jh", "AH"}, "'AH' is given twice"},
        {{"Ah", "Kh", "Qh", "Jh"}, "not 4"},
        {{"Ah", "Kh", "Qh", "Jh", "Th", "9h"}, "'9h'"},
        {{"--coins", "6", "Ah", "Kh", "Qh", "Jh", "Th"}, "'6'"},
        {{"--coins", "0"}, "'0'"},
        {{"--coins=five"}, "'five'"},
        {{"--coins"}, "--coins"},
        {{"--high"}, "'--high'"},
        {{"-l"}, "'-l'"},
        {{"--json", "--json"}, "'--json' is given twice"},
        {{"--coins", "1", "--coins=2"}, "'--coins' is given twice"},
        {{"--strategy", "--ruin", "10"}, "one at a time"},
        {{"--strategy", "Ah", "Kh", "Qh", "Jh", "Th"}, "not a hand"},
        {{"--ruin"}, "--ruin needs"},
        {{"--ruin", "0"}, "'0'"},
        {{"--ruin=100001"}, "'100001'"},
        {{"--ruin", "1e3"}, "'1e3'"},
        {{"--", "--json"}, "'--json' is not a card"},
        // Whatever a word holds, the line shows it safely and short.
        {{"\x1b]0;owned\x07"}, "'?]0;owned?'"},
        {{"A\xff\xc3"},
         "'A?"
         "?'"},
        {{"--\xc2\x9b"
          "2J"},
         "'--?2J'"},
        {{std::string(50, 'x')}, "'" + std::string(40, 'x') + "\u2026'"},
    };
    for (const auto& c : cases) {
        const OddsOutput got = runOddsCommand(c.arguments);
        // Names the failing row in each message, since the checks run in a loop and share their
        // line numbers.
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(got.exitCode, 2) << shown;
        EXPECT_TRUE(got.out.empty()) << shown;
        EXPECT_NE(got.err.find(c.named), std::string::npos) << shown << ": " << got.err;
        EXPECT_EQ(got.err.rfind("drawpoker-odds: ", 0), 0u) << got.err;
        // Exactly one newline keeps the error to a single line.
        EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), 1) << got.err;
    }
}

TEST(OddsReport, HandJsonHasAllHoldsBestFirst) {
    const OddsOutput got = runOddsCommand({"--json", "Ah", "Kh", "Qh", "Jh", "9s"});
    ASSERT_EQ(got.exitCode, 0);
    const std::string& json = got.out;
    // The prefix fixes the best hold as well as the field order. Keeping four cards draws one of
    // the 47 unseen (52 - 5), hence the denominator, and 353/47 = 7.510638297872 to twelve places.
    EXPECT_EQ(json.rfind("{\"mode\":\"high\",\"coins\":[1,2,3,4],\"hand\":[\"Ah\",\"Kh\",\"Qh\","
                         "\"Jh\",\"9s\"],\"holds\":[{\"keep\":[\"Ah\",\"Kh\",\"Qh\",\"Jh\"],\"ev\":"
                         "\"353/47\",\"decimal\":7.510638297872,",
                         0),
              0u)
        << json;
    // The card group may repeat zero times, so the hold that keeps nothing is matched too.
    const std::regex hold(
        R"re(\{"keep":\[("[2-9TJQKA][hdcs]",?)*\],"ev":"\d+/\d+","decimal":\d+\.\d{12},)re");
    const auto holds =
        std::distance(std::sregex_iterator(json.begin(), json.end(), hold), std::sregex_iterator());
    // Each of the five cards is either kept or thrown, which makes 2^5 = 32 holds.
    EXPECT_EQ(holds, 32);
    EXPECT_NE(json.find("{\"keep\":[],"), std::string::npos);  // drawing five
}

TEST(OddsReport, HandTextMarksTheBestAndTheTies) {
    const std::string text = runOddsCommand({"--coins", "5", "Ah", "Kh", "Qh", "Jh", "9s"}).out;
    EXPECT_EQ(text.rfind("HIGH POKER, 5 COINS: Ah Kh Qh Jh 9s\n", 0), 0u) << text;
    // A discarded card leaves -- in its own place, so the kept cards stay in the columns of the
    // dealt hand.
    EXPECT_NE(text.find("   1  * Ah Kh Qh Jh --"), std::string::npos) << text;
    // Keeping ace-king, ace-queen or ace-jack of hearts is worth the same.
    EXPECT_NE(text.find("=   Ah Kh -- -- --"), std::string::npos) << text;
    EXPECT_NE(text.find("=   Ah -- Qh -- --"), std::string::npos) << text;
}

TEST(OddsReport, TablesJsonHasFourTablesOfNineRows) {
    const std::string json = runOddsCommand({"--json"}).out;
    // Accepts just the two modes and the two coin groups, 1 to 4 and 5; their four pairings are
    // the four tables expected.
    const std::regex table(
        R"re(\{"mode":"(high|lowball)","coins":(\[1,2,3,4\]|\[5\]),"return":"\d+/\d+","decimal":\d+\.\d{12},"categories":\[)re");
    EXPECT_EQ(std::distance(std::sregex_iterator(json.begin(), json.end(), table),
                            std::sregex_iterator()),
              4);
    // The category is optional in the pattern, so a row without one would still be counted. Four
    // tables of nine rows make 36.
    const std::regex row(
        R"re(\{"name":"[^"]+",("category":\d,)?"pay":\d+,"probability":"\d+/\d+")re");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(json.begin(), json.end(), row), std::sregex_iterator()),
        36);
    // This finds the row in whichever table has it; the check does not tie the pay to a mode or a
    // number of coins.
    EXPECT_NE(json.find("{\"name\":\"ROYAL FLUSH\",\"category\":1,\"pay\":800,"),
              std::string::npos);
    EXPECT_NE(json.find("{\"name\":\"6-4321 SAME SUIT\",\"category\":1,\"pay\":250,"),
              std::string::npos);
    // --lowball and --coins narrow the tables to the ones they name.
    const std::string lowballFive = runOddsCommand({"--lowball", "--coins", "5", "--json"}).out;
    EXPECT_EQ(std::distance(std::sregex_iterator(lowballFive.begin(), lowballFive.end(), table),
                            std::sregex_iterator()),
              1);
    EXPECT_NE(lowballFive.find("\"mode\":\"lowball\",\"coins\":[5]"), std::string::npos);
}

}  // namespace

namespace {

TEST(OddsReport, StrategyJsonListsTheLinesAndBothReturns) {
    const OddsOutput got = runOddsCommand({"--strategy", "--json", "--coins", "5"});
    ASSERT_EQ(got.exitCode, 0) << got.err;
    // Only the optimal return is pinned, about 1.1103 coins back per coin bet. The chart's lines
    // and its own return are checked for form alone, so a changed chart still passes here.
    const std::regex whole(
        R"re(^\{"mode":"high","coins":\[5\],"lines":\[(\{"rule":"[A-Z0-9 ,-]+","played":"\d+/\d+","ev":"\d+/\d+"\},?)+\],"return":"\d+/\d+","optimal":"42891003899/38630291700")re");
    EXPECT_TRUE(std::regex_search(got.out, whole)) << got.out;
    const std::string text = runOddsCommand({"--strategy", "--lowball"}).out;
    EXPECT_EQ(text.rfind("LOWBALL, 1-4 COINS: STRATEGY CHART\n", 0), 0u) << text;
    EXPECT_NE(text.find("best play return:    197.841227 %"), std::string::npos) << text;
}

TEST(OddsReport, TablesGiveTheVarianceAndHowOftenEachHandComes) {
    const std::string text = runOddsCommand({"--coins", "1"}).out;
    EXPECT_NE(text.find("variance per hand: 15.2011 coins\u00b2 per coin bet ("), std::string::npos)
        << text;
    // The two figures must agree: 3.8989 is the square root of 15.2011 to four places.
    EXPECT_NE(text.find("standard deviation 3.8989"), std::string::npos) << text;
    EXPECT_NE(text.find("62365.6 hands"), std::string::npos) << text;  // a royal flush
    // A losing hand comes nearly every hand: its row gives no "once per".
    const std::size_t noWin = text.find("  NO WIN");
    // Must stop the test here, because substr throws when it is given npos as its start.
    ASSERT_NE(noWin, std::string::npos) << text;
    // Cuts the row off at its newline; the rows of other hands do contain the word "hands" and
    // would spoil the search.
    EXPECT_EQ(text.substr(noWin, text.find('\n', noWin) - noWin).find("hands"), std::string::npos)
        << text;
    const std::string json = runOddsCommand({"--json", "--lowball", "--coins", "5"}).out;
    // Compared as text because the numerator, about 6.5e25, is far beyond 64 bits. The quotient is
    // about 94.23.
    EXPECT_NE(json.find("\"variance\":\"65002699238361815163244469/689815414673321839402500\""),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"name\":\"NO WIN\",\"category\":0,\"pay\":0,"), std::string::npos)
        << json;
    // The text leaves it out for NO WIN; the JSON keeps one type and gives it.
    EXPECT_NE(json.find("\"share\":\"0/1\",\"oncePer\":\"711901089900/649858176437\"}"),
              std::string::npos)
        << json;
}

TEST(OddsReport, RuinNamesTheBankrollAndBothChances) {
    const std::string text = runOddsCommand({"--ruin", "100"}).out;
    EXPECT_EQ(text.rfind("HIGH POKER, 1-4 COINS, A BANKROLL OF 100 BETS, BEST PLAY\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("lose it before it doubles:"), std::string::npos) << text;
    EXPECT_NE(text.find("ever lose it:"), std::string::npos) << text;
    const std::string json = runOddsCommand({"--ruin", "1", "--lowball", "--json"}).out;
    // Both chances must be plain decimals below one, without an exponent, and the object must
    // close right after the second.
    const std::regex fields(
        R"re(^\{"mode":"lowball","coins":\[1,2,3,4\],"units":1,"beforeDoubling":0\.\d+,"ever":0\.\d+\})re");
    EXPECT_TRUE(std::regex_search(json, fields)) << json;
}

}  // namespace

namespace {

// The JSON type of a value as the reports write it, from its first
// characters: a number, an exact "NUM/DEN", other text, true or false, an
// object, or an array of one of them ("" for an empty array, which says
// nothing of its items).
std::string jsonType(const std::string& value) {
    // Has to come before the array case, which would strip the bracket and go on to classify a
    // lone "]".
    if (value == "[]") {
        return "";
    }
    if (value[0] == '[') {
        // Drops one bracket and classifies the first item: from ["Ah" comes "Ah" in quotes, so the
        // answer is "array of text". Later items are not looked at.
        return "array of " + jsonType(value.substr(1));
    }
    if (value[0] == '"') {
        // Both sides of the slash must be digits up to the closing quote: "353/47" is a fraction,
        // "Ah" is text.
        static const std::regex fraction(R"re("-?\d+/\d+".*)re");
        return std::regex_match(value, fraction) ? "fraction" : "text";
    }
    if (value[0] == '{') {
        return "object";
    }
    if (value.starts_with("true") || value.starts_with("false")) {
        return "boolean";
    }
    // Anything unrecognised, such as null, is returned as it stands, so it turns up as a type of
    // its own and fails the comparison with the documented ones.
    return value[0] == '-' || (value[0] >= '0' && value[0] <= '9') ? "number" : value;
}

TEST(OddsReport, EveryJsonFieldHasOneTypeInEveryOutput) {
    // Together these commands must produce every documented field at least once; a field that none
    // of them prints would be missing from the comparison.
    const std::vector<std::string> asks[] = {
        {"--json"},
        {"--json", "--lowball", "--coins", "5", "7h", "4d", "3c", "2s", "Kh"},
        {"--json", "--coins", "3", "2h", "7d", "9c", "Js", "4h"},  // the one-to-four table
        {"--json", "--strategy", "--lowball"},
        {"--json", "--ruin", "100000", "--coins", "5"},
    };
    // Captures a name and just the opening of its value. For an object or an array of objects the
    // match ends at the brace, so the search goes on inside and finds the nested fields; for
    // [1,2,3,4] it takes "[1".
    const std::regex field(R"re("([A-Za-z]+)":(\[*(\{|\]|"[^"]*"|[-0-9.eE+]+|true|false|null)))re");
    // A set for each name, so a field written with two types keeps both and cannot match its
    // single documented one.
    std::map<std::string, std::set<std::string>> types;
    for (const auto& ask : asks) {
        // Needs a name of its own: the regex iterators and their matches point into this string.
        const std::string json = runOddsCommand(ask).out;
        ASSERT_FALSE(json.empty()) << testing::PrintToString(ask);
        for (auto m = std::sregex_iterator(json.begin(), json.end(), field);
             m != std::sregex_iterator(); ++m) {
            const std::string type = jsonType((*m)[2]);
            // An empty array, such as the keep of a hold that draws five, would otherwise add a
            // second, blank type.
            if (!type.empty()) {
                types[(*m)[1]].insert(type);
            }
        }
    }
    // The fields and their types as drawpoker-odds(6) lists them.
    const std::map<std::string, std::set<std::string>> documented = {
        {"tables", {"array of object"}},
        {"mode", {"text"}},
        {"coins", {"array of number"}},
        {"return", {"fraction"}},
        {"decimal", {"number"}},
        {"categories", {"array of object"}},
        {"name", {"text"}},
        {"category", {"number"}},
        {"pay", {"number"}},
        {"probability", {"fraction"}},
        {"share", {"fraction"}},
        {"oncePer", {"fraction"}},
        {"variance", {"fraction"}},
        {"varianceDecimal", {"number"}},
        {"standardDeviation", {"number"}},
        {"hand", {"array of text"}},
        {"holds", {"array of object"}},
        {"keep", {"array of text"}},
        {"ev", {"fraction"}},
        {"place", {"number"}},
        {"tied", {"boolean"}},
        {"lines", {"array of object"}},
        {"rule", {"text"}},
        {"played", {"fraction"}},
        {"optimal", {"fraction"}},
        {"difference", {"fraction"}},
        {"agreement", {"fraction"}},
        {"units", {"number"}},
        {"beforeDoubling", {"number"}},
        {"ever", {"number"}},
    };
    // Works both ways: a field added, dropped or retyped in the reports fails until the table
    // above is changed with it.
    EXPECT_EQ(types, documented);
}

}  // namespace
