/*
 * Checks how program arguments become an action, an exit code, two option flags and a text. --help
 * and --version are accepted only on their own, while --coach and --ascii may be combined but not
 * repeated. Anything else is a usage error with exit code 2, and its text quotes the argument that
 * was refused.
 */
#include "screen/linux/command_line.hpp"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

TEST(CommandLine, OnlyHelpAndVersionAreKnown) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        int exitCode;
    };
    // A known argument is still refused when it comes twice or when --help or --version has
    // company, so the parser has to remember what it has already seen.
    const Case cases[] = {
        {{}, Action::play, 0},
        {{"--help"}, Action::help, 0},
        {{"--version"}, Action::version, 0},
        {{"--coach"}, Action::play, 0},
        {{"--ascii"}, Action::play, 0},
        {{"--ascii", "--coach"}, Action::play, 0},
        {{"--coach", "--coach"}, Action::usageError, 2},
        {{"--coach", "--ascii", "--ascii"}, Action::usageError, 2},
        {{"--ascii", "--version"}, Action::usageError, 2},
        {{"--coach", "--help"}, Action::usageError, 2},
        {{"-h"}, Action::usageError, 2},
        {{"--help", "--version"}, Action::usageError, 2},
        {{"lowball"}, Action::usageError, 2},
        {{""}, Action::usageError, 2},
    };
    for (const Case& c : cases) {
        const CommandLine got = parseCommandLine(c.arguments);
        EXPECT_EQ(got.action, c.action) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(got.exitCode, c.exitCode) << ::testing::PrintToString(c.arguments);
    }
    // The table above compares only action and exit code. These lines make sure that each flag is
    // off by default, that --coach does not switch on ascii, and that both can be on together.
    EXPECT_TRUE(parseCommandLine({"--coach"}).coach);
    EXPECT_FALSE(parseCommandLine({}).coach);
    const CommandLine both = parseCommandLine({"--ascii", "--coach"});
    EXPECT_TRUE(both.coach && both.ascii);
    EXPECT_FALSE(parseCommandLine({"--coach"}).ascii);
}

TEST(CommandLine, TextsSayWhatToDo) {
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(parseCommandLine({"--version"}).text.rfind("drawpoker ", 0), 0u);
    EXPECT_NE(parseCommandLine({"--help"}).text.find("usage: drawpoker"), std::string::npos);
    const CommandLine bad = parseCommandLine({"--colour"});
    EXPECT_NE(bad.text.find("'--colour'"), std::string::npos);
    EXPECT_NE(bad.text.find("usage:"), std::string::npos);
    EXPECT_NE(parseCommandLine({"--help"}).text.find("--coach"), std::string::npos);
    // Of two known arguments, the second is the one too many.
    EXPECT_NE(parseCommandLine({"--coach", "--help"}).text.find("'--help'"), std::string::npos);
    EXPECT_NE(parseCommandLine({"--coach", "-x"}).text.find("'-x'"), std::string::npos);
    // The repeated argument is the one quoted, not the different one standing between its two
    // uses.
    EXPECT_NE(parseCommandLine({"--ascii", "--coach", "--ascii"}).text.find("'--ascii'"),
              std::string::npos);
    EXPECT_NE(parseCommandLine({"--help"}).text.find("--ascii"), std::string::npos);
}

}  // namespace
