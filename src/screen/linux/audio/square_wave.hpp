#pragma once

#include <cstdint>
#include <span>

// The number of sample frames that `units` sound units last at `rate`
// frames a second (pc_timer.hpp), rounded.
std::int64_t unitsToFrames(std::int64_t units, int rate);

// A PC speaker's square wave, rendered sample by sample. The phase is
// accumulated in double precision so that the pitch is exact on average
// even where a period is not a whole number of samples, and each edge is
// smoothed with a polynomial band-limited step so that high notes do not
// alias into other pitches. A short ramp opens and closes every note so
// that it does not click.
class SquareWave {
  public:
    // `level` is the peak amplitude, 0..1 of full scale.
    SquareWave(int rate, double level);

    // From the next frame on, sound `hz` (0 = silence) for `frames` frames,
    // then fall silent. A note that replaces a sounding one keeps its phase
    // and level, so the change makes no click either.
    void begin(int hz, std::int64_t frames);

    // Fill `out` with the next frames; returns whether any of them sounds.
    bool render(std::span<float> out);

    // Whether anything is still to sound.
    bool sounding() const { return remaining_ > 0; }

    // The length of the ramps at the ends of a note.
    static constexpr double rampSeconds = 0.0015;

  private:
    double next();

    int rate_;
    double level_;
    std::int64_t rampFrames_;
    double step_ = 0.0;           // phase advance a frame, in periods
    double phase_ = 0.0;          // 0..1: high for the first half
    double gain_ = 0.0;           // the ramp's current level, 0..1
    std::int64_t remaining_ = 0;  // frames still to sound before the closing ramp ends
};
