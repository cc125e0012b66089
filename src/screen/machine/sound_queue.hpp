#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/machine/device.hpp"
#include "screen/machine/pc_timer.hpp"

// The timing of the PC speaker's sound queue. Durations are counted in sound
// units (pc_timer.hpp).
inline constexpr int unitsPerTick = pcTimer::unitsPerTick;
inline constexpr int maxEntryUnits = 65535;

// The length of a number of sound units on the monotonic clock.
Instant unitsToNanos(std::int64_t units);

// One entry of the queue: a pitch (0 = silence) and a duration in units.
struct ToneEntry {
    int hz = 0;
    int units = 0;
    bool operator==(const ToneEntry&) const = default;
};

// What a tune keeps from one call to the next.
struct TuneSettings {
    int length = 4;  // 4 is a quarter note
    int octave = 4;
    int tempo = 120;  // quarter notes a minute; the game never changes it
};

// A tone of `ticks` clock ticks, capped at the longest entry the queue holds.
ToneEntry toneEntry(int hz, std::int64_t ticks);

// The entries a tune text queues, note and following silence for each note,
// in order. Length and octave commands update `settings`. Blanks and
// anything the parser does not know are skipped; numbers out of range leave
// the setting as it was.
std::vector<ToneEntry> parseTune(std::string_view tune, TuneSettings& settings);

// The pitch of a note letter A..G (with +1 sharp, -1 flat) in an octave
// 0..6, in Hz.
int notePitch(char letter, int accidental, int octave);

// The queue itself. Sounds play one after another; before an entry is
// queued, the caller is held until every earlier entry has finished, so the
// queue never holds more than the entry now sounding.
class SoundQueue {
  public:
    // When an entry queued now may start: now, or when the sounding one ends.
    Instant startTime(Instant now) const { return busyUntil_ > now ? busyUntil_ : now; }
    // Record an entry that starts at `start`.
    void begin(Instant start, int units) { busyUntil_ = start + unitsToNanos(units); }
    void clear() { busyUntil_ = 0; }

  private:
    Instant busyUntil_ = 0;
};
