/*
 * Hands word lists to parseCommandLine and checks the action, exit code, two option flags and
 * message that come back, so no game has to start. The helper run turns that result into the two
 * output streams and exit code the shared convention checks work on. The other tests call the
 * parser directly, one for lists that lead to play and one for lists it must refuse.
 */
#include "screen/linux/command_line.hpp"

#include <gtest/gtest.h>

#include "support/command_line_conventions.hpp"

namespace {

using Action = CommandLine::Action;

// As main prints it: a usage error on standard error, the rest on standard
// output.
conventions::Run run(const std::vector<std::string>& arguments) {
    const CommandLine command = parseCommandLine(arguments);
    conventions::Run got;
    got.exitCode = command.exitCode;
    (command.action == Action::usageError ? got.err : got.out) = command.text;
    return got;
}

// The shared checks take run as a callback and one sample option; --coach and --ascii each get a
// turn. The help check needs only the text, so it skips run.
TEST(CommandLine, KeepsTheConventionsOfBothPrograms) {
    conventions::expectConventions("drawpoker", "--coach", run);
    conventions::expectConventions("drawpoker", "--ascii", run);
    conventions::expectGnuHelp("drawpoker", parseCommandLine({"--help"}).text,
                               {"--coach", "--ascii", "--help", "--version"});
}

TEST(CommandLine, PlaysWithEachOptionOnceInAnyOrder) {
    struct Case {
        std::vector<std::string> arguments;
        bool coach;
        bool ascii;
    };
    // An empty list plays with both flags off, and a closing "--" with nothing after it is
    // accepted.
    const Case cases[] = {
        {{}, false, false},
        {{"--coach"}, true, false},
        {{"--ascii"}, false, true},
        {{"--ascii", "--coach"}, true, true},
        {{"--coach", "--"}, true, false},
    };
    for (const Case& c : cases) {
        // The checks below carry no message of their own; the trace adds the argument list to a
        // failure.
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandLine got = parseCommandLine(c.arguments);
        EXPECT_EQ(got.action, Action::play);
        EXPECT_EQ(got.exitCode, 0);
        EXPECT_EQ(got.coach, c.coach);
        EXPECT_EQ(got.ascii, c.ascii);
    }
}

// After "--" even a known option is a plain argument, so "--coach" there is unexpected, not
// unknown. An empty word and a single "-" count as arguments too.
TEST(CommandLine, NamesTheWordItCannotTake) {
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{"--coach", "--ascii", "--ascii"}, "'--ascii' is given twice"},
        {{"--coach", "--colour"}, "unknown option '--colour'"},
        {{"lowball"}, "unexpected argument 'lowball'"},
        {{""}, "unexpected argument ''"},
        {{"-"}, "unexpected argument '-'"},
        {{"--", "--coach"}, "unexpected argument '--coach'"},
    };
    for (const auto& c : cases) {
        const CommandLine got = parseCommandLine(c.arguments);
        EXPECT_EQ(got.action, Action::usageError) << got.text;
        EXPECT_EQ(got.exitCode, 2) << got.text;
        // Looks for the phrase anywhere in the text, so the wording around it may change.
        EXPECT_NE(got.text.find(c.says), std::string::npos) << got.text;
    }
}

}  // namespace
