/*
 * Writes and reads the lines of the progress file: the header, hands, day tallies and confusions.
 * A writer puts its fields together and sealed joins them with a check over the whole; the
 * matching parser has opened verify that check and split the fields, then reads each by position.
 * Parsers are strict: one field that does not read makes the whole line nullopt, and no
 * half-filled record comes out. Each writer and its parser must therefore change together, and a
 * change to either makes lines already stored unreadable unless the old form is still accepted.
 */
#include "trainer/record.hpp"

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

// The place in these strings is the number: rank is the index plus one, with the ace as 1, and
// suit is the index itself. Reordering them would turn stored hands into other cards.
constexpr std::string_view rankLetters = "A23456789TJQK";
constexpr std::string_view suitLetters = "hdcs";
// A field must not contain this text itself, or opened would split it in two and the parser would
// find the wrong number of fields.
constexpr std::string_view fieldGap = " | ";
constexpr std::string_view checkWord = "crc ";

}  // namespace

// A line changed by a stray write or a bad sector is skipped, not read as
// another hand.
std::uint32_t lineCheck(std::string_view text) {
    // This is the common CRC-32 as zlib computes it, starting from all ones and inverted at the
    // end; "123456789" gives cbf43926.
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : text) {
        // Without the cast a byte above 0x7f would be sign-extended where char is signed, and the
        // check would differ between platforms.
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // Zero minus the low bit is all ones when that bit is set and zero when it is not, so
            // the polynomial is mixed in only for a set bit, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

namespace {

std::string hex8(std::uint32_t value) {
    // Eight digits and the terminating zero that snprintf writes.
    std::array<char, 9> text{};
    std::snprintf(text.data(), text.size(), "%08x", value);
    return text.data();
}

// The fields joined, the check after them, and the newline.
std::string sealed(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty()) {
            line += fieldGap;
        }
        line += field;
    }
    // The check covers the joined fields without the gap that follows them; opened cuts the line
    // at the same place before it computes its own.
    return line + std::string(fieldGap) + std::string(checkWord) + hex8(lineCheck(line)) + "\n";
}

// The fields of a line whose check holds, none otherwise.
std::optional<std::vector<std::string_view>> opened(std::string_view line) {
    // The last gap parts the check from the body; the earlier ones lie between fields and are
    // covered by the check.
    const std::size_t at = line.rfind(fieldGap);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view check = line.substr(at + fieldGap.size());
    const std::string_view body = line.substr(0, at);
    // Compared as text, so the check must be eight lower-case digits with nothing after them. The
    // line has to come without its newline, which would otherwise count as part of the check and
    // fail it.
    if (check != std::string(checkWord) + hex8(lineCheck(body))) {
        return std::nullopt;
    }
    std::vector<std::string_view> fields;
    std::string_view rest = body;
    for (;;) {
        // At the last field find gives npos, and substr then takes all that is left. The fields
        // are views into the line passed in, so that text must outlive them.
        const std::size_t gap = rest.find(fieldGap);
        fields.push_back(rest.substr(0, gap));
        if (gap == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(gap + fieldGap.size());
    }
    return fields;
}

// The words of a field, split at single blanks.
std::vector<std::string_view> words(std::string_view text) {
    // Two blanks in a row give an empty word between them, and empty text gives one empty word, so
    // the callers' tests of the number of words also catch stray blanks.
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t gap = text.find(' ');
        out.push_back(text.substr(0, gap));
        if (gap == std::string_view::npos) {
            return out;
        }
        text.remove_prefix(gap + 1);
    }
}

// The text after a word and its blank, when the field starts so.
std::optional<std::string_view> after(std::string_view field, std::string_view word) {
    // The blank is required, so "keptx 135" does not pass for "kept", nor does the bare word. A
    // word and its blank with nothing behind them give empty text, which is left to the caller to
    // judge.
    if (!field.starts_with(word) || field.size() <= word.size() || field[word.size()] != ' ') {
        return std::nullopt;
    }
    return field.substr(word.size() + 1);
}

