// drawpoker --coach in a pseudo-terminal: the panel beside the grid, the
// grid itself as it is without the coach.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/terminal_session.hpp"

namespace {

using Options = TerminalSession::Options;

const std::string helpTitle = "drawpoker  -  video draw poker";
const std::string enter = "\r";
const std::string esc = "\x1b";

Options sized(int rows, int columns, bool coach) {
    Options options;
    options.rows = rows;
    options.columns = columns;
    if (coach) {
        // Nothing kept of the hands: a test leaves no record behind.
        options.arguments = {"--coach", "--no-history"};
    }
    return options;
}

// A row of the screen cut into its characters.
std::vector<std::string> cells(const std::string& utf8) {
    std::vector<std::string> out;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0U) == 0x80U && !out.empty()) {
            out.back() += c;
        } else {
            out.emplace_back(1, c);
        }
    }
    return out;
}

std::string columns(const TerminalSession& session, int row, int from, int to) {
    const std::vector<std::string> all = cells(session.row(row));
    std::string text;
    for (int c = from; c < to && c < static_cast<int>(all.size()); ++c) {
        text += all[static_cast<std::size_t>(c)];
    }
    return text;
}

// In 80 columns the grid stands at columns 20..59; beside the coach's panel
// at 0..39, the panel from 41 on.
constexpr int gridLeft = 20;
constexpr int gridRight = 60;
constexpr int coachedLeft = 0;
constexpr int panelLeft = 41;

