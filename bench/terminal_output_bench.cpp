// What the game costs on the wire. The game runs on a device with a virtual
// clock and scripted keys; its frames go through the real presenter into an
// xterm-256color terminal. Two figures:
//   - bytes against the least-bytes encoding of the same frames, worked out
//     here: the changed cells row by row, reached from where the last ones
//     left the cursor by the cheapest of xterm's moves (the address, CUF,
//     CUB, CUD, CUU, CR, LF, BS, HPA, VPA, or the cells in between printed
//     again), an SGR only where the colours change, and the UTF-8 bytes of
//     the characters; for a whole hand and for the change from the help page
//     to the table page, at 40 x 25;
//   - the time a frame costs at 40 x 25 and at 200 x 60, where the grid is
//     the same 40 x 25 and only the terminal around it is bigger.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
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

std::size_t digits(int n) {
    return std::to_string(n).size();
}

// The least an xterm needs to turn `before` into `after` at 40 x 25, its
// cursor and colours carried from one frame to the next.
class MinimalEncoding {
  public:
    std::size_t change(const PageBytes& before, const PageBytes& after) {
        std::size_t bytes = 0;
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 40; ++column) {
                const std::size_t at = cellOffset(row, column);
                if (before[at] == after[at] && before[at + 1] == after[at + 1]) {
                    continue;
                }
                bytes += move(after, row, column);
                bytes += colours(after[at + 1]);
                bytes += cp437ToUtf8(after[at]).size();
                row_ = row;
                column_ = column + 1;  // 41: waiting to wrap
            }
        }
        return bytes;
    }

  private:
    static constexpr std::size_t never = 1'000'000;

    // From the cursor to (row, column), 1-based.
    std::size_t move(const PageBytes& page, int row, int column) const {
        if (row_ == row && column_ == column) {
            return 0;
        }
        std::size_t best = 4 + digits(row) + digits(column);  // CUP
        if (row_ == 0) {
            return best;  // nowhere known yet
        }
        const std::size_t down = vertical(row_, row);
        if (column_ <= 40) {
            best = std::min(best, down + horizontal(page, row, column_, column));
            best = std::min(best, horizontal(page, row_, column_, column) + down);
        } else {
            // Past the last column only CR and HPA say where the cursor is.
            best = std::min(best, 1 + down + forward(page, row, 1, column));
            best = std::min(best, 1 + forward(page, row_, 1, column) + down);
            best = std::min(best, 3 + digits(column) + down);
        }
        return best;
    }

    static std::size_t vertical(int from, int to) {
        if (from == to) {
            return 0;
        }
        const int n = std::abs(to - from);
        const std::size_t steps = to > from ? static_cast<std::size_t>(n)       // LF
                                            : 3 * static_cast<std::size_t>(n);  // ESC[A
        return std::min({steps, 3 + digits(n), 3 + digits(to)});                // CUD/CUU, VPA
    }

    std::size_t horizontal(const PageBytes& page, int row, int from, int to) const {
        if (from == to) {
            return 0;
        }
        std::size_t best = 3 + digits(to);  // HPA
        if (to > from) {
            best = std::min(best, forward(page, row, from, to));
        } else {
            const int n = from - to;
            best = std::min({best, static_cast<std::size_t>(n), 3 + digits(n)});  // BS, CUB
        }
        return std::min(best, 1 + forward(page, row, 1, to));  // CR
    }

    std::size_t forward(const PageBytes& page, int row, int from, int to) const {
        if (from == to) {
            return 0;
        }
        const int n = to - from;
        return std::min({3 * static_cast<std::size_t>(n), 3 + digits(n),  // ESC[C, CUF
                         reprinted(page, row, from, to)});
    }

    // The cells in between once more, where they are in the colours in use.
    std::size_t reprinted(const PageBytes& page, int row, int from, int to) const {
        std::size_t bytes = 0;
        for (int column = from; column < to; ++column) {
            const std::size_t at = cellOffset(row, column);
            if (!ink_ || terminalColour(page[at + 1] & 15) != *ink_ ||
                terminalColour((page[at + 1] >> 4) & 7) != *background_) {
                return never;
            }
            bytes += cp437ToUtf8(page[at]).size();
        }
        return bytes;
    }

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

    int row_ = 0;  // 0: not known
    int column_ = 0;
    std::optional<int> ink_;
    std::optional<int> background_;
};

// Sent and least bytes of the frames shown from `first` to `last`. The
// least encoding runs from the first frame on, so that it reaches `first`
// with the cursor and colours the writer has there too.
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
    for (std::size_t i = 0; i <= last && i < frames.size(); ++i) {
        const std::size_t least =
            minimal.change(i == 0 ? blank : frames[i - 1].page, frames[i].page);
        if (i >= first) {
            wire.sent += static_cast<double>(frames[i].bytes);
            wire.minimal += static_cast<double>(least);
        }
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
