/*
 * Judges a hold by exact expected values, then words the reason from the chart. Values are
 * compared, not cards, so another hold worth as much as the best also counts as best. The odds
 * keep the best hold first; the player's and the chart's are looked up by keep mask.
 */
#include "coach/verdict.hpp"

#include "coach/chart_names.hpp"
#include "coach/hold_names.hpp"

namespace {

constexpr int decimals = 4;

// The cards a hold keeps, as a player says them.
std::string keptWords(const CoachedHand& hand, unsigned keep) {
    if (keep == 0) {
        return "drawing five";
    }
    // All five bits set: 1 + 2 + 4 + 8 + 16.
    if (keep == 31) {
        return "standing pat";
    }
    return keptCards(hand.cards, keep, " ");
}

}  // namespace

HoldKind holdKind(const Fraction& held, const Fraction& best, const Fraction& chart) {
    // Tested before the chart, so a chart hold that is itself best is never called an exception.
    if (held == best) {
        return HoldKind::best;
    }
    return held == chart ? HoldKind::chartException : HoldKind::mistake;
}

HoldKind holdKindOf(const CoachedHand& hand) {
    return holdKind(oddsOfHold(hand.odds, hand.held).ev, hand.odds[0].ev,
                    oddsOfHold(hand.odds, hand.chart.keep).ev);
}

std::string holdReason(const CoachedHand& hand) {
    const Chart& chart = strategyChart(hand.mode, hand.coins);
    const Fraction& best = hand.odds[0].ev;
    const Fraction& chartValue = oddsOfHold(hand.odds, hand.chart.keep).ev;
    const std::string chartLine = "chart line " + std::to_string(hand.chart.line + 1);
    switch (holdKindOf(hand)) {
        case HoldKind::best:
            return {};
        case HoldKind::chartException:
            return chartLine + "; on this deal " + keptWords(hand, hand.odds[0].keep) +
                   " is worth " + (best - chartValue).decimal(decimals) + " more";
        case HoldKind::mistake:
            break;
    }
    // The order of the chart's lines can't explain this loss, so the values do.
    if (chartValue != best) {
        // Neither the chart's hold nor the player's is best here.
        return chartLine + " keeps " + keptWords(hand, hand.chart.keep) + "; on this deal " +
               keptWords(hand, hand.odds[0].keep) + " is worth " +
               (best - chartValue).decimal(decimals) + " more";
    }
    const std::string played = chart.rule(hand.chart.line);
    const std::optional<std::size_t> held = chart.lineOfHold(hand.cards, hand.held);
    if (!held) {
        return played + " is " + chartLine + "; your hold is on no line";
    }
    if (*held == hand.chart.line) {
        // The same line, other cards: the chart's order among them.
        return played + ": the chart keeps " + keptWords(hand, hand.chart.keep);
    }
    // The chart's hold is worth the best here and the player's is on another line, so naming both
    // lines gives the reason.
    return played + " ranks above " + chart.rule(*held);
}

std::string hintLine(const CoachedHand& hand) {
    // Looked up by the best hold, not the chart's, so the hint follows the odds where the two
    // differ.
    return chartLineOf(hand.cards, hand.mode, hand.coins, hand.odds[0].keep);
}
