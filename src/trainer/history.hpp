#pragma once

// The progress file as a whole: read from its text, line by line, and
// written back compacted. Reading never fails: a line that is torn (the last
// one, cut off by a crash) or corrupt is skipped and counted; a file of a
// newer version is not read at all, so that it can be left as it is.
//
//   History history = readHistory(text);
//   if (needsCompaction(history)) store.replace(historyText(compacted(history)));

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trainer/record.hpp"

struct History {
    std::vector<HandRecord> hands;  // oldest first, as written
    std::vector<DayTally> days;     // what compaction folded away
    std::vector<Confusion> confusions;
    std::int64_t skipped = 0;  // torn and corrupt lines
    // The version the file names when it is newer than this program's.
    std::optional<int> newerVersion;
    // The text ends inside a line: the next line written must start afresh.
    bool tornEnd = false;
    // No header yet: the text is empty (or blank).
    bool fresh = true;
};

History readHistory(std::string_view text);

// The whole file for a history: the header, then its lines.
std::string historyText(const History& history);

// Limits on what the file keeps: the last `recentHands` hands as they were
// played, and the hands the drill still deals (up to `drillHands` of the
// costliest); the older ones are folded into day tallies and confusions.
// At most `hands` hand lines before it is compacted again.
struct HistoryLimits {
    std::size_t hands = 6000;
    std::size_t recentHands = 4000;
    std::size_t drillHands = 500;
};
bool needsCompaction(const History& history, const HistoryLimits& limits = {});
// The same progress in fewer lines: every figure --progress shows is kept,
// by day and by confusion, as are the drill's hands; skipped lines are gone.
History compacted(const History& history, const HistoryLimits& limits = {});
