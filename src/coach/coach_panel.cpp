#include "coach/coach_panel.hpp"

#include <algorithm>

#include "coach/chart_names.hpp"
#include "coach/hold_names.hpp"
#include "coach/optimal_returns.hpp"
#include "coach/verdict.hpp"
#include "screen/machine/device.hpp"

namespace {

constexpr int decimals = 4;
constexpr int listed = 5;
constexpr int chances = 3;
// The hand's lines stand above this row, the top five or the session below;
// in the quiz, whose session has a line more, one row higher.
constexpr std::size_t lowerTop = 13;
constexpr std::size_t quizLowerTop = 12;
// The quiz's reason after the draw takes at most these rows.
constexpr int reasonRows = 3;

// The panel being written: its lines and the columns it has. A label and
// its figure stand within coachPanelFigures columns; words use the whole
// width.
struct Panel {
    int width = coachPanelWidth;
    std::vector<std::string> lines;

    // `left` and `right` on one line, the right one against the panel's edge.
    std::string spread(std::string_view left, std::string_view right) const {
        const int gap = std::max(
            1, std::min(width, coachPanelFigures) - displayWidth(left) - displayWidth(right));
        return std::string(left) + std::string(static_cast<std::size_t>(gap), ' ') +
               std::string(right);
    }
    void add(std::string line) { lines.push_back(std::move(line)); }
    void add(std::string_view left, std::string_view right) { add(spread(left, right)); }
    // Words whole, over as many rows as they take up to `rows`.
    void addWrapped(std::string_view text, int rows, int room = -1) {
        for (std::string& line : wrapToWidth(text, room < 0 ? width : room, rows)) {
            add(std::move(line));
        }
    }
};

std::string tableName(PlayMode mode) {
    return mode == PlayMode::high ? "HIGH POKER" : "LOWBALL";
}

std::string coinsName(int coins) {
    return std::to_string(coins) + (coins == 1 ? " COIN" : " COINS");
}

std::string figure(const std::optional<Fraction>& value) {
    return value ? value->decimal(decimals) : "-";
}

// Where a hold stands among the 32, best first.
std::size_t indexOf(const HandOdds& odds, unsigned keep) {
    return static_cast<std::size_t>(
        std::find_if(odds.begin(), odds.end(),
                     [keep](const HoldOdds& h) { return h.keep == keep; }) -
        odds.begin());
}

// Another hold has the same value, as drawpoker-odds marks with "=".
bool tied(const HandOdds& odds, std::size_t i) {
    return (i > 0 && odds[i - 1].place == odds[i].place) ||
           (i + 1 < odds.size() && odds[i + 1].place == odds[i].place);
}

// A chart line whole, over two rows where the panel is narrow, with a mark
// at the edge of its first row.
void addRule(Panel& panel, std::string rule, std::string_view mark) {
    if (rule.empty()) {
        rule = "not on the chart";
    }
    const int room = panel.width - (mark.empty() ? 0 : 2);
    std::vector<std::string> rows = wrapToWidth(rule, room, 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        panel.add(i == 0 && !mark.empty() ? panel.spread(rows[i], mark) : rows[i]);
    }
}

// A hold as its value, its chart line ("=" at the edge when another hold is
// worth the same) and the five places of the hand.
void addHold(Panel& panel, std::string_view label, const CoachedHand& hand, std::size_t index) {
    const HoldOdds& hold = hand.odds[index];
    panel.add(label, hold.ev.decimal(decimals));
    addRule(panel, chartLineOf(hand.cards, hand.mode, hand.coins, hold.keep),
            tied(hand.odds, index) ? "=" : "");
    panel.add(holdSlots(hand.cards, hold.keep));
}

// Whether the marks are a best hold and, if not, what they cost a coin bet:
// a sign that reads without the colour. The chart's own hold where it is
// not best on this deal is the chart's exception, not the player's
// mistake, and says so. A hinted hand says so too where the panel has the
// room (the session counts it anyway).
std::string verdict(const CoachedHand& hand, int width) {
    const Fraction& best = hand.odds[0].ev;
    const Fraction& held = oddsOfHold(hand.odds, hand.held).ev;
    std::string line;
    switch (holdKindOf(hand)) {
        case HoldKind::best:
            line = std::string(1, coachToneGood) + "✓ best";
            break;
        case HoldKind::chartException:
            line = std::string(1, coachToneGood) + "✓ chart line " +
                   std::to_string(hand.chart.line + 1);
            break;
        case HoldKind::mistake:
            line = std::string(1, coachToneBad) + (hand.drawn ? "✗ cost " : "✗ costs ") +
                   (best - held).decimal(decimals);
            break;
    }
    const std::string hinted = ", hinted";
    return hand.hinted && displayWidth(line + hinted) <= width ? line + hinted : line;
}

// A chance in as few places as the name beside it leaves room for.
std::string percentOf(const Fraction& chance, int room) {
    if (chance == Fraction(1, 1)) {
        return "100%";
    }
    int places = chance >= Fraction(1, 10) ? 1 : chance >= Fraction(1, 1000) ? 2 : 3;
    for (; places >= 0; --places) {
        const std::string text = chance.percent(places) + "%";
        if (displayWidth(text) <= room || places == 0) {
            return chance < Fraction(1, 100) && places == 0 ? "<1%" : text;
        }
    }
    return "";
}

void addChances(Panel& panel, const CoachedHand& hand) {
    panel.add("YOUR HOLD MAKES");
    const std::vector<FinalChance> wins = likeliestWins(hand.finals, hand.held, chances);
    if (wins.empty()) {
        panel.add("no paying hand");
    }
    for (const FinalChance& win : wins) {
        const std::string name = shortHandName(hand.mode, win.category);
        const std::string chance = percentOf(win.chance, panel.width - 1 - displayWidth(name));
        if (displayWidth(name) + 1 + displayWidth(chance) <= panel.width) {
            panel.add(name, chance);
        } else {
            // The pay table's name whole, and its chance under it.
            panel.add(name);
            panel.add("", chance);
        }
    }
}

void addTopFive(Panel& panel, const CoachedHand& hand) {
    panel.add("TOP FIVE");
    for (std::size_t i = 0; i < listed; ++i) {
        const HoldOdds& hold = hand.odds[i];
        std::string place = std::to_string(hold.place) + (tied(hand.odds, i) ? "=" : " ");
        if (hold.keep == hand.held) {
            place += " yours";
        }
        panel.add(place, hold.ev.decimal(decimals));
        panel.add(holdSlots(hand.cards, hold.keep));
    }
}

void addSession(Panel& panel, const Session& session, PlayMode tableMode, int tableCoins,
                CoachMode mode) {
    panel.add("SESSION",
              std::to_string(session.hands()) + (session.hands() == 1 ? " HAND" : " HANDS"));
    panel.add("mistakes", std::to_string(session.mistakes()));
    panel.add("exceptions", std::to_string(session.chartExceptions()));
    if (mode == CoachMode::quiz) {
        panel.add("hinted", std::to_string(session.hinted()));
    }
    // Fewer decimals where a long session's coins would run past the edge.
    int places = decimals;
    while (places > 0 &&
           displayWidth("given up " + session.givenUp().decimal(places)) > panel.width) {
        --places;
    }
    panel.add("given up", session.givenUp().decimal(places));
    panel.add("", "coins");
    panel.add("RETURN PER COIN BET");
    panel.add("actual", figure(session.actualReturn()));
    panel.add("your holds", figure(session.expectedReturn()));
    panel.add("best holds", figure(session.bestReturn()));
    // Not the session's: what the table returns over every deal.
    panel.add("TABLE, LONG RUN");
    panel.add("best play", optimalReturn(tableMode, tableCoins).decimal(decimals));
}

// The quiz while the cards are marked: the player's hold and nothing of
// the best, but its chart line once the hint is asked for.
void addQuizMarking(Panel& panel, const CoachedHand& hand) {
    panel.add("YOUR HOLD");
    addRule(panel, chartLineOf(hand.cards, hand.mode, hand.coins, hand.held), "");
    panel.add(holdSlots(hand.cards, hand.held));
    panel.add("");
    if (!hand.hinted) {
        panel.add("? gives a hint");
        return;
    }
    panel.add("HINT: the best hold");
    const std::string hint = hintLine(hand);
    addRule(panel, hint.empty() ? "not on the chart" : hint, "");
}

// The quiz once drawn: the verdict first, the best hold, the player's,
// and why in the chart's words.
void addQuizDrawn(Panel& panel, const CoachedHand& hand) {
    panel.add(verdict(hand, panel.width));
    addHold(panel, "BEST HOLD", hand, 0);
    addHold(panel, "YOUR HOLD", hand, indexOf(hand.odds, hand.held));
    panel.addWrapped(holdReason(hand), reasonRows);
}

}  // namespace

