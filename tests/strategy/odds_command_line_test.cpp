#include "strategy/odds_command_line.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "strategy/odds_report.hpp"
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
    for (const auto& c : cases) {
        ASSERT_EQ(cardFromWord(c.word), cardsFromText(c.card)[0]) << c.word;
    }
    for (const char* bad :
         {"", "A", "h", "1h", "11h", "Ax", "Ahh", "10", "100s", "A\u2661", "A\uFE0F", "Ah\uFE0F"}) {
        EXPECT_FALSE(cardFromWord(bad)) << bad;
    }
    EXPECT_EQ(cardWord(cardsFromText("TS")[0]), "Ts");
    EXPECT_EQ(cardWord(cardsFromText("AH")[0]), "Ah");
}

TEST(OddsCommandLine, OptionsAndAHand) {
    const OddsCommand c =
        parseOddsCommand({"--lowball", "--coins", "5", "--json", "6h", "4d", "3c", "2s", "Ah"});
    EXPECT_EQ(c.action, Action::hand);
    EXPECT_TRUE(c.lowball);
    EXPECT_TRUE(c.json);
    EXPECT_EQ(c.coins, 5);
    EXPECT_EQ(c.hand, hand("6H 4D 3C 2S AH"));
    EXPECT_EQ(parseOddsCommand({"--coins=3"}).coins, 3);
    EXPECT_EQ(parseOddsCommand({}).action, Action::tables);
    EXPECT_EQ(parseOddsCommand({"--help"}).action, Action::help);
    EXPECT_EQ(parseOddsCommand({"--version"}).text.rfind("drawpoker-odds ", 0), 0u);
}

TEST(OddsCommandLine, BadInputIsOneLineNamingTheWordAndExitTwo) {
    const struct {
        std::vector<std::string> arguments;
        const char* named;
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
        {{"--help", "--json"}, "'--help'"},
    };
    for (const auto& c : cases) {
        const OddsOutput got = runOddsCommand(c.arguments);
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(got.exitCode, 2) << shown;
        EXPECT_TRUE(got.out.empty()) << shown;
        EXPECT_NE(got.err.find(c.named), std::string::npos) << shown << ": " << got.err;
        EXPECT_EQ(got.err.rfind("drawpoker-odds: ", 0), 0u) << got.err;
        EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), 1) << got.err;
    }
}

TEST(OddsReport, HandJsonHasAllHoldsBestFirst) {
    const OddsOutput got = runOddsCommand({"--json", "Ah", "Kh", "Qh", "Jh", "9s"});
    ASSERT_EQ(got.exitCode, 0);
    const std::string& json = got.out;
    EXPECT_EQ(json.rfind("{\"mode\":\"high\",\"coins\":1,\"hand\":[\"Ah\",\"Kh\",\"Qh\",\"Jh\","
                         "\"9s\"],\"holds\":[{\"keep\":[\"Ah\",\"Kh\",\"Qh\",\"Jh\"],\"ev\":\"353/"
                         "47\",\"decimal\":\"7.510638297872\"",
                         0),
              0u)
        << json;
    const std::regex hold(
        R"re(\{"keep":\[("[2-9TJQKA][hdcs]",?)*\],"ev":"\d+/\d+","decimal":"\d+\.\d{12}")re");
    const auto holds =
        std::distance(std::sregex_iterator(json.begin(), json.end(), hold), std::sregex_iterator());
    EXPECT_EQ(holds, 32);
    EXPECT_NE(json.find("{\"keep\":[],"), std::string::npos);  // drawing five
}

TEST(OddsReport, HandTextMarksTheBestAndTheTies) {
    const std::string text = runOddsCommand({"--coins", "5", "Ah", "Kh", "Qh", "Jh", "9s"}).out;
    EXPECT_EQ(text.rfind("HIGH POKER, 5 COINS: Ah Kh Qh Jh 9s\n", 0), 0u) << text;
    EXPECT_NE(text.find("   1  * Ah Kh Qh Jh --"), std::string::npos) << text;
    // Keeping ace-king, ace-queen or ace-jack of hearts is worth the same.
    EXPECT_NE(text.find("=   Ah Kh -- -- --"), std::string::npos) << text;
    EXPECT_NE(text.find("=   Ah -- Qh -- --"), std::string::npos) << text;
}

TEST(OddsReport, TablesJsonHasFourTablesOfNineRows) {
    const std::string json = runOddsCommand({"--json"}).out;
    const std::regex table(
        R"re(\{"mode":"(high|lowball)","coins":"(1-4|5)","return":"\d+/\d+","decimal":"\d+\.\d{12}","categories":\[)re");
    EXPECT_EQ(std::distance(std::sregex_iterator(json.begin(), json.end(), table),
                            std::sregex_iterator()),
              4);
    const std::regex row(
        R"re(\{"name":"[^"]+",("category":\d,)?"pay":\d+,"probability":"\d+/\d+")re");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(json.begin(), json.end(), row), std::sregex_iterator()),
        36);
    EXPECT_NE(json.find("{\"name\":\"ROYAL FLUSH\",\"category\":1,\"pay\":800,"),
              std::string::npos);
    EXPECT_NE(json.find("{\"name\":\"6-4321 SAME SUIT\",\"category\":1,\"pay\":250,"),
              std::string::npos);
    // --lowball and --coins narrow the tables to the ones they name.
    const std::string lowballFive = runOddsCommand({"--lowball", "--coins", "5", "--json"}).out;
    EXPECT_EQ(std::distance(std::sregex_iterator(lowballFive.begin(), lowballFive.end(), table),
                            std::sregex_iterator()),
              1);
    EXPECT_NE(lowballFive.find("\"mode\":\"lowball\",\"coins\":\"5\""), std::string::npos);
}

}  // namespace
