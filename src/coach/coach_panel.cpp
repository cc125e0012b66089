#include "coach/coach_panel.hpp"

#include <algorithm>

#include "coach/hold_names.hpp"
#include "coach/optimal_returns.hpp"

namespace {

constexpr int decimals = 4;
constexpr int listed = 5;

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

// A hold as a heading and its value, then the cards it keeps.
void addHold(std::vector<std::string>& lines, std::string_view label, const CoachedHand& hand,
             const HoldOdds& hold) {
    lines.push_back(spread(label, hold.ev.decimal(decimals)));
    lines.push_back(holdHeading(hold.keep));
    lines.push_back(keptCards(hand.cards, hold.keep, " "));
}

void addVerdict(std::vector<std::string>& lines, const CoachedHand& hand) {
    if (!hand.drawn) {
        lines.insert(lines.end(), 2, "");
        return;
    }
    const Fraction& best = hand.odds[0].ev;
    const Fraction& held = oddsOfHold(hand.odds, hand.held).ev;
    if (held == best) {
        lines.emplace_back("your hold was best");
        lines.emplace_back("");
        return;
    }
    lines.emplace_back("gave up on average:");
    lines.push_back((best - held).scaled(hand.coins).decimal(decimals) + " coins");
}

void addTopFive(std::vector<std::string>& lines, const CoachedHand& hand) {
    lines.emplace_back("TOP FIVE");
    for (int i = 0; i < listed; ++i) {
        const HoldOdds& hold = hand.odds[static_cast<std::size_t>(i)];
        const std::string name = holdShort(hand.cards, hold.keep);
        const std::string value = hold.ev.decimal(decimals);
        if (displayWidth(name) + 1 + displayWidth(value) <= coachPanelWidth) {
            lines.push_back(spread(name, value));
        } else {
            lines.push_back(name);
            lines.push_back(spread("", value));
        }
    }
}

void addSession(std::vector<std::string>& lines, const Session& session, PlayMode tableMode,
                int tableCoins) {
    // The session stands on the panel's last lines whatever the hand's lines
    // take, so that it does not move when the first hand is dealt or a top
    // five name takes two lines; the blanks above set it apart.
    constexpr std::size_t sessionTop = coachPanelHeight - 7;
    if (lines.size() < sessionTop) {
        lines.resize(sessionTop);
    }
    lines.push_back(spread(
        "SESSION", std::to_string(session.hands()) + (session.hands() == 1 ? " HAND" : " HANDS")));
    lines.push_back(spread("coins bet", std::to_string(session.coinsBet())));
    lines.push_back(spread("coins won", std::to_string(session.coinsWon())));
    lines.emplace_back("RETURN PER COIN");
    lines.push_back(spread("actual", figure(session.actualReturn())));
    lines.push_back(spread("your holds", figure(session.expectedReturn())));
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
        addHold(lines, "BEST HOLD", *hand, hand->odds[0]);
        addHold(lines, "YOUR HOLD", *hand, oddsOfHold(hand->odds, hand->held));
        addVerdict(lines, *hand);
        addTopFive(lines, *hand);
    } else {
        lines.push_back(table(tableMode, tableCoins));
        lines.emplace_back("");
        lines.emplace_back("Deal a hand: the");
        lines.emplace_back("coach shows its");
        lines.emplace_back("best hold and the");
        lines.emplace_back("value of yours.");
    }
    addSession(lines, session, tableMode, tableCoins);
    return lines;
}

int displayWidth(std::string_view text) {
    // Every byte but a UTF-8 continuation byte starts a character.
    int width = 0;
    for (const char c : text) {
        width += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return width;
}
