#include "coach/coach_panel.hpp"

#include <algorithm>

#include "coach/chart_names.hpp"
#include "coach/hold_names.hpp"
#include "coach/optimal_returns.hpp"
#include "screen/machine/device.hpp"

namespace {

constexpr int decimals = 4;
constexpr int listed = 5;
constexpr int chances = 3;
// The hand's lines stand above this row, the top five or the session below.
constexpr std::size_t lowerTop = 13;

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
std::string verdict(const CoachedHand& hand) {
    const Fraction& best = hand.odds[0].ev;
    const Fraction& held = oddsOfHold(hand.odds, hand.held).ev;
    if (held == best) {
        return std::string(1, coachToneGood) + "✓ best";
    }
    return std::string(1, coachToneBad) + (hand.drawn ? "✗ cost " : "✗ costs ") +
           (best - held).decimal(decimals);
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
                int tableCoins) {
    lines.push_back(spread(
        "SESSION", std::to_string(session.hands()) + (session.hands() == 1 ? " HAND" : " HANDS")));
    lines.push_back(spread("mistakes", std::to_string(session.mistakes())));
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
    lines.emplace_back("");
    lines.emplace_back("TABLE, LONG RUN");
    lines.push_back(spread("best play", optimalReturn(tableMode, tableCoins).decimal(decimals)));
}

}  // namespace

std::vector<std::string> coachPanelLines(const std::optional<CoachedHand>& hand,
                                         const Session& session, PlayMode tableMode,
                                         int tableCoins) {
    std::vector<std::string> lines;
    if (hand) {
        lines.push_back(table(hand->mode, hand->coins));
        lines.emplace_back(hand->past ? "last hand, per coin" : "EV per coin bet");
        addHold(lines, "BEST HOLD", *hand, 0);
        addHold(lines, "YOUR HOLD", *hand, indexOf(hand->odds, hand->held));
        lines.push_back(verdict(*hand));
        addChances(lines, *hand);
    } else {
        lines.push_back(table(tableMode, tableCoins));
        lines.emplace_back("");
        lines.emplace_back("Deal a hand: the");
        lines.emplace_back("coach shows its");
        lines.emplace_back("best hold and the");
        lines.emplace_back("value of yours.");
    }
    // Each part keeps its rows whatever the hand's lines take.
    lines.resize(lowerTop);
    if (hand && !hand->drawn) {
        addTopFive(lines, *hand);
    } else {
        addSession(lines, session, tableMode, tableCoins);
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
