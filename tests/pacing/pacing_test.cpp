#include "pacing/pacing.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "screen/machine/text_screen.hpp"
#include "support/screen_dump.hpp"
#include "support/scripted_device.hpp"

namespace {

// Keeps every page the game shows, so a test can look between the steps of
// a slide: the screen is shown at each pause, that is before every step.
class FrameRecorder : public ScriptedDevice {
  public:
    std::vector<PageBytes> shown;
    void present(const PageBytes& page) override {
        ScriptedDevice::present(page);
        shown.push_back(page);
    }
};

std::uint8_t charIn(const PageBytes& page, int row, int column) {
    return page[static_cast<std::size_t>(80 * (row - 1) + 2 * (column - 1))];
}
std::uint8_t attrIn(const PageBytes& page, int row, int column) {
    return page[static_cast<std::size_t>(80 * (row - 1) + 2 * (column - 1) + 1)];
}

constexpr Card aceOfHearts = 0;
constexpr Card sevenOfDiamonds = 19;
constexpr Card tenOfClubs = 35;
constexpr Card kingOfSpades = 51;
constexpr Card twoOfSpades = 40;

class Pacing : public ::testing::Test {
  protected:
    Pacing() : screen(device) {
        buildCardFaces(game);
        loadBetColumnOffsets(game);
        screen.openTextScreen();
        game.handCards = {aceOfHearts, sevenOfDiamonds, tenOfClubs, kingOfSpades, twoOfSpades};
    }

    int pauses() const { return device.sleepCount(SleepReason::pacingPause); }
    int clockWaits() const { return device.sleepCount(SleepReason::clockWait); }

    // The card at position k as it stands on the table page, row by row.
    CardPicture cardAt(int k) const {
        CardPicture rows;
        for (int j = 0; j < 7; ++j) {
            for (int column = 6 * k - 4; column <= 6 * k; ++column) {
                rows[static_cast<std::size_t>(j)] +=
                    static_cast<char>(screen.video().charAt(tablePage, 16 + j, column));
            }
        }
        return rows;
    }
    const CardPicture& faceOf(Card card) const { return game.cardFace(card / 13, card % 13 + 1); }

    // The kinds of the sleeps in order: P a pause, C a clock wait.
    std::string sleepKinds() const {
        std::string kinds;
        for (const auto& sleep : device.sleeps) {
            kinds += sleep.why == SleepReason::pacingPause ? 'P'
                     : sleep.why == SleepReason::clockWait ? 'C'
                                                           : 'S';
        }
        return kinds;
    }

    FrameRecorder device;
    TextScreen screen;
    GameState game;
};

TEST_F(Pacing, PauseIsFiveDelayUnitsPerSpeedStep) {
    struct Case {
        int dealSpeed;
        std::int64_t units;
    };
    for (const Case& c : {Case{1, 5}, Case{151, 755}, Case{301, 1505}, Case{maxDealSpeed, 32255}}) {
        device.forgetHistory();
        game.dealSpeed = c.dealSpeed;
        EXPECT_EQ(pauseCount(game), c.units);
        pacingPause(game, screen);
        ASSERT_EQ(device.sleeps.size(), 1u) << "speed " << c.dealSpeed;
        const auto& sleep = device.sleeps.front();
        EXPECT_EQ(sleep.why, SleepReason::pacingPause);
        EXPECT_EQ(sleep.until - sleep.from, c.units * TextScreen::delayUnit)
            << "speed " << c.dealSpeed;
    }
}

TEST_F(Pacing, TheLargestSpeedStillFitsASixteenBitCount) {
    EXPECT_LE(maxDealSpeed * 5, 32767);
    EXPECT_GT((maxDealSpeed + slowDownStep) * 5, 32767);
}

TEST_F(Pacing, SlideFillsTheBottomRowRightAfterEachScroll) {
    // Position 2 covers columns 8..12; columns 7 and 13 are its neighbours.
    screen.setColours(1, 1);
    for (int row = 16; row <= 22; ++row) {
        screen.placeCursor(row, 7);
        screen.writeText("ooooooo");
    }
    const CardPicture rows = {"11111", "22222", "33333", "44444", "55555", "66666", "77777"};
    device.shown.clear();
    slideInCard(game, screen, 2, rows, 4, 7);

    ASSERT_EQ(pauses(), 7);
    ASSERT_EQ(device.shown.size(), 7u) << "one frame a pause";
    // Frame i is shown before step i + 1, so it holds the card after i steps;
    // the video memory after the call holds it after all seven.
    std::vector<PageBytes> afterSteps(device.shown.begin(), device.shown.end());
    afterSteps.push_back(screen.video().page(tablePage));
    for (int steps = 0; steps <= 7; ++steps) {
        const PageBytes& page = afterSteps[static_cast<std::size_t>(steps)];
        for (int row = 16; row <= 22; ++row) {
            const int pictureRow = row - (23 - steps);  // 0-based, negative above the card
            const char expected = pictureRow >= 0 ? static_cast<char>('1' + pictureRow) : 'o';
            const int expectedAttr = pictureRow >= 0 ? 0x74 : 0x11;
            for (int column = 8; column <= 12; ++column) {
                EXPECT_EQ(charIn(page, row, column), expected)
                    << "after " << steps << " steps, row " << row << " column " << column;
                EXPECT_EQ(attrIn(page, row, column), expectedAttr)
                    << "after " << steps << " steps, row " << row << " column " << column;
            }
            EXPECT_EQ(charIn(page, row, 7), 'o');
            EXPECT_EQ(charIn(page, row, 13), 'o');
        }
    }
}

TEST_F(Pacing, FreshDealShowsAllFiveWithoutClockWaits) {
    game.initialDeal = true;
    game.discardFlags = {false, true, false, true, false};  // ignored on a fresh deal
    game.backgroundColour = 4;
    revealCards(game, screen);

    EXPECT_EQ(pauses(), 40);
    EXPECT_EQ(clockWaits(), 0);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(cardAt(k), faceOf(game.handCards[static_cast<std::size_t>(k - 1)]))
            << "position " << k;
    }
    // Hearts and diamonds red on grey, clubs and spades black on grey.
    EXPECT_EQ(screen.video().attrAt(tablePage, 16, 2), 0x74);
    EXPECT_EQ(screen.video().attrAt(tablePage, 22, 12), 0x74);
    EXPECT_EQ(screen.video().attrAt(tablePage, 19, 16), 0x70);
    EXPECT_EQ(screen.video().attrAt(tablePage, 16, 30), 0x70);
    EXPECT_FALSE(game.initialDeal);
    EXPECT_EQ(screen.video().currentAttribute(), 0x47);
}

