#pragma once

#include <cstdint>

// The PC's timer, which paces the clock tick and the speaker: 1,193,180
// counts a second, 65,536 counts a tick. The game's sound lengths are units
// of 1/32 tick, 2,048 counts (about 1.716 ms).
namespace pcTimer {

inline constexpr std::int64_t hz = 1'193'180;
inline constexpr std::int64_t countsPerTick = 65'536;
inline constexpr int unitsPerTick = 32;
inline constexpr std::int64_t countsPerUnit = countsPerTick / unitsPerTick;
inline constexpr double secondsPerUnit =
    static_cast<double>(countsPerUnit) / static_cast<double>(hz);

}  // namespace pcTimer
