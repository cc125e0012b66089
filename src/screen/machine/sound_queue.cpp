/*
 * Turns tone requests and tune texts into entries of a pitch and a length in sound units, and
 * converts units to nanoseconds. parseTune walks a tune letter by letter, asks notePitch for the
 * pitch of a note, and leaves length and octave in the caller's settings for the next tune.
 * Nothing here plays or waits; long entries are cut to maxEntryUnits.
 */
#include "screen/machine/sound_queue.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

constexpr std::int64_t nanosPerUnitNumerator = pcTimer::countsPerUnit * 1'000'000'000;

// One whole note at 120 quarter notes a minute, in units, times 120.
constexpr int wholeNoteUnitsAtTempo = 139776;

// Octave 6, C to B.
constexpr int topOctave = 6;
constexpr int octave6[12] = {4186, 4435, 4699, 4978, 5274, 5588,
                             5920, 6272, 6645, 7040, 7459, 7902};

int semitoneOf(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

// The number after a command letter, or -1 when no digit follows.
// Long digit runs saturate instead of overflowing; they are out of range anyway.
int readNumber(std::string_view text, std::size_t& pos) {
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) {
        return -1;
    }
    int value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        // The cap is applied at each digit, so value * 10 + 9 never passes 10,000,009 and fits an
        // int.
        value = std::min(value * 10 + (text[pos] - '0'), 1'000'000);
        ++pos;
    }
    return value;
}

}  // namespace

Instant unitsToNanos(std::int64_t units) {
    if (units <= 0) {
        return 0;
    }
    // Split by the timer rate so the product cannot overflow.
    std::int64_t whole = units / pcTimer::hz;
    // The rest is below 1,193,180, so its product stays under 2.5e18 and fits 64 bits. 32 units,
    // one tick, give 54,925,493 ns.
    std::int64_t rest = units % pcTimer::hz;
    if (whole > std::numeric_limits<Instant>::max() / nanosPerUnitNumerator - 1) {
        return std::numeric_limits<Instant>::max();
    }
    return whole * nanosPerUnitNumerator + rest * nanosPerUnitNumerator / pcTimer::hz;
}

ToneEntry toneEntry(int hz, std::int64_t ticks) {
    ToneEntry e;
    e.hz = std::max(hz, 0);
    if (ticks <= 0) {
        e.units = 0;
    } else if (ticks >= maxEntryUnits / unitsPerTick + 1) {
        // From 2,048 ticks on, the cap applies without multiplying, so a huge count cannot
        // overflow; 2,047 ticks still give 65,504 units.
        e.units = maxEntryUnits;
    } else {
        e.units = static_cast<int>(std::min<std::int64_t>(ticks * unitsPerTick, maxEntryUnits));
    }
    return e;
}

int notePitch(char letter, int accidental, int octave) {
    int semitone = semitoneOf(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    if (semitone < 0) {
        return 0;
    }
    octave = std::clamp(octave, 0, topOctave);
    semitone += std::clamp(accidental, -1, 1);
    // C flat is the B below and B sharp the C above, as on a keyboard.
    if (semitone < 0) {
        semitone += 12;
        --octave;
    } else if (semitone > 11) {
        semitone -= 12;
        ++octave;
    }
    int hz = octave6[semitone];
    // The table holds the top octave and each octave below is one halving: A in octave 2 is 7040 /
    // 16 = 440 Hz.
    int halvings = topOctave - octave;
    if (halvings < 0) {
        // Only B sharp in octave 6 gets here: it becomes C in octave 7, 4186 doubled to 8372.
        return hz << -halvings;
    }
    if (halvings == 0) {
        return hz;
    }
    // Halved all at once, rounding half up.
    return (hz + (1 << (halvings - 1))) >> halvings;
}

std::vector<ToneEntry> parseTune(std::string_view tune, TuneSettings& settings) {
    std::vector<ToneEntry> entries;
    std::size_t pos = 0;
    while (pos < tune.size()) {
        char command = static_cast<char>(std::toupper(static_cast<unsigned char>(tune[pos++])));
        if (command == 'L') {
            int n = readNumber(tune, pos);
            // A letter without digits reads as -1 and fails this check, so the setting stays.
            if (n >= 1 && n <= 64) {
                settings.length = n;
            }
        } else if (command == 'O') {
            int n = readNumber(tune, pos);
            if (n >= 0 && n <= topOctave) {
                settings.octave = n;
            }
        } else if (semitoneOf(command) >= 0) {
            int accidental = 0;
            if (pos < tune.size() && (tune[pos] == '#' || tune[pos] == '+')) {
                accidental = 1;
                ++pos;
            } else if (pos < tune.size() && tune[pos] == '-') {
                accidental = -1;
                ++pos;
            }
            long long beat = static_cast<long long>(settings.tempo) * settings.length;
            // Keeps a zero or negative length or tempo in the caller's settings from reaching the
            // division; the note is dropped.
            if (beat <= 0) {
                continue;
            }
            // At tempo 120 and length 4, beat is 480 and d is 139776 / 480 = 291 units: 254 of
            // note and 36 of silence, with one lost to rounding down.
            int d = static_cast<int>(wholeNoteUnitsAtTempo / beat);
            int hz = notePitch(command, accidental, settings.octave);
            entries.push_back({hz, std::min(7 * d / 8, maxEntryUnits)});
            entries.push_back({0, std::min(d / 8, maxEntryUnits)});
        }
        // Blanks and anything else are skipped.
    }
    return entries;
}
