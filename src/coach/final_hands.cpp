/*
 * Turns a deal into counts of final hands for every hold, then reads one hold's counts back as a
 * short list of paying hands with exact chances. The keep mask picks both the row of counts and
 * the number of draws they are divided by.
 */
#include "coach/final_hands.hpp"

#include <algorithm>

#include "cards/hand_names.hpp"

#include "strategy/card_sets.hpp"
#include "strategy/hold_odds.hpp"

FinalHands finalHands(const std::array<Card, handSize>& cards, PlayMode mode) {
    return holdCountsByPosition(cards, drawCounts(mode));
}

std::vector<FinalChance> likeliestWins(const FinalHands& finals, unsigned keep, int count) {
    const CategoryCounts& counts = finals.at(keep);
    // The divisor depends on how many cards are kept: holding four leaves one card to draw from
    // the 47 unseen.
    const std::int64_t draws = drawsFor(cardsIn(keep));
    std::vector<FinalChance> wins;
    for (int category = 1; category <= Scoring::maxCategory; ++category) {
        const std::int32_t n = counts[static_cast<std::size_t>(category)];
        if (n > 0) {
            wins.push_back({category, Fraction(n, draws)});
        }
    }
    // Category 1 is the best hand: a stable sort keeps the better first.
    std::stable_sort(wins.begin(), wins.end(), [](const FinalChance& a, const FinalChance& b) {
        return a.chance > b.chance;
    });
    if (wins.size() > static_cast<std::size_t>(count)) {
        wins.resize(static_cast<std::size_t>(count));
    }
    return wins;
}

// Lowball's names follow the high game's eight, so lowball category 1 is looked up as 9.
std::string shortHandName(PlayMode mode, HandCategory category) {
    if (category == 0) {
        return "NO WIN";
    }
    // The pay table's own name, without its padding.
    std::string_view name = handName(mode == PlayMode::high ? category : 8 + category);
    // An all-blank name gives npos here; the cap at its length makes it empty instead of cutting
    // past its end.
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    name.remove_suffix(name.size() - std::min(name.find_last_not_of(' ') + 1, name.size()));
    return std::string(name);
}