std::vector<std::string> coachPanelLines(const std::optional<CoachedHand>& hand,
                                         const Session& session, PlayMode tableMode, int tableCoins,
                                         const PanelOptions& options) {
    const bool quiz = options.mode == CoachMode::quiz;
    Panel panel;
    panel.width = std::clamp(options.width, coachPanelNarrowest, coachPanelWidest);
    panel.add(tableName(hand ? hand->mode : tableMode), coinsName(hand ? hand->coins : tableCoins));
    if (quiz) {
        panel.add(options.banner.empty() ? "QUIZ" : options.banner);
        if (hand && hand->drawn) {
            addQuizDrawn(panel, *hand);
        } else if (hand) {
            addQuizMarking(panel, *hand);
        } else if (!options.intro.empty()) {
            panel.add("");
            for (const std::string& line : options.intro) {
                panel.add(line);
            }
        } else {
            panel.add("");
            panel.addWrapped(
                "Deal a hand, mark your hold and draw: the coach then says what the "
                "best was.",
                4);
        }
    } else if (hand) {
        panel.add(hand->past ? "last hand, per coin" : "EV per coin bet");
        addHold(panel, "BEST HOLD", *hand, 0);
        addHold(panel, "YOUR HOLD", *hand, indexOf(hand->odds, hand->held));
        panel.add(verdict(*hand, panel.width));
        addChances(panel, *hand);
    } else {
        panel.add("");
        panel.addWrapped("Deal a hand: the coach shows its best hold and the value of yours.", 4);
    }
    // Each part keeps its rows whatever the hand's lines take, unless a
    // narrow panel wraps a chart line: then the rest moves down a row.
    std::vector<std::string>& lines = panel.lines;
    lines.resize(std::max(lines.size(), quiz ? quizLowerTop : lowerTop));
    if (hand && !hand->drawn && !quiz) {
        addTopFive(panel, *hand);
    } else {
        addSession(panel, session, tableMode, tableCoins, options.mode);
    }
    if (lines.size() > static_cast<std::size_t>(coachPanelHeight)) {
        lines.resize(static_cast<std::size_t>(coachPanelHeight));
    }
    return lines;
}

