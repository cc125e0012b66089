// What the game costs on the wire. The game runs on a device with a virtual
// clock and scripted keys; its frames go through the real presenter into an
// xterm-256color terminal. Two figures:
//   - bytes against a minimal encoding of the same frames, worked out here:
//     one cursor move a run of changed cells, an SGR only where the colours
//     change, and the UTF-8 bytes of the characters; for a whole hand and
//     for the change from the help page to the table page, at 40 x 25;
//   - the time a frame costs at 40 x 25 and at 200 x 60, where the grid is
//     the same 40 x 25 and only the terminal around it is bigger.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/main_cycle.hpp"
#include "screen/linux/colours.hpp"
#include "screen/linux/presenter.hpp"
#include "screen/linux/terminfo.hpp"
#include "screen/machine/cp437.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

struct HandOver {};

// Leave the help screen, deal, draw, end the first hand; then the hand
// measured: deal, draw, up to its end-of-hand prompt.
const std::deque<std::string> script = {"\r", "\r", "\r", "x", "\r", "\r"};
constexpr int keysBeforeMeasuredHand = 4;

struct Frame {
    PageBytes page;
    std::size_t bytes;
    int keysRead;  // keys read before it was shown
};

class MeasuringDevice : public Device {
  public:
    explicit MeasuringDevice(Presenter& presenter) : presenter_(presenter) {}

    void present(const PageBytes& page) override {
        presenter_.draw(page);
        frames.push_back({page, presenter_.takeOutput().size(), keysRead_});
    }
    std::string readKey() override {
        if (keys_.empty()) {
            throw HandOver{};
        }
        std::string key = keys_.front();
        keys_.pop_front();
        ++keysRead_;
        return key;
    }
    Instant now() override { return clock_; }
    void sleepUntil(Instant when, SleepReason) override { clock_ = std::max(clock_, when); }
    ClockReading timeOfDay() override {
        const Instant hundredths = clock_ / 10'000'000;
        return {12, static_cast<int>(hundredths / 6000 % 60),
                static_cast<int>(hundredths / 100 % 60), static_cast<int>(hundredths % 100)};
    }
    void sound(int, int) override {}
    void silence() override {}
    void restore() override {}

    std::vector<Frame> frames;

  private:
    Presenter& presenter_;
    std::deque<std::string> keys_ = script;
    int keysRead_ = 0;
    Instant clock_ = 0;
};

std::vector<Frame> playScript(int lines, int columns) {
    terminfo::load("xterm-256color");
    Presenter presenter(terminfo::capabilities(), true);
    presenter.resize(lines, columns);
    MeasuringDevice device(presenter);
    TextScreen screen(device);
    try {
        GameState game;
        startGame(game, screen);
        runMainCycle(game, screen);
    } catch (const HandOver&) {
    }
    return std::move(device.frames);
}

// The least an ANSI terminal needs to turn `before` into `after` at 40 x 25.
class MinimalEncoding {
  public:
    std::size_t change(const PageBytes& before, const PageBytes& after) {
        std::size_t bytes = 0;
        for (int row = 1; row <= 25; ++row) {
            bool inRun = false;
            for (int column = 1; column <= 40; ++column) {
                const std::size_t at = cellOffset(row, column);
                if (before[at] == after[at] && before[at + 1] == after[at + 1]) {
                    inRun = false;
                    continue;
                }
                if (!inRun) {
                    bytes +=
                        ("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H").size();
                    inRun = true;
                }
                bytes += colours(after[at + 1]);
                bytes += cp437ToUtf8(after[at]).size();
            }
        }
        return bytes;
    }

  private:
    // ESC [ the changed parameters m, or nothing.
    std::size_t colours(std::uint8_t attribute) {
        const int ink = terminalColour(attribute & 15);
        const int background = terminalColour((attribute >> 4) & 7);
        std::string parameters;
        if (ink_ != ink) {
            parameters += std::to_string(ink < 8 ? 30 + ink : 90 + ink - 8);
        }
        if (background_ != background) {
            if (!parameters.empty()) {
                parameters += ';';
            }
            parameters += std::to_string(40 + background);
        }
        ink_ = ink;
        background_ = background;
        return parameters.empty() ? 0 : parameters.size() + 3;
    }

    std::optional<int> ink_;
    std::optional<int> background_;
};

// Sent and minimal bytes of the frames shown from `first` to `last`.
struct Wire {
    double sent = 0;
    double minimal = 0;
};
Wire wireOf(const std::vector<Frame>& frames, std::size_t first, std::size_t last) {
    PageBytes blank{};
    for (std::size_t at = 0; at < blank.size(); at += 2) {
        blank[at] = ' ';
        blank[at + 1] = 7;
    }
    MinimalEncoding minimal;
    Wire wire;
    for (std::size_t i = first; i <= last && i < frames.size(); ++i) {
        wire.sent += static_cast<double>(frames[i].bytes);
        wire.minimal += static_cast<double>(
            minimal.change(i == 0 ? blank : frames[i - 1].page, frames[i].page));
    }
    return wire;
}

void bytesAgainstMinimal(benchmark::State& state) {
    std::vector<Frame> frames;
    for (auto _ : state) {
        frames = playScript(25, 40);
    }
    std::size_t tableShown = 0;
    std::size_t handStart = 0;
    while (tableShown < frames.size() && frames[tableShown].keysRead < 1) {
        ++tableShown;
    }
    while (handStart < frames.size() && frames[handStart].keysRead < keysBeforeMeasuredHand) {
        ++handStart;
    }
    const Wire hand = wireOf(frames, handStart, frames.size() - 1);
    const Wire helpToTable = wireOf(frames, tableShown, tableShown);
    state.counters["hand_bytes"] = hand.sent;
    state.counters["hand_minimal"] = hand.minimal;
    state.counters["hand_ratio"] = hand.sent / hand.minimal;
    state.counters["hand_frames"] = static_cast<double>(frames.size() - handStart);
    state.counters["help_table_bytes"] = helpToTable.sent;
    state.counters["help_table_minimal"] = helpToTable.minimal;
    state.counters["help_table_ratio"] = helpToTable.sent / helpToTable.minimal;
}
BENCHMARK(bytesAgainstMinimal)->Unit(benchmark::kMillisecond)->Iterations(20);

// The frames of the script drawn again at a terminal size, each after the
// one before it, as the game showed them: the time a frame costs.
void frameCost(benchmark::State& state) {
    static const std::vector<Frame> frames = playScript(25, 40);
    terminfo::load("xterm-256color");
    Presenter presenter(terminfo::capabilities(), true);
    presenter.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t at = 0;
    for (auto _ : state) {
        presenter.draw(frames[at].page);
        benchmark::DoNotOptimize(presenter.takeOutput());
        at = at + 1 < frames.size() ? at + 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(frameCost)->ArgNames({"lines", "columns"})->Args({25, 40})->Args({60, 200});

}  // namespace