// The whole text must be the number: from_chars takes no leading blank or plus sign, and a value
// too large for Int is an error, not a wrapped number. A minus sign is accepted for signed types,
// so callers check the range themselves.
template <typename Int>
std::optional<Int> number(std::string_view text) {
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Takes the form "7/2" only; a bare "3" is refused for want of the slash. The denominator must be
// above zero before the Fraction is made, and a negative numerator is refused too.
std::optional<Fraction> fraction(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto num = number<std::int64_t>(text.substr(0, slash));
    const auto den = number<std::int64_t>(text.substr(slash + 1));
    if (!num || !den || *num < 0 || *den <= 0) {
        return std::nullopt;
    }
    return Fraction(*num, *den);
}

// Bit 0 stands for the first card: keep 21, binary 10101, gives "135". Nothing kept is written
// "-", so that the field still has a word in this place.
std::string placesText(unsigned keep) {
    std::string text;
    for (int position = 1; position <= 5; ++position) {
        if ((keep >> (position - 1)) & 1U) {
            text += static_cast<char>('0' + position);
        }
    }
    return text.empty() ? "-" : text;
}

// The reverse of placesText: "135" sets bits 0, 2 and 4 and gives 21. Starting last at 0 also
// refuses "0" and characters below it, and the rising order leaves each set of cards a single
// spelling.
std::optional<unsigned> places(std::string_view text) {
    if (text == "-") {
        return 0U;
    }
    unsigned keep = 0;
    int last = 0;
    for (const char c : text) {
        const int position = c - '0';
        if (position <= last || position > 5) {
            return std::nullopt;  // rising, 1 to 5, each once
        }
        keep |= 1U << (position - 1);
        last = position;
    }
    return text.empty() ? std::nullopt : std::optional<unsigned>(keep);
}

// The chart line comes last because it may contain blanks; when there is none, its blank is left
// out too.
std::string holdField(std::string_view label, const RecordedHold& hold) {
    std::string field = std::string(label) + " " + placesText(hold.keep) + " " + hold.value.text();
    return hold.line.empty() ? field : field + " " + hold.line;
}

std::optional<RecordedHold> parseHold(std::string_view field, std::string_view label) {
    const auto rest = after(field, label);
    if (!rest) {
        return std::nullopt;
    }
    // In "135 7/2 two pair" the first blank is at 3 and the second at 7, so the value is the 3
    // characters from 4 and the line is everything from 8 on.
    const std::size_t first = rest->find(' ');
    const std::size_t second = rest->find(' ', first == std::string_view::npos ? first : first + 1);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const auto keep = places(rest->substr(0, first));
    // Without a second blank the length comes out far larger than the text, and substr stops at
    // its end.
    const auto value = fraction(rest->substr(first + 1, second - first - 1));
    if (!keep || !value) {
        return std::nullopt;
    }
    RecordedHold hold{*keep, *value, {}};
    if (second != std::string_view::npos) {
        hold.line = std::string(rest->substr(second + 1));
        // A blank with no line after it is something holdField does not write, so it is refused.
        if (hold.line.empty()) {
            return std::nullopt;
        }
    }
    return hold;
}

std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string stampText(const Stamp& t) {
    // The sign is taken off first, since dividing a negative offset would give two negative parts:
    // -330 becomes 330, then 5 and 30, and is written "-0530".
    const int offset = t.offsetMinutes < 0 ? -t.offsetMinutes : t.offsetMinutes;
    return t.date() + " " + two(t.hour) + ":" + two(t.minute) + ":" + two(t.second) + " " +
           (t.offsetMinutes < 0 ? "-" : "+") + two(offset / 60) + two(offset % 60);
}

// Two digits and a separator at a time: "2025-01-04", "11:07:05".
bool readParts(std::string_view text, char separator, std::array<int, 3>& parts, int firstWidth) {
    // Two separators and two parts of two digits make the 6: a date is 4 + 6 = 10 characters, a
    // time 2 + 6 = 8. Checking the size first keeps the indexing below within the text.
    const std::size_t size = static_cast<std::size_t>(firstWidth) + 6;
    if (text.size() != size || text[static_cast<std::size_t>(firstWidth)] != separator ||
        text[static_cast<std::size_t>(firstWidth) + 3] != separator) {
        return false;
    }
    const auto a = number<int>(text.substr(0, static_cast<std::size_t>(firstWidth)));
    const auto b = number<int>(text.substr(static_cast<std::size_t>(firstWidth) + 1, 2));
    const auto c = number<int>(text.substr(static_cast<std::size_t>(firstWidth) + 4, 2));
    if (!a || !b || !c) {
        return false;
    }
    parts = {*a, *b, *c};
    return true;
}

// Sets only the date fields of t, and those only when the text has passed; t is left as it was
// otherwise.
bool validDate(std::string_view text, Stamp& t) {
    std::array<int, 3> d{};
    if (!readParts(text, '-', d, 4) || d[1] < 1 || d[1] > 12 || d[2] < 1 || d[2] > 31) {
        return false;
    }
    t.year = d[0];
    t.month = d[1];
    t.day = d[2];
    return true;
}

std::optional<Stamp> parseStamp(std::string_view text) {
    const std::vector<std::string_view> w = words(text);
    Stamp t;
    std::array<int, 3> clock{};
    // The number of words is tested first, as the rest of the condition indexes them. Second 60 is
    // let through for a leap second.
    if (w.size() != 3 || !validDate(w[0], t) || !readParts(w[1], ':', clock, 2) || clock[0] > 23 ||
        clock[1] > 59 || clock[2] > 60 || w[2].size() != 5 || (w[2][0] != '+' && w[2][0] != '-')) {
        return std::nullopt;
    }
    const auto hours = number<int>(w[2].substr(1, 2));
    const auto minutes = number<int>(w[2].substr(3, 2));
    if (!hours || !minutes || *minutes > 59) {
        return std::nullopt;
    }
    t.hour = clock[0];
    t.minute = clock[1];
    t.second = clock[2];
    // The sign is read from its character and applied to the whole sum, so "-0530" gives -330 and
    // "-0030" gives -30; a sign read with the hours would be lost on "-00".
    t.offsetMinutes = (w[2][0] == '-' ? -1 : 1) * (*hours * 60 + *minutes);
    return t;
}

// Compares with the words modeWord writes, so the two cannot drift apart. A new mode must be added
// to this list as well, or its lines will be skipped on reading.
std::optional<TrainerMode> parseMode(std::string_view word) {
    for (const TrainerMode mode : {TrainerMode::coach, TrainerMode::quiz, TrainerMode::drill}) {
        if (word == modeWord(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

const char* gameWord(PlayMode game) {
    return game == PlayMode::high ? "high" : "lowball";
}

std::optional<PlayMode> parseGame(std::string_view word) {
    if (word == "high") {
        return PlayMode::high;
    }
    if (word == "lowball") {
        return PlayMode::lowball;
    }
    return std::nullopt;
}

const char* judgedWord(Judged judged) {
    switch (judged) {
        case Judged::best:
            return "best";
        case Judged::chartException:
            return "exception";
        case Judged::mistake:
            break;
    }
    return "mistake";
}

std::optional<Judged> parseJudged(std::string_view word) {
    for (const Judged judged : {Judged::best, Judged::chartException, Judged::mistake}) {
        if (word == judgedWord(judged)) {
            return judged;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string progressHeader(int version) {
    return "drawpoker progress " + std::to_string(version) + "\n";
}

// The line must come without its newline, as number wants nothing after the digits. A version
// newer than the program's is returned like any other; comparing it is left to the caller.
std::optional<int> headerVersion(std::string_view line) {
    const auto rest = after(line, "drawpoker progress");
    if (!rest) {
        return std::nullopt;
    }
    const auto version = number<int>(*rest);
    return version && *version > 0 ? version : std::nullopt;
}

// The zeros filled in make dates sort as text in order of time, which progressOf relies on.
std::string Stamp::date() const {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", year, month, day);
    return text.data();
}

const char* modeWord(TrainerMode mode) {
    switch (mode) {
        case TrainerMode::coach:
            return "coach";
        case TrainerMode::quiz:
            return "quiz";
        case TrainerMode::drill:
            break;
    }
    return "drill";
}

// The values are per coin played: best 3/2 against kept 1 with 5 coins costs 5/2. A kept hold
// worth more than best costs nothing, so the sums of coins given up cannot shrink.
Fraction HandRecord::cost() const {
    return best.value >= kept.value ? (best.value - kept.value).scaled(coins) : Fraction();
}

std::string cardsText(const std::array<Card, 5>& cards) {
    std::string text;
    for (const Card card : cards) {
        if (!text.empty()) {
            text += ' ';
        }
        text += rankLetters[static_cast<std::size_t>(rankOf(card) - 1)];
        text += suitLetters[static_cast<std::size_t>(suitOf(card))];
    }
    return text;
}

// Five different cards or nothing. "3c" has rank index 2 and suit index 2, which makes card 2 * 13
// + 2 = 28; the highest, "Ks", is 51, the last place in seen.
std::optional<std::array<Card, 5>> parseCards(std::string_view text) {
    const std::vector<std::string_view> w = words(text);
    if (w.size() != 5) {
        return std::nullopt;
    }
    std::array<Card, 5> cards{};
    std::array<bool, 52> seen{};
    for (std::size_t i = 0; i < w.size(); ++i) {
        // The size is tested before the letters are looked at, since a stray blank yields an empty
        // word.
        const std::size_t rank = w[i].size() == 2 ? rankLetters.find(w[i][0]) : std::string::npos;
        const std::size_t suit = w[i].size() == 2 ? suitLetters.find(w[i][1]) : std::string::npos;
        if (rank == std::string_view::npos || suit == std::string_view::npos) {
            return std::nullopt;
        }
        cards[i] = static_cast<Card>(suit * 13 + rank);
        if (seen[static_cast<std::size_t>(cards[i])]) {
            return std::nullopt;
        }
        seen[static_cast<std::size_t>(cards[i])] = true;
    }
    return cards;
}

// parseHandLine reads these seven fields by their position, so their order is part of the format.
std::string recordLine(const HandRecord& hand) {
    return sealed({"hand " + stampText(hand.time),
                   std::string(modeWord(hand.mode)) + " " + gameWord(hand.game) + " " +
                       std::to_string(hand.coins),
                   cardsText(hand.cards),
                   std::string(judgedWord(hand.judged)) + (hand.hinted ? " hinted" : ""),
                   holdField("kept", hand.kept), holdField("best", hand.best),
                   holdField("chart", hand.chart)});
}

// A line whose check holds can still be refused here, as when its coins are outside 1 to 5. The
// record is filled only after every part has been read.
std::optional<HandRecord> parseHandLine(std::string_view line) {
    const auto fields = opened(line);
    if (!fields || fields->size() != 7) {
        return std::nullopt;
    }
    const auto& f = *fields;
    HandRecord hand;
    const auto stamp = after(f[0], "hand");
    const std::vector<std::string_view> play = words(f[1]);
    const std::vector<std::string_view> judged = words(f[3]);
    if (!stamp || play.size() != 3 || judged.empty() || judged.size() > 2 ||
        (judged.size() == 2 && judged[1] != "hinted")) {
        return std::nullopt;
    }
    const auto time = parseStamp(*stamp);
    const auto mode = parseMode(play[0]);
    const auto game = parseGame(play[1]);
    const auto coins = number<int>(play[2]);
    const auto cards = parseCards(f[2]);
    const auto judgement = parseJudged(judged[0]);
    auto kept = parseHold(f[4], "kept");
    auto best = parseHold(f[5], "best");
    auto chart = parseHold(f[6], "chart");
    if (!time || !mode || !game || !coins || *coins < 1 || *coins > 5 || !cards || !judgement ||
        !kept || !best || !chart) {
        return std::nullopt;
    }
    hand.time = *time;
    hand.mode = *mode;
    hand.game = *game;
    hand.coins = *coins;
    hand.cards = *cards;
    hand.judged = *judgement;
    // A second word was already required to be "hinted", so its presence is enough.
    hand.hinted = judged.size() == 2;
    hand.kept = std::move(*kept);
    hand.best = std::move(*best);
    hand.chart = std::move(*chart);
    return hand;
}

std::string dayLine(const DayTally& day) {
    return sealed({"day " + day.date, std::string(modeWord(day.mode)) + " " + gameWord(day.game),
                   "hands " + std::to_string(day.hands) + " mistakes " +
                       std::to_string(day.mistakes) + " exceptions " +
                       std::to_string(day.exceptions) + " hinted " + std::to_string(day.hinted),
                   "given up " + day.givenUp.text()});
}

std::optional<DayTally> parseDayLine(std::string_view line) {
    const auto fields = opened(line);
    if (!fields || fields->size() != 4) {
        return std::nullopt;
    }
    const auto& f = *fields;
    const auto date = after(f[0], "day");
    const std::vector<std::string_view> play = words(f[1]);
    const std::vector<std::string_view> counts = words(f[2]);
    const auto givenUp = after(f[3], "given up");
    Stamp t;
    // The date is read into a Stamp only to test it; the tally keeps the text. The eight words
    // alternate between label and number, so the counts are at 1, 3, 5 and 7.
    if (!date || !validDate(*date, t) || play.size() != 2 || counts.size() != 8 || !givenUp ||
        counts[0] != "hands" || counts[2] != "mistakes" || counts[4] != "exceptions" ||
        counts[6] != "hinted") {
        return std::nullopt;
    }
    const auto mode = parseMode(play[0]);
    const auto game = parseGame(play[1]);
    const auto hands = number<std::int64_t>(counts[1]);
    const auto mistakes = number<std::int64_t>(counts[3]);
    const auto exceptions = number<std::int64_t>(counts[5]);
    const auto hinted = number<std::int64_t>(counts[7]);
    const auto cost = fraction(*givenUp);
    if (!mode || !game || !hands || !mistakes || !exceptions || !hinted || !cost || *hands < 0 ||
        *mistakes < 0 || *exceptions < 0 || *hinted < 0) {
        return std::nullopt;
    }
    return DayTally{std::string(*date), *mode,       *game,   *hands,
                    *mistakes,          *exceptions, *hinted, *cost};
}

std::string confusionLine(const Confusion& c) {
    // A hold on no chart line has an empty name, written "-" to keep the field readable;
    // parseConfusionLine turns it back into empty text, so that new mistakes find the same pair
    // when progressOf compares names.
    return sealed({std::string("confused ") + gameWord(c.game),
                   "kept " + (c.kept.empty() ? std::string("-") : c.kept), "best " + c.best,
                   "times " + std::to_string(c.times), "given up " + c.givenUp.text()});
}

std::optional<Confusion> parseConfusionLine(std::string_view line) {
    const auto fields = opened(line);
    if (!fields || fields->size() != 5) {
        return std::nullopt;
    }
    const auto& f = *fields;
    const auto gameText = after(f[0], "confused");
    const auto kept = after(f[1], "kept");
    const auto best = after(f[2], "best");
    const auto timesText = after(f[3], "times");
    const auto givenUp = after(f[4], "given up");
    if (!gameText || !kept || !best || !timesText || !givenUp) {
        return std::nullopt;
    }
    const auto game = parseGame(*gameText);
    const auto times = number<std::int64_t>(*timesText);
    const auto cost = fraction(*givenUp);
    // A confusion exists only once it has happened, so a count below 1 is refused.
    if (!game || !times || *times < 1 || !cost) {
        return std::nullopt;
    }
    return Confusion{*game, *kept == "-" ? std::string() : std::string(*kept), std::string(*best),
                     *times, *cost};
}
