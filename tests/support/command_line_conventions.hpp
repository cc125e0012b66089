#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The conventions drawpoker and drawpoker-odds share, as one table both
// programs' tests run: -h/--help and -V/--version anywhere before "--", the
// first of them winning over everything else; an option given twice, or one
// unknown, a single line on standard error and exit status 2; --help a GNU
// list of options.
namespace conventions {

// What one run of a program's command line would print, and its status.
struct Run {
    int exitCode = 0;
    std::string out;
    std::string err;
};
using Runner = std::function<Run(const std::vector<std::string>&)>;

enum class Answer { help, version, usageError };

// `option` is one the program takes without a value; "OPT" in the table
// stands for it.
inline void expectConventions(const std::string& program, const std::string& option,
                              const Runner& run) {
    struct Case {
        std::vector<std::string> arguments;
        Answer answer;
        std::string says;  // in the error line
    };
    const Case cases[] = {
        {{"-h"}, Answer::help, ""},
        {{"--help"}, Answer::help, ""},
        {{"-V"}, Answer::version, ""},
        {{"--version"}, Answer::version, ""},
        {{"OPT", "--help"}, Answer::help, ""},
        {{"--help", "OPT"}, Answer::help, ""},
        {{"OPT", "-V"}, Answer::version, ""},
        // Help and version win over any mistake beside them.
        {{"--no-such", "-h"}, Answer::help, ""},
        {{"OPT", "OPT", "--version"}, Answer::version, ""},
        {{"-V", "stray"}, Answer::version, ""},
        // Of the two, the first decides.
        {{"--version", "--help"}, Answer::version, ""},
        {{"-h", "-V"}, Answer::help, ""},
        // After "--" nothing is an option, not even help.
        {{"--", "--help"}, Answer::usageError, "'--help'"},
        {{"OPT", "OPT"}, Answer::usageError, "'OPT' is given twice"},
        {{"--no-such"}, Answer::usageError, "unknown option '--no-such'"},
        {{"-x"}, Answer::usageError, "unknown option '-x'"},
        {{"--help=me"}, Answer::usageError, "unknown option '--help=me'"},
        {{"-hV"}, Answer::usageError, "unknown option '-hV'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        std::replace(arguments.begin(), arguments.end(), std::string("OPT"), option);
        std::string says = c.says;
        if (const auto at = says.find("OPT"); at != std::string::npos) {
            says.replace(at, 3, option);
        }
        SCOPED_TRACE(program + " " + ::testing::PrintToString(arguments));
        const Run got = run(arguments);
        switch (c.answer) {
            case Answer::help:
                EXPECT_EQ(got.exitCode, 0);
                EXPECT_EQ(got.out.rfind("usage: " + program + " ", 0), 0u) << got.out;
                EXPECT_EQ(got.err, "");
                break;
            case Answer::version:
                EXPECT_EQ(got.exitCode, 0);
                EXPECT_TRUE(std::regex_match(got.out, std::regex(program + R"( \S+\n)")))
                    << got.out;
                EXPECT_EQ(got.err, "");
                break;
            case Answer::usageError:
                EXPECT_EQ(got.exitCode, 2);
                EXPECT_EQ(got.out, "");
                EXPECT_EQ(got.err.rfind(program + ": ", 0), 0u) << got.err;
                EXPECT_NE(got.err.find(says), std::string::npos) << got.err;
                EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), 1) << got.err;
                EXPECT_TRUE(got.err.ends_with(" (see --help)\n")) << got.err;
                break;
        }
    }
}

// The help as GNU programs write it: a usage line, a one-line summary, the
// options one a line ("  -h, --help   what it does", or six spaces where an
// option has no short form), and where to read more: the manual. Every line
// fits 80 columns. `options` are the long forms, in the order listed.
inline void expectGnuHelp(const std::string& program, const std::string& help,
                          const std::vector<std::string>& options) {
    SCOPED_TRACE(program + " --help");
    std::vector<std::string> lines;
    std::istringstream in(help);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_GE(lines.size(), 4u) << help;
    EXPECT_EQ(lines[0].rfind("usage: " + program + " [OPTION]...", 0), 0u) << help;
    EXPECT_FALSE(lines[1].empty()) << help;
    EXPECT_EQ(lines[2], "") << help;
    const std::regex row(R"((  -[A-Za-z], |      )(--[a-z]*)( [A-Z]+)? {2,}\S.*)");
    std::vector<std::string> listed;
    std::size_t i = 3;
    for (std::smatch match; i < lines.size() && std::regex_match(lines[i], match, row); ++i) {
        listed.push_back(match[2]);
    }
    EXPECT_EQ(listed, options) << help;
    EXPECT_NE(help.find("  -h, --help "), std::string::npos) << help;
    EXPECT_NE(help.find("  -V, --version "), std::string::npos) << help;
    EXPECT_NE(lines.back().find(program + "(6)"), std::string::npos) << help;
    for (const std::string& line : lines) {
        // Columns, not bytes: a UTF-8 character is one of them.
        const auto columns =
            std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(columns, 80) << line;
    }
}

}  // namespace conventions
