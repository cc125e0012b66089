#include "screen/linux/audio/square_wave.hpp"

#include <algorithm>
#include <cmath>

#include "screen/machine/pc_timer.hpp"

namespace {

// The correction of a unit step at phase t (0..1) for a step spread over one
// frame either side: removes the alias-producing corner of the naive edge.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

std::int64_t unitsToFrames(std::int64_t units, int rate) {
    return (units * pcTimer::countsPerUnit * rate + pcTimer::hz / 2) / pcTimer::hz;
}

SquareWave::SquareWave(int rate, double level)
    : rate_(rate),
      level_(level),
      rampFrames_(std::max<std::int64_t>(1, std::llround(rampSeconds * rate))) {}

void SquareWave::begin(int hz, std::int64_t frames) {
    bool wasSounding = remaining_ > 0;
    if (hz <= 0 || frames <= 0 || 2 * hz >= rate_) {
        // Silence: a sounding note closes with its ramp from here on.
        if (wasSounding) {
            remaining_ = std::min(remaining_, rampFrames_);
        }
        return;
    }
    if (!wasSounding) {
        phase_ = 0.0;
    }
    step_ = static_cast<double>(hz) / rate_;
    remaining_ = frames;
}

double SquareWave::next() {
    if (remaining_ <= 0) {
        gain_ = 0.0;
        return 0.0;
    }
    // The ramp rises over the first frames of a note and falls over its
    // last ones; a short note gets shorter ramps.
    std::int64_t ramp = rampFrames_;
    double target = 1.0;
    if (remaining_ <= ramp) {
        target = static_cast<double>(remaining_ - 1) / static_cast<double>(ramp);
    }
    double rise = 1.0 / static_cast<double>(ramp);
    gain_ = std::min(target, std::min(1.0, gain_ + rise));
    --remaining_;

    double value = phase_ < 0.5 ? 1.0 : -1.0;
    value += polyBlep(phase_, step_);
    double half = phase_ + 0.5;
    value -= polyBlep(half - std::floor(half), step_);
    phase_ += step_;
    phase_ -= std::floor(phase_);
    return value * gain_ * level_;
}

bool SquareWave::render(std::span<float> out) {
    bool any = false;
    for (float& sample : out) {
        sample = static_cast<float>(next());
        any = any || sample != 0.0f;
    }
    return any;
}
