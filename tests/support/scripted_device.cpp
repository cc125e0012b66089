/*
 * Stands in for the machine with a queue of keys and a virtual clock. Reading a key or sleeping
 * moves the clock forward, never back, and the time of day is worked out from that clock plus an
 * offset. Sleeps and tones are stamped with the clock as they happen.
 */
#include "support/scripted_device.hpp"

#include <algorithm>

namespace {
constexpr Instant nsPerSecond = 1'000'000'000;
constexpr Instant nsPerDay = 86'400 * nsPerSecond;
}  // namespace

void ScriptedDevice::pushKey(const std::string& key) {
    // Due at instant 0, so reading it never moves the clock.
    keys_.push_back({0, key});
}

void ScriptedDevice::pushKeys(std::initializer_list<std::string> keys) {
    for (const auto& k : keys) {
        pushKey(k);
    }
}

void ScriptedDevice::typeText(const std::string& text) {
    for (char c : text) {
        pushKey(std::string(1, c));
    }
}

void ScriptedDevice::pushKeyAt(Instant when, const std::string& key) {
    keys_.push_back({when, key});
}

void ScriptedDevice::setTimeOfDay(int hours, int minutes, int seconds, int hundredths) {
    // Taking off the clock makes the given time hold now: 10:00:00 set at virtual 5 s stores
    // 9:59:55.
    dayStart_ = ((hours * 60 + minutes) * 60 + seconds) * nsPerSecond +
                hundredths * (nsPerSecond / 100) - clock_;
}

int ScriptedDevice::sleepCount(SleepReason why) const {
    return static_cast<int>(std::count_if(sleeps.begin(), sleeps.end(),
                                          [why](const Sleep& s) { return s.why == why; }));
}

void ScriptedDevice::forgetHistory() {
    sleeps.clear();
    tones.clear();
}

void ScriptedDevice::present(const PageBytes& page) {
    ++frames;
    lastFrame = page;
}

std::string ScriptedDevice::readKey() {
    if (keys_.empty()) {
        throw ScriptExhausted();
    }
    Key& next = keys_.front();
    // Keys leave in the order pushed, whatever their instants; one due at 3 s read at 5 s leaves
    // the clock at 5 s.
    clock_ = std::max(clock_, next.at);
    std::string text = next.text;
    keys_.pop_front();
    ++keysRead;
    return text;
}

void ScriptedDevice::sleepUntil(Instant when, SleepReason why) {
    // Recorded before the clock moves, so from is the instant the sleep began.
    sleeps.push_back({why, clock_, when});
    clock_ = std::max(clock_, when);
}

ClockReading ScriptedDevice::timeOfDay() {
    // % keeps the sign, so a negative sum needs the second step: -1 s becomes 86,399 s, read as
    // 23:59:59.
    Instant t = ((dayStart_ + clock_) % nsPerDay + nsPerDay) % nsPerDay;
    ClockReading r;
    Instant centis = t / (nsPerSecond / 100);
    r.hundredths = static_cast<int>(centis % 100);
    Instant secs = centis / 100;
    r.seconds = static_cast<int>(secs % 60);
    r.minutes = static_cast<int>(secs / 60 % 60);
    r.hours = static_cast<int>(secs / 3600);
    return r;
}

void ScriptedDevice::sound(int hz, int units) {
    tones.push_back({clock_, hz, units});
}

void ScriptedDevice::silence() {
    ++silences;
}
