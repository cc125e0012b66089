/*
 * Turns a history into the player's figures and lays them out. progressOf goes through the folded
 * day tallies first and the single hands after them, brings both to the common Tally form and adds
 * each to the total, to its mode and to its day. Mistakes among the hands also add to the
 * confusions that came already folded. The lists it returns are sorted and cut to length, so
 * progressText and progressJson print them in the order they find. Progress holds plain sums,
 * which can be added up; rates per 100 hands are worked out only at printing.
 */
#include "trainer/progress.hpp"

#include <algorithm>
#include <map>

namespace {

// Coins are counted for a mistake alone: a chart exception adds to its own count and leaves
// givenUp at zero, even where the hand's cost is above zero.
Tally tallyOf(const HandRecord& hand) {
    Tally one;
    one.hands = 1;
    one.hinted = hand.hinted ? 1 : 0;
    one.exceptions = hand.judged == Judged::chartException ? 1 : 0;
    if (hand.judged == Judged::mistake) {
        one.mistakes = 1;
        one.givenUp = hand.cost();
    }
    return one;
}

// The values are set by position, so this order must follow the fields of Tally; four of them
// share one integer type, and a swap would still compile.
Tally tallyOf(const DayTally& day) {
    return {day.hands, day.mistakes, day.exceptions, day.hinted, day.givenUp};
}

// Gives a reference into the progress passed in, so adding to the result changes that progress.
// Drill leaves the switch and is returned after it, which gives the function a return on every
// path.
Tally& ofMode(Progress& progress, TrainerMode mode) {
    switch (mode) {
        case TrainerMode::coach:
            return progress.coach;
        case TrainerMode::quiz:
            return progress.quiz;
        case TrainerMode::drill:
            break;
    }
    return progress.drill;
}

// Per 100 hands, none before the first.
Fraction per100(std::int64_t count, std::int64_t hands) {
    // Kept as an exact fraction until printed: 3 mistakes in 40 hands are 300/40, shown as 7.5.
    // With no hands the denominator would be zero, hence the plain zero.
    return hands == 0 ? Fraction() : Fraction(count * 100, hands);
}
Fraction per100(const Fraction& coins, std::int64_t hands) {
    return hands == 0 ? Fraction() : coins.scaled(100, hands);
}

// Text already as wide as its column is kept whole, not cut; the test also keeps the unsigned
// subtraction from wrapping round.
std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
std::string padRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The widths are those of the heading: 18 + 7 ends under "hands" at column 25, and 10, 16, 8 and
// 12 more bring the row to 71. Change one and the heading must follow.
std::string row(const std::string& label, const Tally& t) {
    return padRight(label, 18) + padLeft(std::to_string(t.hands), 7) +
           padLeft(per100(t.mistakes, t.hands).decimal(1), 10) +
           padLeft(per100(t.givenUp, t.hands).decimal(2), 16) +
           padLeft(std::to_string(t.hinted), 8) + padLeft(std::to_string(t.exceptions), 12) + "\n";
}

const char* const heading =
    "                    hands  mistakes  coins given up  hinted  exceptions\n";

std::string lineName(const std::string& line) {
    return line.empty() ? "a hold on no chart line" : line;
}

std::string escaped(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string tallyJson(const Tally& t) {
    return "{\"hands\":" + std::to_string(t.hands) + ",\"mistakes\":" + std::to_string(t.mistakes) +
           ",\"exceptions\":" + std::to_string(t.exceptions) +
           ",\"hinted\":" + std::to_string(t.hinted) +
           ",\"given_up\":" + escaped(t.givenUp.text()) +
           ",\"mistakes_per_100\":" + escaped(per100(t.mistakes, t.hands).text()) +
           ",\"given_up_per_100\":" + escaped(per100(t.givenUp, t.hands).text()) + "}";
}

}  // namespace

void Tally::add(const Tally& other) {
    hands += other.hands;
    mistakes += other.mistakes;
    exceptions += other.exceptions;
    hinted += other.hinted;
    givenUp += other.givenUp;
}

Progress progressOf(const History& history) {
    Progress progress;
    progress.skipped = history.skipped;
    // Keyed by the date as text, year first and zeros filled in, so the map's order is the order
    // of time.
    std::map<std::string, DayProgress> days;
    // A date may come many times, from several folded tallies and from hands; all meet in one
    // entry, which operator[] creates empty at first use. Drill hands count in the day's total as
    // well as in its drill part.
    auto count = [&](const std::string& date, TrainerMode mode, const Tally& tally) {
        progress.all.add(tally);
        ofMode(progress, mode).add(tally);
        DayProgress& day = days[date];
        day.date = date;
        day.all.add(tally);
        if (mode == TrainerMode::drill) {
            day.drill.add(tally);
        }
    };
    for (const DayTally& day : history.days) {
        count(day.date, day.mode, tallyOf(day));
    }
    std::vector<Confusion> confusions = history.confusions;
    for (const HandRecord& hand : history.hands) {
        count(hand.time.date(), hand.mode, tallyOf(hand));
        if (hand.judged != Judged::mistake) {
            continue;
        }
        auto same = std::find_if(confusions.begin(), confusions.end(), [&](const Confusion& c) {
            return c.game == hand.game && c.kept == hand.kept.line && c.best == hand.best.line;
        });
        if (same == confusions.end()) {
            // A new pair starts at zero because the lines below count this hand for old and new
            // pairs alike. push_back may move the vector's storage, so the iterator is taken
            // afresh.
            confusions.push_back({hand.game, hand.kept.line, hand.best.line, 0, {}});
            same = confusions.end() - 1;
        }
        ++same->times;
        same->givenUp += hand.cost();
    }
    // Goes back from the latest date over dates that have an entry, so a week without play takes
    // up no place among the progressDays.
    for (auto at = days.rbegin(); at != days.rend() && progress.days.size() < progressDays; ++at) {
        progress.days.push_back(at->second);
    }
    for (const auto& [date, day] : days) {
        progress.series.push_back(day);
    }
    // Of equal counts the costlier first, then by name, so the order is
    // the same from run to run.
    std::sort(confusions.begin(), confusions.end(), [](const Confusion& a, const Confusion& b) {
        if (a.times != b.times) {
            return a.times > b.times;
        }
        if (a.givenUp != b.givenUp) {
            return a.givenUp > b.givenUp;
        }
        return std::tie(a.game, a.kept, a.best) < std::tie(b.game, b.kept, b.best);
    });
    // Cut only after the sort, or the pairs dropped would be those met last and not the least
    // frequent.
    if (confusions.size() > progressConfusions) {
        confusions.resize(progressConfusions);
    }
    progress.confusions = std::move(confusions);
    return progress;
}

std::string progressText(const Progress& progress, const std::string& where) {
    std::string out = "drawpoker progress, kept in " + where + "\n";
    if (progress.skipped > 0) {
        out += std::to_string(progress.skipped) +
               (progress.skipped == 1 ? " line of it could not be read and was skipped.\n"
                                      : " lines of it could not be read and were skipped.\n");
    }
    // Skipped lines are told before this return, so a file of which nothing could be read does not
    // look merely empty.
    if (progress.all.hands == 0) {
        return out + "No hands kept yet: play with --coach, --quiz or --drill.\n";
    }
    out +=
        "Mistakes and coins given up are per 100 hands; following the chart where\n"
        "another hold is best on the deal is the chart's exception, not a mistake.\n\n";
    out += heading;
    out += row("all", progress.all);
    const std::pair<const char*, const Tally*> modes[] = {{"  with the coach", &progress.coach},
                                                          {"  in the quiz", &progress.quiz},
                                                          {"  in the drill", &progress.drill}};
    for (const auto& [label, tally] : modes) {
        if (tally->hands > 0) {
            out += row(label, *tally);
        }
    }
    out += "\nby day, the last " + std::to_string(progress.days.size()) +
           (progress.days.size() == 1 ? " day played\n" : " days played\n");
    out += heading;
    for (const DayProgress& day : progress.days) {
        out += row(day.date, day.all);
        if (day.drill.hands > 0) {
            out += row("  in the drill", day.drill);
        }
    }
    if (!progress.confusions.empty()) {
        out += "\nthe chart lines you confuse most\n";
    }
    for (const Confusion& c : progress.confusions) {
        out += "  " + std::string(c.game == PlayMode::high ? "high" : "lowball") + ": you kept " +
               lineName(c.kept) + " where " + lineName(c.best) +
               " was best: " + std::to_string(c.times) + (c.times == 1 ? " time, " : " times, ") +
               c.givenUp.decimal(2) + " coins\n";
    }
    return out;
}

std::string progressJson(const Progress& progress, const std::string& where) {
    std::string days;
    for (const DayProgress& day : progress.days) {
        // The string built so far is empty only at the first element, which therefore gets no
        // comma before it.
        days += std::string(days.empty() ? "" : ",") + "{\"date\":" + escaped(day.date) +
                ",\"all\":" + tallyJson(day.all) + ",\"drill\":" + tallyJson(day.drill) + "}";
    }
    // Every day, for a plot: its hands and mistakes.
    std::string series;
    for (const DayProgress& day : progress.series) {
        series += std::string(series.empty() ? "" : ",") + "{\"date\":" + escaped(day.date) +
                  ",\"hands\":" + std::to_string(day.all.hands) +
                  ",\"mistakes\":" + std::to_string(day.all.mistakes) + "}";
    }
    std::string confusions;
    for (const Confusion& c : progress.confusions) {
        confusions += std::string(confusions.empty() ? "" : ",") +
                      "{\"mode\":" + escaped(c.game == PlayMode::high ? "high" : "lowball") +
                      ",\"kept\":" + escaped(c.kept) + ",\"best\":" + escaped(c.best) +
                      ",\"times\":" + std::to_string(c.times) +
                      ",\"given_up\":" + escaped(c.givenUp.text()) + "}";
    }
    return "{\"file\":" + escaped(where) + ",\"skipped\":" + std::to_string(progress.skipped) +
           ",\"all\":" + tallyJson(progress.all) + ",\"coach\":" + tallyJson(progress.coach) +
           ",\"quiz\":" + tallyJson(progress.quiz) + ",\"drill\":" + tallyJson(progress.drill) +
           ",\"days\":[" + days + "],\"series\":[" + series + "],\"confusions\":[" + confusions +
           "]}\n";
}
