#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The one seam between the game and the machine. Everything above it is the
// same code in tests and in the real program; below it are the terminal, the
// keyboard, the clocks and the speaker (screen/linux/) or a script
// (tests/support/).

// Nanoseconds on a monotonic clock.
using Instant = std::int64_t;

// One text page in the PC byte layout: 25 rows of 40 cells, two bytes a cell
// (character, then attribute), 80 bytes a row; the page is 2,048 bytes long.
inline constexpr int pageBytes = 2048;
using PageBytes = std::array<std::uint8_t, pageBytes>;
// Where cell (row, column), 1-based, begins in a page: its character byte;
// the attribute follows.
constexpr std::size_t cellOffset(int row, int column) {
    return static_cast<std::size_t>(row - 1) * 80 + static_cast<std::size_t>(column - 1) * 2;
}

// The wall clock's time of day, to the hundredth of a second.
struct ClockReading {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

// Why the game sleeps: tests count the pauses and waits of each operation.
enum class SleepReason { pacingPause, soundHold, clockWait };

// The tone marks of a coach panel's line: good news in green, bad in red.
// Control characters, so that no text can be taken for one.
inline constexpr char coachToneGood = '\x01';
inline constexpr char coachToneBad = '\x02';

class Device {
  public:
    virtual ~Device() = default;

    // The shown page has (perhaps) changed and the game is about to wait:
    // show it. Only cells that differ from the last frame need to go out.
    virtual void present(const PageBytes& page) = 0;

    // The next key as the game's key text (one character, or code 0 and a PC
    // scan code), blocking until one arrives without burning CPU. Keys typed
    // earlier are handed out in order.
    virtual std::string readKey() = 0;

    // The monotonic clock, and a sleep until a point on it.
    virtual Instant now() = 0;
    virtual void sleepUntil(Instant when, SleepReason why) = 0;

    // The local time of day.
    virtual ClockReading timeOfDay() = 0;

    // The speaker: start sounding hz (0 = silence) now for the given number
    // of sound units (1/32 of a clock tick); silence() stops at once. The
    // timing of the queue is the game's own; the device only makes it heard.
    virtual void sound(int hz, int units) = 0;
    virtual void silence() = 0;

    // The coach's panel beside the grid: short lines of UTF-8 text, top to
    // bottom, each at most a few tens of display columns, replacing the lines
    // sent before. Sent only when they change, and always followed by a
    // present(): a device may keep them until then and show both together.
    // A device without room for a panel shows nothing; that is the default.
    // A line may begin with a tone mark (below), which a device shows as the
    // line's colour where it has colours and otherwise drops: the line's own
    // words say the same.
    virtual void showCoachPanel(const std::vector<std::string>& /*lines*/) {}
    // The columns the panel has to show its lines in: 0 where the device
    // does not say, and the coach then writes for its narrowest.
    virtual int coachPanelColumns() { return 0; }

    // Called once by closeTextScreen: give the display back as it was.
    virtual void restore() = 0;
};