namespace {

// The chart's rows at a width: each line numbered and marked, wrapped whole.
std::vector<std::string> chartRows(const CoachedHand& hand, bool showBest, int width) {
    const Chart& chart = strategyChart(hand.mode, hand.coins);
    const std::optional<std::size_t> yours = chart.lineOfHold(hand.cards, hand.held);
    const std::optional<std::size_t> best = chart.lineOfHold(hand.cards, hand.odds[0].keep);
    std::vector<std::string> rows;
    for (std::size_t line = 0; line < chart.size(); ++line) {
        std::string mark = " ";
        if (yours == line) {
            mark = ">";
        }
        if (showBest && best == line) {
            mark = yours == line ? "=" : "*";
        }
        std::string number = std::to_string(line + 1);
        number.insert(0, 2 - std::min<std::size_t>(2, number.size()), ' ');
        const std::vector<std::string> words = wrapToWidth(chart.rule(line), width - 4, 3);
        for (std::size_t i = 0; i < words.size(); ++i) {
            rows.push_back((i == 0 ? mark + number + " " : std::string(4, ' ')) + words[i]);
        }
    }
    return rows;
}

// Rows a page has between its heading and its foot.
constexpr std::size_t chartPageRows = coachPanelHeight - 2;

}  // namespace

int chartPanelPages(const CoachedHand& hand, int width) {
    const std::size_t rows = chartRows(hand, false, width).size();
    return static_cast<int>((rows + chartPageRows - 1) / chartPageRows);
}

std::vector<std::string> chartPanelLines(const CoachedHand& hand, bool showBest, int page,
                                         int width) {
    width = std::clamp(width, coachPanelNarrowest, coachPanelWidest);
    const std::vector<std::string> rows = chartRows(hand, showBest, width);
    const int pages = chartPanelPages(hand, width);
    page = std::clamp(page, 1, pages);
    std::vector<std::string> lines;
    lines.push_back(
        std::string(tableName(hand.mode)) + " CHART, " +
        (hand.mode == PlayMode::high ? (hand.coins == 5 ? "5 COINS" : "1-4 COINS") : "ANY COINS") +
        "  " + std::to_string(page) + "/" + std::to_string(pages));
    const std::size_t from = static_cast<std::size_t>(page - 1) * chartPageRows;
    for (std::size_t i = from; i < rows.size() && i < from + chartPageRows; ++i) {
        lines.push_back(rows[i]);
    }
    lines.resize(static_cast<std::size_t>(coachPanelHeight) - 1);
    lines.push_back(page < pages ? "L: on; > yours" + std::string(showBest ? ", * best" : "")
                                 : "L: back; > yours" + std::string(showBest ? ", * best" : ""));
    return lines;
}

std::vector<std::string> wrapToWidth(std::string_view text, int width, int rows) {
    std::vector<std::string> lines;
    std::string line;
    bool more = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        std::string word = cutToWidth(text.substr(0, end), width);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (word.empty()) {
            continue;
        }
        if (line.empty()) {
            line = word;
        } else if (displayWidth(line) + 1 + displayWidth(word) <= width) {
            line += ' ' + word;
        } else {
            lines.push_back(std::move(line));
            line = std::move(word);
        }
        if (static_cast<int>(lines.size()) == rows) {
            more = true;
            break;
        }
    }
    if (!more && !line.empty()) {
        lines.push_back(std::move(line));
    }
    if (more && !lines.empty()) {
        std::string& last = lines.back();
        last = cutToWidth(last, width - 1) + "…";
    }
    return lines;
}

int displayWidth(std::string_view text) {
    // Every byte but a UTF-8 continuation byte starts a character; a tone
    // mark takes no column.
    int width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        width += (byte & 0xC0U) != 0x80U && byte >= 0x20U ? 1 : 0;
    }
    return width;
}

std::string cutToWidth(std::string_view text, int width) {
    std::size_t at = 0;
    for (int columns = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte & 0xC0U) != 0x80U && byte >= 0x20U && ++columns > width) {
            break;
        }
    }
    return std::string(text.substr(0, at));
}
