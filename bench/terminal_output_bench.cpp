// What one hand costs on the wire: the bytes curses produces for the frames
// of a whole hand at the start speed, and the cells that changed. The game
// runs on a device with a virtual clock and scripted keys; its frames go
// through the real presenter into an 80 x 25 xterm-256color terminal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>

#include "game/main_cycle.hpp"
#include "screen/linux/presenter.hpp"
#include "screen/text_screen.hpp"

namespace {

struct HandOver {};

class MeasuringDevice : public Device {
  public:
    explicit MeasuringDevice(Presenter& presenter) : presenter_(presenter) {}

    void present(const PageBytes& page) override {
        presenter_.draw(page);
        const std::size_t sent = presenter_.takeOutput().size();
        if (counting) {
            bytes += static_cast<long long>(sent);
            ++frames;
        }
    }
    std::string readKey(bool wait) override {
        if (keys_.empty()) {
            if (wait) {
                throw HandOver{};
            }
            return {};
        }
        if (!wait) {
            return {};
        }
        std::string key = keys_.front();
        keys_.pop_front();
        if (++keysRead_ == 4) {
            // The key that ends the first hand starts the one measured.
            counting = true;
            cellsBefore_ = presenter_.cellsDrawn();
        }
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

    bool counting = false;
    long long bytes = 0;
    long long frames = 0;
    long long cells() const { return presenter_.cellsDrawn() - cellsBefore_; }

  private:
    Presenter& presenter_;

    // Leave the help screen, deal, draw, end the first hand; then the hand
    // measured: deal, draw, up to its end-of-hand prompt.
    std::deque<std::string> keys_ = {"\r", "\r", "\r", "x", "\r", "\r"};
    int keysRead_ = 0;
    long long cellsBefore_ = 0;
    Instant clock_ = 0;
};

void oneHand(benchmark::State& state) {
    setenv("TERM", "xterm-256color", 1);
    long long bytes = 0;
    long long cells = 0;
    long long frames = 0;
    for (auto _ : state) {
        Presenter presenter(true);
        presenter.resize(25, 80);
        MeasuringDevice device(presenter);
        TextScreen screen(device);
        try {
            runGame(screen);
        } catch (const HandOver&) {
        }
        bytes = device.bytes;
        frames = device.frames;
        cells = device.cells();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(oneHand)->Unit(benchmark::kMillisecond);

}  // namespace
