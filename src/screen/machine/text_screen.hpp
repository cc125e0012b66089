#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "screen/machine/device.hpp"
#include "screen/machine/money.hpp"
#include "screen/machine/random.hpp"
#include "screen/machine/sound_queue.hpp"
#include "screen/machine/video_memory.hpp"

// The two pages the game uses.
inline constexpr int tablePage = 0;
inline constexpr int helpPage = 1;

// "hh:mm:ss" for a clock reading; 50 hundredths or more count as one more
// second, carrying into the minutes and hours.
std::string formatTimeOfDay(const ClockReading& reading);

// The services the game calls, by their own names: the display half over
// video memory, and keys, sound, clock and random numbers over the Device.
// The shown page goes to the Device whenever the game waits (a key, a pause,
// a sound hold, the clock), since only then does time pass for the player.
class TextScreen {
  public:
    // One delay unit of the pacing pause. At the start speed a pause of 5
    // units is half a millisecond, too short to see; one press of F5 makes
    // it 755 units (75 ms a step, half a second a card) and two 150 ms a
    // step, a slide the eye follows comfortably.
    static constexpr Instant delayUnit = 100'000;  // ns

    explicit TextScreen(Device& device);

    // Display.
    void hideKeyLabels();
    void openTextScreen();
    void closeTextScreen();
    void selectPage(int page);
    void placeCursor(int row, int column, bool visible = false);
    void setColours(int ink, int background);
    void clearScreen();
    void writeText(std::string_view text);
    void writeNumber(std::int64_t value);
    void writeMoney(std::string_view pattern, Money amount);
    void setCellAttribute(int offset, int attribute);
    void scrollWindowUp(std::int16_t lineCount, std::int16_t upperLeft, std::int16_t lowerRight);

    // Keys: the game's "read again and again until a key arrives", realised
    // as a blocking wait that costs no CPU.
    std::string waitKey();

    // Sound.
    void playTone(int hz, std::int64_t ticks);
    void playTune(std::string_view tune);
    void stopSound();

    // Clock and random numbers.
    std::string timeOfDay();
    double randomFraction();
    void reseedRandom(std::int16_t seed);

    // Waits of the pacing: idle for a number of delay units; wait until the
    // time of day reads differently from `reading`.
    void idle(std::int64_t delayUnits);
    void waitForClockChange(const std::string& reading);

    // Called each time, just before the shown page goes to the Device: the
    // moment something beside the game (the coach) can bring its own view up
    // to date with the record, as the player sees the page.
    void setBeforePresent(std::function<void()> hook) { beforePresent_ = std::move(hook); }
    // Called each time, just after: the moment for work that should wait
    // until the player has the frame.
    void setAfterPresent(std::function<void()> hook) { afterPresent_ = std::move(hook); }

    const VideoMemory& video() const { return video_; }
    const RandomGenerator& generator() const { return random_; }

  private:
    void presentShownPage();
    void queueEntry(const ToneEntry& entry);

    Device& device_;
    VideoMemory video_;
    SoundQueue sound_;
    TuneSettings tune_;
    RandomGenerator random_;
    std::function<void()> beforePresent_;
    std::function<void()> afterPresent_;
};
