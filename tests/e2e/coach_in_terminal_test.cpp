// drawpoker --coach in a pseudo-terminal: the panel beside the grid, the
// grid itself as it is without the coach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/terminal_session.hpp"

namespace {

using Options = TerminalSession::Options;

const std::string helpTitle = "drawpoker  -  video draw poker";
const std::string enter = "\r";

Options sized(int rows, int columns, bool coach) {
    Options options;
    options.rows = rows;
    options.columns = columns;
    if (coach) {
        options.arguments = {"--coach"};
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

// In 80 columns the grid stands at columns 20..59; the panel from 61 on.
constexpr int gridLeft = 20;
constexpr int gridRight = 60;
constexpr int panelLeft = 61;

bool panelShows(const TerminalSession& session, const std::string& text) {
    for (int r = 0; r < 24; ++r) {
        if (columns(session, r, panelLeft, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void expectSameGrid(const TerminalSession& plain, const TerminalSession& coached) {
    for (int r = 0; r < 24; ++r) {
        EXPECT_EQ(columns(coached, r, gridLeft, gridRight), columns(plain, r, gridLeft, gridRight))
            << "row " << r;
        for (int c = gridLeft; c < gridRight; ++c) {
            const auto a = plain.coloursAt(r, c);
            const auto b = coached.coloursAt(r, c);
            ASSERT_TRUE(a.ink == b.ink && a.background == b.background) << r << "," << c;
        }
        // Nothing in the left margin, nor in the column between.
        EXPECT_EQ(columns(coached, r, 0, gridLeft), std::string(gridLeft, ' ')) << "row " << r;
        EXPECT_EQ(columns(coached, r, gridRight, panelLeft), " ") << "row " << r;
    }
}

TEST(CoachInTerminal, PanelBesideTheGridAtEightyByTwentyFour) {
    TerminalSession plain(sized(24, 80, false));
    TerminalSession coached(sized(24, 80, true));
    ASSERT_TRUE(plain.waitForText(helpTitle)) << plain.screenText();
    ASSERT_TRUE(coached.waitForText("SESSION")) << coached.screenText();
    EXPECT_EQ(columns(coached, 0, panelLeft, 80), "HIGH POKER   1 COIN");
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
    constexpr int yourHold = 6;
    ASSERT_TRUE(coached.waitUntil([&] {
        return columns(coached, yourHold, panelLeft, 80) == "stand pat:         ";
    })) << coached.screenText();
    coached.type("1");
    ASSERT_TRUE(coached.waitUntil([&] {
        return columns(coached, yourHold, panelLeft, 80) == "keep 2 3 4 5:      ";
    })) << coached.screenText();
    coached.type(enter);
    ASSERT_TRUE(coached.waitForText("ANY KEY TO PLAY AGAIN", std::chrono::seconds(15)))
        << coached.screenText();
    ASSERT_TRUE(coached.waitUntil([&] { return panelShows(coached, "SESSION      1 HAND"); }))
        << coached.screenText();
    EXPECT_TRUE(panelShows(coached, "your hold was best") ||
                panelShows(coached, "gave up on average:"))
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
    EXPECT_EQ(columns(session, 0, gridLeft, gridLeft + 1), "┌");

    session.resize(24, 79);
    ASSERT_TRUE(session.waitUntil([&] {
        return session.screenText().find("SESSION") == std::string::npos;
    })) << session.screenText();
    EXPECT_NE(session.screenText().find("C=Change Coin"), std::string::npos);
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
