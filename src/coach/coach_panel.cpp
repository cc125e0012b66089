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

// `left` and `right` on one line, the right one against the panel's edge.
std::string spread(std::string_view left, std::string_view right) {
    const int gap = std::max(1, coachPanelWidth - displayWidth(left) - displayWidth(right));
    return std::string(left) + std::string(static_cast<std::size_t>(gap), ' ') + std::string(right);
}

std::string table(PlayMode mode, int coins) {
    return spread(mode == PlayMode::high ? "HIGH POKER" : "LOWBALL",
                  std::to_string(coins) + (coins == 1 ? " COIN" : " COINS"));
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

// A hold as its value, its chart line ("=" at the edge when another hold is
// worth the same) and the five places of the hand.
void addHold(std::vector<std::string>& lines, std::string_view label, const CoachedHand& hand,
             std::size_t index) {
    const HoldOdds& hold = hand.odds[index];
    lines.push_back(spread(label, hold.ev.decimal(decimals)));
    std::string rule = chartLineOf(hand.cards, hand.mode, hand.coins, hold.keep);
    if (rule.empty()) {
        rule = "not on the chart";
    }
    const std::string_view tie = tied(hand.odds, index) ? "=" : "";
    rule = panelRule(rule, coachPanelWidth - (tie.empty() ? 0 : 2));
    lines.push_back(tie.empty() ? rule : spread(rule, tie));
    lines.push_back(holdSlots(hand.cards, hold.keep));
}

// Whether the marks are a best hold and, if not, what they cost a coin bet:
// a sign that reads without the colour.
// The chart's own hold where it is not best on this deal is the chart's
// exception, not the player's mistake, and says so.
std::string verdict(const CoachedHand& hand) {
    const Fraction& best = hand.odds[0].ev;
    const Fraction& held = oddsOfHold(hand.odds, hand.held).ev;
    const std::string hinted = hand.hinted ? ", hinted" : "";
    switch (holdKindOf(hand)) {
        case HoldKind::best:
            return std::string(1, coachToneGood) + "✓ best" + hinted;
        case HoldKind::chartException:
            return std::string(1, coachToneGood) + "✓ chart line " +
                   std::to_string(hand.chart.line + 1) + hinted;
        case HoldKind::mistake:
            break;
    }
    return std::string(1, coachToneBad) + (hand.drawn ? "✗ cost " : "✗ costs ") +
           (best - held).decimal(decimals) + hinted;
}

std::string percentOf(const Fraction& chance) {
    if (chance == Fraction(1, 1)) {
        return "100%";
    }
    const int places = chance >= Fraction(1, 10) ? 1 : chance >= Fraction(1, 1000) ? 2 : 3;
    return chance.percent(places) + "%";
}

void addChances(std::vector<std::string>& lines, const CoachedHand& hand) {
    lines.emplace_back("YOUR HOLD MAKES");
    const std::vector<FinalChance> wins = likeliestWins(hand.finals, hand.held, chances);
    if (wins.empty()) {
        lines.emplace_back("no paying hand");
    }
    for (const FinalChance& win : wins) {
        lines.push_back(spread(shortHandName(hand.mode, win.category), percentOf(win.chance)));
    }
}

void addTopFive(std::vector<std::string>& lines, const CoachedHand& hand) {
    lines.emplace_back("TOP FIVE");
    for (std::size_t i = 0; i < listed; ++i) {
        const HoldOdds& hold = hand.odds[i];
        std::string place = std::to_string(hold.place) + (tied(hand.odds, i) ? "=" : " ");
        if (hold.keep == hand.held) {
            place += " yours";
        }
        lines.push_back(spread(place, hold.ev.decimal(decimals)));
        lines.push_back(holdSlots(hand.cards, hold.keep));
    }
}

void addSession(std::vector<std::string>& lines, const Session& session, PlayMode tableMode,
                int tableCoins, CoachMode mode) {
    lines.push_back(spread(
        "SESSION", std::to_string(session.hands()) + (session.hands() == 1 ? " HAND" : " HANDS")));
    lines.push_back(spread("mistakes", std::to_string(session.mistakes())));
    lines.push_back(spread("exceptions", std::to_string(session.chartExceptions())));
    if (mode == CoachMode::quiz) {
        lines.push_back(spread("hinted", std::to_string(session.hinted())));
    }
    // Fewer decimals where a long session's coins would run past the edge.
    int places = decimals;
    while (places > 0 &&
           displayWidth("given up " + session.givenUp().decimal(places)) > coachPanelWidth) {
        --places;
    }
    lines.push_back(spread("given up", session.givenUp().decimal(places)));
    lines.push_back(spread("", "coins"));
    lines.emplace_back("RETURN PER COIN BET");
    lines.push_back(spread("actual", figure(session.actualReturn())));
    lines.push_back(spread("your holds", figure(session.expectedReturn())));
    lines.push_back(spread("best holds", figure(session.bestReturn())));
    // Not the session's: what the table returns over every deal.
    lines.emplace_back("TABLE, LONG RUN");
    lines.push_back(spread("best play", optimalReturn(tableMode, tableCoins).decimal(decimals)));
}

// The quiz while the cards are marked: the player's hold and nothing of
// the best, but its chart line once the hint is asked for.
void addQuizMarking(std::vector<std::string>& lines, const CoachedHand& hand) {
    lines.emplace_back("YOUR HOLD");
    const std::string rule = chartLineOf(hand.cards, hand.mode, hand.coins, hand.held);
    lines.push_back(panelRule(rule.empty() ? "not on the chart" : rule, coachPanelWidth));
    lines.push_back(holdSlots(hand.cards, hand.held));
    lines.emplace_back("");
    if (!hand.hinted) {
        lines.emplace_back("? gives a hint");
        return;
    }
    lines.emplace_back("HINT: the best hold");
    const std::string hint = hintLine(hand);
    for (std::string& line :
         wrapToWidth(hint.empty() ? "not on the chart" : hint, coachPanelWidth, 2)) {
        lines.push_back(std::move(line));
    }
}

// The quiz once drawn: the verdict first, the best hold, the player's,
// and why in the chart's words.
void addQuizDrawn(std::vector<std::string>& lines, const CoachedHand& hand) {
    lines.push_back(verdict(hand));
    addHold(lines, "BEST HOLD", hand, 0);
    addHold(lines, "YOUR HOLD", hand, indexOf(hand.odds, hand.held));
    for (std::string& line : wrapToWidth(holdReason(hand), coachPanelWidth, reasonRows)) {
        lines.push_back(std::move(line));
    }
}

}  // namespace

