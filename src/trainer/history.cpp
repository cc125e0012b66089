/*
 * Turns the text of the progress record into lists and back, and shrinks a record grown too long.
 * readHistory splits the lines and readLine sorts them by kind; historyText writes the same kinds
 * under a header. compacted keeps the recent hands and those the drill needs, and folds the others
 * into day tallies and confusions, so that a folded hand still counts in the totals.
 */
#include "trainer/history.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "trainer/drill_queue.hpp"

namespace {

// A line that no parser accepts is just counted, so one bad line does not cost the rest of the
// record.
void readLine(std::string_view line, History& history) {
    if (auto hand = parseHandLine(line)) {
        history.hands.push_back(std::move(*hand));
    } else if (auto day = parseDayLine(line)) {
        history.days.push_back(std::move(*day));
    } else if (auto confusion = parseConfusionLine(line)) {
        history.confusions.push_back(std::move(*confusion));
    } else {
        ++history.skipped;
    }
}

}  // namespace

History readHistory(std::string_view text) {
    History history;
    bool headerSeen = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const bool whole = end != std::string_view::npos;
        std::string_view line = text.substr(0, end);
        text.remove_prefix(whole ? end + 1 : text.size());
        // An unended last line is dropped even if it would parse, since a number cut short can
        // still look whole.
        if (!whole) {
            // Cut off where the writing stopped: a crash mid-line.
            history.tornEnd = true;
            history.fresh = false;
            ++history.skipped;
            break;
        }
        if (line.ends_with('\r')) {
            line.remove_suffix(1);  // a file that went through an editor elsewhere
        }
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        history.fresh = false;
        if (!headerSeen) {
            headerSeen = true;
            const std::optional<int> version = headerVersion(line);
            // This is the first line with content, so nothing has been parsed yet: a newer record
            // comes back with its version and no hands.
            if (version && *version > progressVersion) {
                history.newerVersion = version;
                return history;
            }
            if (version) {
                continue;
            }
            // No header: the lines are read as this version's, this one too.
        }
        readLine(line, history);
    }
    return history;
}

std::string historyText(const History& history) {
    // The header goes first because readHistory looks for a version on the first content line
    // alone.
    std::string text = progressHeader();
    text += "# drawpoker's record of hands played with the coach, quiz or drill\n";
    for (const DayTally& day : history.days) {
        text += dayLine(day);
    }
    for (const Confusion& confusion : history.confusions) {
        text += confusionLine(confusion);
    }
    for (const HandRecord& hand : history.hands) {
        text += recordLine(hand);
    }
    return text;
}

bool needsCompaction(const History& history, const HistoryLimits& limits) {
    return history.hands.size() > limits.hands;
}

History compacted(const History& history, const HistoryLimits& limits) {
    const std::size_t count = history.hands.size();
    std::vector<bool> kept(count, false);
    // With 1000 hands and recentHands 300 this marks 700..999; the test keeps the unsigned
    // difference from wrapping when there are fewer.
    for (std::size_t i = count > limits.recentHands ? count - limits.recentHands : 0; i < count;
         ++i) {
        kept[i] = true;
    }
    const std::vector<DueDeal> due = dueDeals(history.hands);
    // The limit counts deals, not hands. A deal keeps all its hands from its first mistake on, so
    // dueDeals finds it in the same state after compaction.
    for (std::size_t d = 0; d < due.size() && d < limits.drillHands; ++d) {
        for (const std::size_t i : due[d].all) {
            kept[i] = true;
        }
    }

    History out;
    out.days = history.days;
    out.confusions = history.confusions;
    // Tallies from an earlier compaction are found and added to. The reference holds until the
    // next push_back on days, so it must be used before another lookup.
    auto dayOf = [&](const HandRecord& hand) -> DayTally& {
        const std::string date = hand.time.date();
        for (DayTally& day : out.days) {
            if (day.date == date && day.mode == hand.mode && day.game == hand.game) {
                return day;
            }
        }
        out.days.push_back({date, hand.mode, hand.game, 0, 0, 0, 0, {}});
        return out.days.back();
    };
    auto confusionOf = [&](const HandRecord& hand) -> Confusion& {
        for (Confusion& confusion : out.confusions) {
            if (confusion.game == hand.game && confusion.kept == hand.kept.line &&
                confusion.best == hand.best.line) {
                return confusion;
            }
        }
        out.confusions.push_back({hand.game, hand.kept.line, hand.best.line, 0, {}});
        return out.confusions.back();
    };
    // Goes oldest first, so the kept hands stay in the order that dueDeals depends on.
    for (std::size_t i = 0; i < count; ++i) {
        const HandRecord& hand = history.hands[i];
        if (kept[i]) {
            out.hands.push_back(hand);
            continue;
        }
        DayTally& day = dayOf(hand);
        ++day.hands;
        day.hinted += hand.hinted ? 1 : 0;
        if (hand.judged == Judged::chartException) {
            ++day.exceptions;
        }
        if (hand.judged == Judged::mistake) {
            ++day.mistakes;
            day.givenUp += hand.cost();
            Confusion& confusion = confusionOf(hand);
            ++confusion.times;
            confusion.givenUp += hand.cost();
        }
    }
    // An old hand can open a tally for a date before the last one, so the days need sorting again.
    std::sort(out.days.begin(), out.days.end(), [](const DayTally& a, const DayTally& b) {
        return std::tie(a.date, a.mode, a.game) < std::tie(b.date, b.mode, b.game);
    });
    out.fresh = false;
    return out;
}
