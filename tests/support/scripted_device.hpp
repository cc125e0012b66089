#pragma once

#include <deque>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/game_state.hpp"
#include "screen/machine/device.hpp"

// The script has no more keys for a wait that needs one: the scenario is over.
struct ScriptExhausted : std::exception {
    const char* what() const noexcept override { return "script exhausted"; }
};

// A Device for tests: keys from a script, a virtual clock that moves only when
// the game sleeps or waits for a key, and a record of what the game showed
// and sounded.
class ScriptedDevice : public Device {
  public:
    struct Tone {
        Instant start;
        int hz;
        int units;
    };
    struct Sleep {
        SleepReason why;
        Instant from;
        Instant until;
    };

    // --- The script.
    // Keys available at once, in order.
    void pushKey(const std::string& key);
    void pushKeys(std::initializer_list<std::string> keys);
    // Each character of the text as one key.
    void typeText(const std::string& text);
    // A key that arrives at a virtual instant; a blocking wait jumps there.
    void pushKeyAt(Instant when, const std::string& key);
    // The time of day at virtual time 0.
    void setTimeOfDay(int hours, int minutes, int seconds, int hundredths = 0);

    // --- What happened.
    std::vector<Tone> tones;
    std::vector<Sleep> sleeps;
    int frames = 0;
    PageBytes lastFrame{};
    std::vector<std::vector<std::string>> panels;  // every panel sent, in order
    int silences = 0;
    int restores = 0;
    int keysRead = 0;
    std::size_t keysLeft() const { return keys_.size(); }
    int sleepCount(SleepReason why) const;
    // Drop the record of sleeps and tones (between the steps of a test).
    void forgetHistory();

    // --- Device.
    void present(const PageBytes& page) override;
    std::string readKey() override;
    Instant now() override { return clock_; }
    void sleepUntil(Instant when, SleepReason why) override;
    ClockReading timeOfDay() override;
    void sound(int hz, int units) override;
    void silence() override;
    void showCoachPanel(const std::vector<std::string>& lines) override { panels.push_back(lines); }
    void restore() override { ++restores; }

  private:
    struct Key {
        Instant at;
        std::string text;
    };
    std::deque<Key> keys_;
    Instant clock_ = 0;
    Instant dayStart_ = 0;  // time of day at virtual 0, in ns since midnight
};