std::vector<std::string> coachPanelLines(const std::optional<CoachedHand>& hand,
                                         const Session& session, PlayMode tableMode, int tableCoins,
                                         const PanelOptions& options) {
    const bool quiz = options.mode == CoachMode::quiz;
    std::vector<std::string> lines;
    if (hand) {
        lines.push_back(table(hand->mode, hand->coins));
    } else {
        lines.push_back(table(tableMode, tableCoins));
    }
    if (quiz) {
        lines.push_back(options.banner.empty() ? "QUIZ" : options.banner);
        if (hand && hand->drawn) {
            addQuizDrawn(lines, *hand);
        } else if (hand) {
            addQuizMarking(lines, *hand);
        } else if (!options.intro.empty()) {
            lines.emplace_back("");
            lines.insert(lines.end(), options.intro.begin(), options.intro.end());
        } else {
            lines.emplace_back("");
            lines.emplace_back("Deal a hand, mark");
            lines.emplace_back("your hold and draw:");
            lines.emplace_back("the coach then says");
            lines.emplace_back("what the best was.");
        }
    } else if (hand) {
        lines.emplace_back(hand->past ? "last hand, per coin" : "EV per coin bet");
        addHold(lines, "BEST HOLD", *hand, 0);
        addHold(lines, "YOUR HOLD", *hand, indexOf(hand->odds, hand->held));
        lines.push_back(verdict(*hand));
        addChances(lines, *hand);
    } else {
        lines.emplace_back("");
        lines.emplace_back("Deal a hand: the");
        lines.emplace_back("coach shows its");
        lines.emplace_back("best hold and the");
        lines.emplace_back("value of yours.");
    }
    // Each part keeps its rows whatever the hand's lines take.
    lines.resize(quiz ? quizLowerTop : lowerTop);
    if (hand && !hand->drawn && !quiz) {
        addTopFive(lines, *hand);
    } else {
        addSession(lines, session, tableMode, tableCoins, options.mode);
    }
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

std::string panelRule(std::string rule, int room) {
    for (const auto& [word, brief] :
         {std::pair{"STRAIGHT FLUSH", "STR. FLUSH"}, std::pair{"STRAIGHT", "STR."}}) {
        const std::size_t at = rule.find(word);
        if (displayWidth(rule) > room && at != std::string::npos) {
            rule.replace(at, std::string_view(word).size(), brief);
        }
    }
    if (displayWidth(rule) > room) {
        rule = cutToWidth(rule, room - 1) + "…";
    }
    return rule;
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
