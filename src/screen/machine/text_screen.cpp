/*
 * Keeps the game's display in video memory and passes keys, sound, time and pauses on to the
 * device. Drawing calls change only the pages in memory; the player sees them when a waiting call
 * runs presentShownPage, which sends the shown page between its two hooks. Tones and tunes both
 * end in queueEntry, which presents the page and holds the caller while an earlier sound is still
 * playing.
 */
#include "screen/machine/text_screen.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int secondsPerDay = 24 * 60 * 60;
constexpr Instant nanosPerHundredth = 10'000'000;

}  // namespace

std::string formatTimeOfDay(const ClockReading& reading) {
    long long total = (static_cast<long long>(reading.hours) * 60 + reading.minutes) * 60 +
                      reading.seconds + (reading.hundredths >= 50 ? 1 : 0);
    // The sum wraps within one day: 23:59:59 with 50 hundredths gives 86,400, which becomes 0 and
    // reads "00:00:00". Adding a day before the second remainder keeps a negative total in range
    // too, so the text fits its eight characters and terminator.
    total = (total % secondsPerDay + secondsPerDay) % secondsPerDay;
    char text[9];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(total / 3600),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return text;
}

TextScreen::TextScreen(Device& device) : device_(device) {}

// There is no label line on this machine and the function keys carry no
// texts, so there is nothing to hide; the game still asks, as it always has.
void TextScreen::hideKeyLabels() {}

void TextScreen::openTextScreen() {
    video_.open();
}

// Only the device is restored; the pages in video memory stay as they are until the next open.
void TextScreen::closeTextScreen() {
    device_.restore();
}

void TextScreen::selectPage(int page) {
    video_.selectPage(page);
}

void TextScreen::placeCursor(int row, int column, bool /*visible*/) {
    // The cursor mark is never shown on this machine.
    video_.placeCursor(row, column);
}

void TextScreen::setColours(int ink, int background) {
    video_.setColours(ink, background);
}

void TextScreen::clearScreen() {
    video_.clearScreen();
}

void TextScreen::writeText(std::string_view text) {
    video_.writeText(text);
}

void TextScreen::writeNumber(std::int64_t value) {
    video_.writeNumber(value);
}

void TextScreen::writeMoney(std::string_view pattern, Money amount) {
    video_.writeMoney(pattern, amount);
}

void TextScreen::setCellAttribute(int offset, int attribute) {
    video_.setCellAttribute(offset, attribute);
}

void TextScreen::scrollWindowUp(std::int16_t lineCount, std::int16_t upperLeft,
                                std::int16_t lowerRight) {
    video_.scrollWindowUp(lineCount, upperLeft, lowerRight);
}

std::string TextScreen::waitKey() {
    presentShownPage();
    return device_.readKey();
}

void TextScreen::playTone(int hz, std::int64_t ticks) {
    queueEntry(toneEntry(hz, ticks));
}

void TextScreen::playTune(std::string_view tune) {
    // Passing the member settings lets a length or octave set in one tune carry over into the
    // next.
    for (const ToneEntry& entry : parseTune(tune, tune_)) {
        queueEntry(entry);
    }
}

void TextScreen::stopSound() {
    // Forgetting the end time lets the next entry start at once instead of waiting for the sound
    // just cut off.
    sound_.clear();
    device_.silence();
}

std::string TextScreen::timeOfDay() {
    return formatTimeOfDay(device_.timeOfDay());
}

double TextScreen::randomFraction() {
    return random_.next();
}

void TextScreen::reseedRandom(std::int16_t seed) {
    random_.reseed(seed);
}

void TextScreen::idle(std::int64_t delayUnits) {
    presentShownPage();
    if (delayUnits <= 0) {
        return;
    }
    constexpr Instant latest = std::numeric_limits<Instant>::max();
    Instant now = device_.now();
    // The limit is tested by division before multiplying, and the sum below by subtraction before
    // adding, so a huge delay becomes the latest possible instant rather than overflowing.
    Instant length = delayUnits > latest / delayUnit ? latest : delayUnits * delayUnit;
    device_.sleepUntil(now > latest - length ? latest : now + length, SleepReason::pacingPause);
}

void TextScreen::waitForClockChange(const std::string& reading) {
    presentShownPage();
    for (;;) {
        ClockReading clock = device_.timeOfDay();
        if (formatTimeOfDay(clock) != reading) {
            return;
        }
        // The rounded text turns over when the hundredths reach 50; sleep
        // until then. Should the clock be stepped meanwhile, look again.
        int hundredths = std::clamp(clock.hundredths, 0, 99);
        // At 30 hundredths the text turns in 20, a sleep of 200 ms. At 70 it has already turned,
        // so the next change is 80 away, at 50 in the following second.
        int wait = hundredths < 50 ? 50 - hundredths : 150 - hundredths;
        device_.sleepUntil(device_.now() + wait * nanosPerHundredth, SleepReason::clockWait);
    }
}

void TextScreen::presentShownPage() {
    if (beforePresent_) {
        beforePresent_();
    }
    device_.present(video_.page(video_.shownPage()));
    if (afterPresent_) {
        afterPresent_();
    }
}

void TextScreen::queueEntry(const ToneEntry& entry) {
    Instant now = device_.now();
    Instant start = sound_.startTime(now);
    if (start > now) {
        // A sound is still playing: the caller waits for it to finish.
        presentShownPage();
        device_.sleepUntil(start, SleepReason::soundHold);
    }
    // The end is counted from the planned start, not from the moment the sleep returned, so late
    // wake-ups do not add up over a tune.
    sound_.begin(start, entry.units);
    device_.sound(entry.hz, entry.units);
}
