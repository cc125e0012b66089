/*
 * Checks that a progress line and the record behind it convert both ways without loss, and that a
 * damaged or impossible line is refused. One sample hand is the base: it is compared with the
 * format document's example, altered and read back, and spoilt to make bad lines. Refusal is tried
 * both with a check that no longer matches and with a matching check over wrong fields.
 */
#include "trainer/record.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

HandRecord royalDraw() {
    HandRecord hand;
    // The last number is the offset from UTC in minutes: 60 is written +0100.
    hand.time = {2025, 1, 4, 11, 7, 5, 60};
    hand.mode = TrainerMode::quiz;
    hand.coins = 5;
    hand.cards = *parseCards("Th Js 3s Qs Ks");
    hand.judged = Judged::mistake;
    hand.hinted = true;
    // Held cards are bits, one per place: 31 holds all five, 0b11011 below leaves out the middle
    // one, 3s.
    hand.kept = {31, Fraction(11, 1), "PAT FLUSH"};
    hand.best = {0b11011, Fraction(996, 47), "4 TO A ROYAL"};
    hand.chart = hand.best;
    return hand;
}

// A line with its check made good again, the fields as given.
std::string sealed(const std::string& body) {
    // Eight hex digits and the closing null fit; the padding keeps a small check at eight digits.
    std::array<char, 16> check{};
    std::snprintf(check.data(), check.size(), "%08x", lineCheck(body));
    return body + " | crc " + check.data();
}

// Lines already stored carry this check, so another algorithm would make them unreadable.
TEST(Record, TheCheckIsZlibsCrc32) {
    EXPECT_EQ(lineCheck("123456789"), 0xCBF43926U);  // the standard check value
}

// The examples of doc/progress-format.md are lines this code writes and reads.
TEST(Record, TheDocumentsExamplesReadBack) {
    std::ifstream doc(std::string(DRAWPOKER_SOURCE_DIR) + "/doc/progress-format.md");
    ASSERT_TRUE(doc.good());
    int read = 0;
    for (std::string line; std::getline(doc, line);) {
        // Examples are the lines indented by four spaces that carry a check; other text is passed
        // over.
        if (!line.starts_with("    ") || line.find(" | crc ") == std::string::npos) {
            continue;
        }
        const std::string text = line.substr(4);
        if (const auto hand = parseHandLine(text)) {
            EXPECT_EQ(recordLine(*hand), text + "\n");
            // The document's hand and royalDraw() must change together.
            EXPECT_EQ(*hand, royalDraw());
        } else if (const auto day = parseDayLine(text)) {
            EXPECT_EQ(dayLine(*day), text + "\n");
        } else if (const auto confusion = parseConfusionLine(text)) {
            EXPECT_EQ(confusionLine(*confusion), text + "\n");
        } else {
            ADD_FAILURE() << "not read: " << text;
        }
        ++read;
    }
    // Without this count the test would pass if no example were found.
    EXPECT_EQ(read, 3);
}

TEST(Record, EveryHandReadsBackAsWritten) {
    HandRecord hand = royalDraw();
    // The offset of -570 minutes is 9 hours 30 west, written -0930.
    hand.time = {2031, 12, 31, 23, 59, 60, -570};  // a leap second, west of UTC
    hand.mode = TrainerMode::drill;
    hand.game = PlayMode::lowball;
    hand.judged = Judged::chartException;
    hand.hinted = false;
    // No held card is written as "-", and an empty name leaves nothing after the value.
    hand.kept = {0, Fraction(1643, 1081), ""};  // draw five, on no line
    const std::string line = recordLine(hand);
    EXPECT_NE(line.find(" -0930 | drill lowball 5 | "), std::string::npos) << line;
    EXPECT_NE(line.find(" | exception | kept - 1643/1081 | "), std::string::npos) << line;
    ASSERT_EQ(line.back(), '\n');
    EXPECT_EQ(parseHandLine(line.substr(0, line.size() - 1)), hand);
}

// Lines that are not what they seem are not read, whether the check fails
// or the fields are wrong under a good check.
TEST(Record, ALineThatIsNotWholeAndRightIsNotRead) {
    const std::string good = recordLine(royalDraw()).substr(0, recordLine(royalDraw()).size() - 1);
    // The last separator stands before the check, so this cuts off just the check.
    const std::string body = good.substr(0, good.rfind(" | "));
    std::string flipped = good;
    // 996/47 becomes 896/47 under the old check.
    flipped[flipped.find("996")] = '8';
    const std::vector<std::string> bad = {
        flipped,                          // a changed digit
        good.substr(0, good.size() - 3),  // cut short
        body,                             // no check
        sealed(body + " | extra"),
        sealed("hand 2025-01-04 11:07:05 +0100 | quiz high 6 | Th Js 3s Qs Ks | best | kept - "
               "0/1 | best - 0/1 | chart - 0/1"),  // six coins
        sealed("hand 2025-01-04 11:07:05 +0100 | quiz high 1 | Th Js 3s Qs Qs | best | kept - "
               "0/1 | best - 0/1 | chart - 0/1"),  // a card twice
        sealed("hand 2025-13-04 11:07:05 +0100 | quiz high 1 | Th Js 3s Qs Ks | best | kept - "
               "0/1 | best - 0/1 | chart - 0/1"),  // month 13
        sealed("hand 2025-01-04 11:07:05 +0100 | quiz high 1 | Th Js 3s Qs Ks | best | kept 21 "
               "0/1 | best - 0/1 | chart - 0/1"),  // places out of order
        sealed("hand 2025-01-04 11:07:05 +0100 | quiz high 1 | Th Js 3s Qs Ks | best | kept - "
               "1/0 | best - 0/1 | chart - 0/1"),  // no denominator
        sealed("hand 2025-01-04 11:07:05 +0100 | lesson high 1 | Th Js 3s Qs Ks | best | kept - "
               "0/1 | best - 0/1 | chart - 0/1"),
        sealed("hand 2025-01-04 11:07:05 +0100 | quiz high 1 | Th Js 3s Qs Ks | best hint | kept "
               "- 0/1 | best - 0/1 | chart - 0/1"),
    };
    // The sealed hands above each differ from this accepted line in one field, so that field is
    // what gets them refused.
    EXPECT_TRUE(
        parseHandLine(sealed("hand 2025-01-04 11:07:05 +0100 | quiz high 1 | Th Js 3s Qs "
                             "Ks | best | kept - 0/1 | best - 0/1 | chart - 0/1")));
    for (const std::string& line : bad) {
        EXPECT_FALSE(parseHandLine(line)) << line;
    }
}

}  // namespace