bool panelShows(const TerminalSession& session, const std::string& text) {
    for (int r = 0; r < 24; ++r) {
        if (columns(session, r, panelLeft, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The coached grid is the plain one, moved left to make room for the panel.
void expectSameGrid(const TerminalSession& plain, const TerminalSession& coached) {
    constexpr int shift = gridLeft - coachedLeft;
    for (int r = 0; r < 24; ++r) {
        EXPECT_EQ(columns(coached, r, coachedLeft, gridRight - shift),
                  columns(plain, r, gridLeft, gridRight))
            << "row " << r;
        for (int c = gridLeft; c < gridRight; ++c) {
            const auto a = plain.coloursAt(r, c);
            const auto b = coached.coloursAt(r, c - shift);
            ASSERT_TRUE(a.ink == b.ink && a.background == b.background) << r << "," << c;
        }
        // Nothing in the column between.
        EXPECT_EQ(columns(coached, r, gridRight - shift, panelLeft), " ") << "row " << r;
    }
}

// The threads the game has besides the one that draws, by what they block:
// each number is a thread's blocked set (bit n-1 for signal n).
std::vector<std::uint64_t> otherThreadsBlocked(pid_t game) {
    std::vector<std::uint64_t> masks;
    std::error_code error;
    const std::string tasks = "/proc/" + std::to_string(game) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        if (task.path().filename() == std::to_string(game)) {
            continue;
        }
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("SigBlk:")) {
                masks.push_back(std::stoull(line.substr(7), nullptr, 16));
            }
        }
    }
    return masks;
}

// The thread that builds the coach's tables at start-up takes no signal sent
// to the game: a terminate then always finds the drawing thread, which hands
// the terminal back with no frame half-written behind it.
TEST(CoachInTerminal, TheTablesThreadTakesNoSignalsSentToTheGame) {
    TerminalSession session(sized(24, 80, true));
    int seen = 0;
    session.waitUntil(
        [&] {
            for (const std::uint64_t blocked : otherThreadsBlocked(session.gamePid())) {
                ++seen;
                for (const int s : {SIGTERM, SIGINT, SIGHUP, SIGWINCH}) {
                    EXPECT_NE(blocked & (std::uint64_t{1} << (s - 1)), 0U) << "signal " << s;
                }
            }
            return session.screenText().find(helpTitle) != std::string::npos && seen > 0;
        },
        std::chrono::seconds(5));
    EXPECT_GT(seen, 0);
}

TEST(CoachInTerminal, PanelBesideTheGridAtEightyByTwentyFour) {
    TerminalSession plain(sized(24, 80, false));
    TerminalSession coached(sized(24, 80, true));
    ASSERT_TRUE(plain.waitForText(helpTitle)) << plain.screenText();
    ASSERT_TRUE(coached.waitForText("SESSION")) << coached.screenText();
    EXPECT_EQ(columns(coached, 0, panelLeft, 80), "HIGH POKER      1 COIN" + std::string(17, ' '));
    expectSameGrid(plain, coached);

    plain.type(enter);
    coached.type(enter);
    ASSERT_TRUE(plain.waitForText("C=Change Coin")) << plain.screenText();
    ASSERT_TRUE(coached.waitForText("C=Change Coin")) << coached.screenText();
    expectSameGrid(plain, coached);

    // The deal: the best hold; a discard: the player's hold follows it.
    coached.type(enter);
    ASSERT_TRUE(coached.waitUntil([&] { return panelShows(coached, "BEST HOLD"); }))
        << coached.screenText();
    ASSERT_TRUE(coached.waitForText("HOLD  HOLD")) << coached.screenText();
    // Every card held as dealt, then the first thrown.
    constexpr int yourCards = 7;
    constexpr int verdictRow = 8;
    ASSERT_TRUE(coached.waitUntil([&] {
        return columns(coached, yourCards, panelLeft, 80).find("--") == std::string::npos &&
               !columns(coached, yourCards, panelLeft, 80).starts_with(" ");
    })) << coached.screenText();
    coached.type("1");
    ASSERT_TRUE(coached.waitUntil([&] {
        return columns(coached, yourCards, panelLeft, 80).starts_with("-- ");
    })) << coached.screenText();
    // The verdict in its colour, its sign saying the same.
    const std::string verdict = columns(coached, verdictRow, panelLeft, 80);
    const int ink = coached.coloursAt(verdictRow, panelLeft).ink;
    if (verdict.starts_with("✓ best")) {
        EXPECT_EQ(ink, 2) << verdict;
    } else {
        EXPECT_TRUE(verdict.starts_with("✗ costs ")) << coached.screenText();
        EXPECT_EQ(ink, 1) << verdict;
    }
    EXPECT_EQ(coached.coloursAt(verdictRow - 1, panelLeft).ink, -1);
    coached.type(enter);
    ASSERT_TRUE(coached.waitForText("ANY KEY TO PLAY AGAIN", std::chrono::seconds(15)))
        << coached.screenText();
    ASSERT_TRUE(coached.waitUntil([&] { return panelShows(coached, "SESSION         1 HAND"); }))
        << coached.screenText();
    EXPECT_TRUE(panelShows(coached, "✓ best") || panelShows(coached, "✗ cost "))
        << coached.screenText();

    // Once the game is over, the review stays on the shell's screen.
    coached.type(esc);
    ASSERT_TRUE(coached.waitForText("QUIT?")) << coached.screenText();
    coached.type("y");
    int status = 0;
    ASSERT_TRUE(coached.waitForExit(status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(coached.alternateScreen());
    EXPECT_NE(coached.screenText().find("The coach's review: 1 hand, "), std::string::npos)
        << coached.screenText();
}

TEST(CoachInTerminal, NarrowTerminalHidesThePanelUntilWidened) {
    TerminalSession session(sized(25, 40, true));
    ASSERT_TRUE(session.waitForText(helpTitle)) << session.screenText();
    session.type(enter);
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
    EXPECT_EQ(session.screenText().find("SESSION"), std::string::npos) << session.screenText();

    session.resize(24, 80);
    ASSERT_TRUE(session.waitUntil([&] { return panelShows(session, "SESSION"); }))
        << session.screenText();
    EXPECT_EQ(columns(session, 0, coachedLeft, coachedLeft + 1), "┌");

    session.resize(24, 79);
    // The panel may be gone a moment before the grid is drawn again.
    EXPECT_TRUE(session.waitUntil([&] {
        const std::string shown = session.screenText();
        return shown.find("SESSION") == std::string::npos &&
               shown.find("C=Change Coin") != std::string::npos;
    })) << session.screenText();
    // No row beside the grid to say so in; with one, it is said there.
    EXPECT_EQ(session.screenText().find("The coach needs"), std::string::npos);
    session.resize(26, 79);
    ASSERT_TRUE(session.waitUntil([&] {
        return session.row(25).find("The coach needs a terminal 80 columns wide.") !=
               std::string::npos;
    })) << session.screenText();
    const std::size_t once = session.screenText().find("The coach needs");
    EXPECT_EQ(session.screenText().find("The coach needs", once + 1), std::string::npos);
}

// drawpoker --coach > review.txt: the game on the controlling terminal, the
// review in the file.
TEST(CoachInTerminal, WithOutputToAFileTheGameDrawsOnTheTerminal) {
    Options options = sized(24, 80, true);
    options.outputPath = ::testing::TempDir() + "drawpoker-review-" + std::to_string(getpid());
    TerminalSession session(options);
    ASSERT_TRUE(session.waitForText(helpTitle)) << session.screenText();
    session.type(enter);
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
    session.type(enter);
    ASSERT_TRUE(session.waitUntil([&] { return panelShows(session, "BEST HOLD"); }))
        << session.screenText();
    session.type(enter);
    ASSERT_TRUE(session.waitForText("ANY KEY TO PLAY AGAIN", std::chrono::seconds(15)))
        << session.screenText();
    session.type(esc);
    ASSERT_TRUE(session.waitForText("QUIT?")) << session.screenText();
    session.type("y");
    int status = 0;
    ASSERT_TRUE(session.waitForExit(status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(session.screenText().find("The coach's review"), std::string::npos);
    std::ifstream file(options.outputPath);
    const std::string review((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
    std::remove(options.outputPath.c_str());
    EXPECT_TRUE(review.starts_with("The coach's review: 1 hand, ")) << review;
}

TEST(CoachInTerminal, OutsideUtf8TheSuitsAreLetters) {
    Options options = sized(24, 80, true);
    options.environment["LANG"] = "C";
    options.environment["LC_ALL"] = "C";
    TerminalSession session(options);
    ASSERT_TRUE(session.waitForText("SESSION")) << session.screenText();
    session.type(enter);
    ASSERT_TRUE(session.waitForText("C=Change Coin")) << session.screenText();
    session.type(enter);
    ASSERT_TRUE(session.waitUntil([&] { return panelShows(session, "TOP FIVE"); }))
        << session.screenText();
    for (int r = 0; r < 24; ++r) {
        for (const std::string& cell : cells(columns(session, r, panelLeft, 80))) {
            EXPECT_EQ(cell.size(), 1u) << "row " << r << ": " << columns(session, r, panelLeft, 80);
        }
    }
}

}  // namespace