TEST_F(Pacing, ReplacementsComeOneAClockChangeAndOnlyWhereDiscarded) {
    screen.setColours(0, 4);
    for (int row = 16; row <= 22; ++row) {
        screen.placeCursor(row, 2);
        screen.writeText("XXXXX XXXXX XXXXX XXXXX XXXXX");
    }
    const CardPicture back = cardAt(1);
    device.setTimeOfDay(10, 20, 30, 40);
    game.initialDeal = false;
    game.discardFlags = {false, true, false, true, false};
    revealCards(game, screen);

    // Each replacement waits for the clock first, then blanks, pauses and slides.
    EXPECT_EQ(sleepKinds(), "CPPPPPPPPCPPPPPPPP");
    EXPECT_EQ(clockWaits(), 2);
    EXPECT_EQ(cardAt(2), faceOf(sevenOfDiamonds));
    EXPECT_EQ(cardAt(4), faceOf(kingOfSpades));
    for (int k : {1, 3, 5}) {
        EXPECT_EQ(cardAt(k), back) << "held position " << k;
    }
    EXPECT_EQ(screen.video().attrAt(tablePage, 16, 8), 0x74);
    EXPECT_EQ(screen.video().attrAt(tablePage, 16, 20), 0x70);
    EXPECT_EQ(screen.video().attrAt(tablePage, 16, 14), 0x40);
    EXPECT_FALSE(game.initialDeal);
    EXPECT_EQ(screen.video().currentAttribute(), 0x17);
}

TEST_F(Pacing, ReplacementWaitsOnTheOldBackThenRisesFromABlankedPlace) {
    game.backgroundColour = 4;
    screen.setColours(0, 4);
    for (int row = 16; row <= 22; ++row) {
        screen.placeCursor(row, 8);
        screen.writeText("XXXXX");
    }
    device.setTimeOfDay(10, 20, 30, 40);
    game.initialDeal = false;
    game.discardFlags = {false, true, false, false, false};
    device.shown.clear();
    revealCards(game, screen);

    // Frames: the clock wait, the pause after the blanking, then the pause
    // before each of the seven steps; frame 3 shows the card after one step.
    ASSERT_EQ(device.shown.size(), 9u);
    for (int row = 16; row <= 22; ++row) {
        for (int column = 8; column <= 12; ++column) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            EXPECT_EQ(charIn(device.shown[0], row, column), 'X') << "the back waits for the clock";
            EXPECT_EQ(attrIn(device.shown[0], row, column), 0x40);
            EXPECT_EQ(charIn(device.shown[1], row, column), ' ');
            EXPECT_EQ(attrIn(device.shown[1], row, column), 0x44);
            // After the first step the blanked place, not the old back, lies
            // above the card's first row.
            const bool cardRow = row == 22;
            EXPECT_EQ(
                charIn(device.shown[3], row, column),
                cardRow ? faceOf(sevenOfDiamonds)[0][static_cast<std::size_t>(column - 8)] : ' ');
            EXPECT_EQ(attrIn(device.shown[3], row, column), cardRow ? 0x74 : 0x44);
        }
    }
}

TEST_F(Pacing, ReplacementRevealWithNothingDiscardedOnlyResetsTheState) {
    game.initialDeal = false;
    game.backgroundColour = 4;
    const std::string before = pageText(screen.video(), tablePage);
    revealCards(game, screen);

    EXPECT_EQ(pauses(), 0);
    EXPECT_EQ(clockWaits(), 0);
    EXPECT_EQ(pageText(screen.video(), tablePage), before);
    EXPECT_FALSE(game.initialDeal);
    EXPECT_EQ(screen.video().currentAttribute(), 0x47);
}

}  // namespace
