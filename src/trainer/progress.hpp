#pragma once

// The player's progress as --progress prints it, read from the record:
// hands, mistakes and coins given up per 100 hands, hinted hands and the
// chart's exceptions, for all play and by mode; the same by day for the
// last days played; the chart lines confused most.
//
//   const Progress progress = progressOf(readHistory(text));
//   std::fputs(progressText(progress, where).c_str(), stdout);

#include <cstdint>
#include <string>
#include <vector>

#include "trainer/history.hpp"

struct Tally {
    std::int64_t hands = 0;
    std::int64_t mistakes = 0;
    std::int64_t exceptions = 0;
    std::int64_t hinted = 0;
    Fraction givenUp;  // coins, by the mistakes
    bool operator==(const Tally&) const = default;
    void add(const Tally& other);
};

struct DayProgress {
    std::string date;
    Tally all;
    Tally drill;  // of those, the drill's
};

struct Progress {
    Tally all;
    Tally coach;
    Tally quiz;
    Tally drill;
    std::vector<DayProgress> days;      // the last days played, the latest first
    std::vector<DayProgress> series;    // every day played, the first first
    std::vector<Confusion> confusions;  // most often first, then costliest
    std::int64_t skipped = 0;
};

inline constexpr std::size_t progressDays = 7;
inline constexpr std::size_t progressConfusions = 5;
Progress progressOf(const History& history);

// For people: `where` names the file.
std::string progressText(const Progress& progress, const std::string& where);
// For programs: every count a number, every exact value a "NUM/DEN" string,
// per-100 figures among them.
std::string progressJson(const Progress& progress, const std::string& where);
