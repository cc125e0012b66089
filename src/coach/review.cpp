/*
 * Turns a finished session into plain text: a line of totals, then one block for each costly
 * mistake. The session has already ranked and limited the mistakes, so the code here only formats
 * them in the order given. Both holds of a block go through the same line builder, which keeps
 * their columns aligned.
 */
#include "coach/review.hpp"

#include "coach/chart_names.hpp"
#include "coach/coach_panel.hpp"
#include "coach/hold_names.hpp"

namespace {

constexpr int decimals = 4;
constexpr int slotsWidth = 19;  // the widest five places: "10♥ 10♦ 10♣ 10♠ K♥"

std::string count(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Pads by display width, not bytes, because a suit glyph takes several bytes in UTF-8 but counts
// less on screen.
std::string padded(std::string text, int width) {
    const int pad = width - displayWidth(text);
    // Text already too wide passes unchanged; a negative pad cast to size_t would ask for an
    // enormous string.
    if (pad > 0) {
        text.append(static_cast<std::size_t>(pad), ' ');
    }
    return text;
}

std::string holdLine(std::string_view label, const PlayedHand& hand, unsigned keep,
                     const Fraction& value) {
    std::string line = "   " + padded(std::string(label), 11) +
                       padded(holdSlots(hand.cards, keep), slotsWidth) + "  " +
                       padded(value.decimal(decimals), 9);
    const std::string rule = chartLineOf(hand.cards, hand.mode, hand.coins, keep);
    return line + (rule.empty() ? "not on the chart" : rule) + "\n";
}

}  // namespace

std::string sessionReview(const Session& session) {
    std::string out = "The coach's review: " + count(session.hands(), "hand", "hands") + ", " +
                      count(session.mistakes(), "mistake", "mistakes") + ", " +
                      session.givenUp().decimal(decimals) + " coins given up.\n";
    // Without this stop, a session with no hands would go on to claim that every hold was best.
    if (session.hands() == 0) {
        return out;
    }
    // The first mistake always enters the list, so an empty one means there were none.
    if (session.costliest().empty()) {
        return out + "Every hold was a best hold.\n";
    }
    out += session.costliest().size() == 1
               ? "The mistake (EV per coin bet; 1 breaks even):\n"
               : "The costliest mistakes (EV per coin bet; 1 breaks even):\n";
    int rank = 0;
    for (const PlayedHand& hand : session.costliest()) {
        // 31 is binary 11111, one keep bit for each of the five cards.
        out += "\n" + std::to_string(++rank) + ". Hand " + std::to_string(hand.number) + ", " +
               (hand.mode == PlayMode::high ? "high poker" : "lowball") + ", " +
               count(hand.coins, "coin", "coins") + ": " + keptCards(hand.cards, 31, " ") + "\n";
        out += holdLine("your hold", hand, hand.held, hand.heldValue);
        out += holdLine("best hold", hand, hand.best, hand.bestValue);
        // Values 0.5 apart on a three-coin bet cost 0.5 a coin bet and 1.5 coins.
        out += "   cost " + (hand.bestValue - hand.heldValue).decimal(decimals) + " a coin bet, " +
               hand.givenUp().decimal(decimals) + " coins\n";
    }
    return out;
}
