/*
 * Checks the arithmetic behind the sound queue, from durations and pitches up to whole tunes.
 * parseTune() turns a tune string into entries of frequency and length in units, and
 * unitsToNanos() converts such units to time. TuneSettings is passed in and updated, so the order
 * of parseTune() calls on one object matters.
 */
#include "screen/machine/sound_queue.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

TEST(UnitsToNanos, CountsTimerPeriodsExactlyWithoutOverflow) {
    EXPECT_EQ(unitsToNanos(0), 0);
    EXPECT_EQ(unitsToNanos(-5), 0);
    EXPECT_EQ(unitsToNanos(1), 1'716'421);  // 2048 / 1193180 s, rounded down
    // Rounding happens once, on the whole product: 144 times the rounded single unit would give
    // only 247,164,624.
    EXPECT_EQ(unitsToNanos(144), 247'164'719);
    // A second's worth of timer counts in units is exactly 2048 s, however
    // many of them; the plain product would overflow from about 4.5 million.
    EXPECT_EQ(unitsToNanos(1'193'180), 2048LL * 1'000'000'000);
    EXPECT_EQ(unitsToNanos(5 * 1'193'180LL), 5 * 2048LL * 1'000'000'000);
    EXPECT_EQ(unitsToNanos(5 * 1'193'180LL + 1), 5 * 2048LL * 1'000'000'000 + 1'716'421);
    // The largest input has no representable result, so it is capped at the largest Instant.
    EXPECT_EQ(unitsToNanos(std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<Instant>::max());
}

TEST(ToneEntry, TicksBecomeUnitsCappedAtTheLongestEntry) {
    struct Case {
        int hz;
        std::int64_t ticks;
        ToneEntry entry;
    };
    // A tick is 32 units: 2047 ticks give 65504, while 2048 would give 65536 and are capped at
    // 65535. The largest tick count must reach the cap without overflowing on the way. Negative
    // ticks and negative frequencies become 0.
    const std::vector<Case> cases = {
        {100, 1, {100, 32}},       {100, 0, {100, 0}},
        {100, -3, {100, 0}},       {440, 2047, {440, 65504}},
        {440, 2048, {440, 65535}}, {440, std::numeric_limits<std::int64_t>::max(), {440, 65535}},
        {-5, 1, {0, 32}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toneEntry(c.hz, c.ticks), c.entry) << c.hz << " Hz, " << c.ticks << " ticks";
    }
}

TEST(NotePitch, HalvesTheTopOctaveAtOnceRoundingHalfUp) {
    struct Case {
        char letter;
        int accidental;
        int octave;
        int hz;
    };
    // Octave 6 is the reference. C in octave 0 is 4186 / 64 = 65.4, so 65; halving and rounding
    // step by step would pass through 1047, 524, 262 and 131 and end at 66. A letter that is no
    // note gives 0.
    const std::vector<Case> cases = {
        {'C', 0, 6, 4186},
        {'B', 0, 6, 7902},
        {'C', 0, 4, 1047},
        {'A', 0, 0, 110},
        {'C', 0, 0, 65},
        {'c', 0, 4, 1047},
        {'C', 1, 4, 1109},
        {'D', -1, 4, 1109},
        {'F', 1, 5, 2960},
        // C flat is the B below, B sharp the C above.
        {'C', -1, 4, 988},
        {'B', 1, 4, 2093},
        {'B', 1, 6, 8372},
        {'C', -1, 0, 62},
        {'H', 0, 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(notePitch(c.letter, c.accidental, c.octave), c.hz)
            << c.letter << " " << c.accidental << " octave " << c.octave;
    }
}

TEST(ParseTune, TheCoinTuneIsANoteAndItsSilence) {
    TuneSettings settings;
    // The note sounds for 126 units and is followed by 18 units at 0 Hz, together 144, about a
    // quarter of a second.
    EXPECT_EQ(parseTune("L8O6C", settings), (std::vector<ToneEntry>{{4186, 126}, {0, 18}}));
    EXPECT_EQ(settings.length, 8);
    EXPECT_EQ(settings.octave, 6);
}

TEST(ParseTune, LengthAndOctaveCarryIntoLaterTunes) {
    TuneSettings settings;
    EXPECT_EQ(parseTune("C", settings), (std::vector<ToneEntry>{{1047, 254}, {0, 36}}))
        << "a quarter note in octave 4 at the start";
    parseTune("L8O6C", settings);
    EXPECT_EQ(parseTune("C", settings), (std::vector<ToneEntry>{{4186, 126}, {0, 18}}));
    // Only the octave changes here; the eighth-note length set two calls earlier still applies.
    EXPECT_EQ(parseTune("O4 E", settings), (std::vector<ToneEntry>{{1319, 126}, {0, 18}}));
}

TEST(ParseTune, SkipsBlanksUnknownCharactersAndSettingsOutOfRange) {
    struct Case {
        const char* tune;
        std::vector<ToneEntry> entries;
    };
    // A rejected or missing number leaves the setting as it was, so L0O7C and LOC both play the
    // starting quarter note in octave 4. The very long number must be rejected without
    // overflowing. Both # and + raise a note, so C+ and D- give the same 1109 Hz.
    const std::vector<Case> cases = {
        {" l8 o6 c ", {{4186, 126}, {0, 18}}},
        {"L8xO6?C", {{4186, 126}, {0, 18}}},
        {"L0O7C", {{1047, 254}, {0, 36}}},
        {"L65O9C", {{1047, 254}, {0, 36}}},
        {"L99999999999999999999C", {{1047, 254}, {0, 36}}},
        {"LOC", {{1047, 254}, {0, 36}}},
        {"L64O6A", {{7040, 15}, {0, 2}}},
        {"L1O6C#", {{4435, 1018}, {0, 145}}},
        {"O4C+D-", {{1109, 254}, {0, 36}, {1109, 254}, {0, 36}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // Settings carry over between calls, so a new object is needed for the cases to start from
        // the defaults.
        TuneSettings settings;
        EXPECT_EQ(parseTune(c.tune, settings), c.entries) << '"' << c.tune << '"';
        EXPECT_GE(settings.length, 1);
        EXPECT_LE(settings.length, 64);
        EXPECT_GE(settings.octave, 0);
        EXPECT_LE(settings.octave, 6);
    }
}

}  // namespace
