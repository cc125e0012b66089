#pragma once

// One line of the progress file a hand, and the lines that stand for hands
// folded away by compaction: doc/progress-format.md says how they read.
//
//   const std::string line = recordLine(hand);   // ends in a newline
//   std::optional<HandRecord> back = parseHandLine(line without its newline);

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card.hpp"
#include "strategy/fraction.hpp"
#include "strategy/pays.hpp"

inline constexpr int progressVersion = 1;
// The file's first line, which names its version.
std::string progressHeader(int version = progressVersion);
// The version a first line names, or none when it is no header.
std::optional<int> headerVersion(std::string_view line);

// The local time a hand was played, to the second, with its offset from UTC.
struct Stamp {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int offsetMinutes = 0;  // east of UTC
    bool operator==(const Stamp&) const = default;
    // "2025-01-04": the day as played, where it was played.
    std::string date() const;
};

// How the hand was played: with the coach, the quiz, or dealt by the drill.
enum class TrainerMode { coach, quiz, drill };
const char* modeWord(TrainerMode mode);

// What the player's hold was against the best of the deal.
enum class Judged { best, chartException, mistake };

// A hold as the record keeps it: its places, its value per coin bet and the
// chart line it fits (empty for none).
struct RecordedHold {
    unsigned keep = 0;  // bit k keeps hand position k + 1
    Fraction value;
    std::string line;
    bool operator==(const RecordedHold&) const = default;
};

struct HandRecord {
    Stamp time;
    TrainerMode mode = TrainerMode::coach;
    PlayMode game = PlayMode::high;
    int coins = 1;
    std::array<Card, 5> cards{};  // as dealt, in their positions
    Judged judged = Judged::best;
    bool hinted = false;
    RecordedHold kept;
    RecordedHold best;
    RecordedHold chart;  // the chart's hold on this deal and the line it plays
    bool operator==(const HandRecord&) const = default;

    // The coins the hold gave up: the best value's lead times the coins bet.
    Fraction cost() const;
};

// The hand's line, newline included.
std::string recordLine(const HandRecord& hand);
// A line (without its newline) read back; none when it is not a whole,
// well-formed hand line with its check.
std::optional<HandRecord> parseHandLine(std::string_view line);

// Hands folded into one line by compaction: one day's hands of one mode
// and game.
struct DayTally {
    std::string date;  // "2025-01-04"
    TrainerMode mode = TrainerMode::coach;
    PlayMode game = PlayMode::high;
    std::int64_t hands = 0;
    std::int64_t mistakes = 0;
    std::int64_t exceptions = 0;
    std::int64_t hinted = 0;
    Fraction givenUp;  // coins, by the mistakes
    bool operator==(const DayTally&) const = default;
};
std::string dayLine(const DayTally& day);
std::optional<DayTally> parseDayLine(std::string_view line);

// Folded mistakes of one kind: the chart line kept where another was best.
struct Confusion {
    PlayMode game = PlayMode::high;
    std::string kept;  // the kept hold's line, empty for none
    std::string best;
    std::int64_t times = 0;
    Fraction givenUp;  // coins
    bool operator==(const Confusion&) const = default;
};
std::string confusionLine(const Confusion& confusion);
std::optional<Confusion> parseConfusionLine(std::string_view line);

// The check at the end of every line: CRC-32 (IEEE 802.3, zlib's crc32).
std::uint32_t lineCheck(std::string_view text);

// The cards as the record spells them: "Th Js 3s Qs Ks", as drawpoker-odds
// reads them.
std::string cardsText(const std::array<Card, 5>& cards);
std::optional<std::array<Card, 5>> parseCards(std::string_view text);
