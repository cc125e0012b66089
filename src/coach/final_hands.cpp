/*
 * Tallies how the draws of each hold end, then turns one hold's tallies into its likeliest paying
 * hands with short names.
 */
#include "coach/final_hands.hpp"

#include <algorithm>

#include "strategy/card_sets.hpp"
#include "strategy/hold_odds.hpp"

FinalHands finalHands(const std::array<Card, handSize>& cards, PlayMode mode) {
    return holdCountsByPosition(cards, drawCounts(mode));
}

std::vector<FinalChance> likeliestWins(const FinalHands& finals, unsigned keep, int count) {
    // The mask is the index, and at() throws if it lies outside the table.
    const CategoryCounts& counts = finals.at(keep);
    // The number of draws depends only on how many cards are kept; a count of 9 in 47 draws
    // becomes the chance 9/47.
    const std::int64_t draws = drawsFor(cardsIn(keep));
    std::vector<FinalChance> wins;
    for (int category = 1; category <= Scoring::maxCategory; ++category) {
        const std::int32_t n = counts[static_cast<std::size_t>(category)];
        // Categories no draw reaches are left out, so the list can be empty.
        if (n > 0) {
            wins.push_back({category, Fraction(n, draws)});
        }
    }
    // Category 1 is the best hand: a stable sort keeps the better first.
    std::stable_sort(wins.begin(), wins.end(), [](const FinalChance& a, const FinalChance& b) {
        return a.chance > b.chance;
    });
    // Cut only after sorting, or a likelier hand of a lower category could be lost.
    if (wins.size() > static_cast<std::size_t>(count)) {
        wins.resize(static_cast<std::size_t>(count));
    }
    return wins;
}

std::string shortHandName(PlayMode mode, HandCategory category) {
    // Both tables are indexed by category, so their order must match the pay rows.
    static constexpr std::array<const char*, 9> high = {"NO WIN",      "ROYAL FLUSH", "STR. FLUSH",
                                                        "4 OF A KIND", "FULL HOUSE",  "FLUSH",
                                                        "STRAIGHT",    "3 OF A KIND", "TWO PAIR"};
    static constexpr std::array<const char*, 9> lowball = {
        "NO WIN",    "6-4321 SUITED", "6-4321 MIXED", "7-4-X-X-X", "7-5-X-X-X",
        "7-6-X-X-X", "8-4-X-X-X",     "8-5-X-X-X",    "8-6-X-X-X"};
    const auto at = static_cast<std::size_t>(category);
    return (mode == PlayMode::high ? high : lowball).at(at);
}
