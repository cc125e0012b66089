#include "strategy/table_odds.hpp"

#include <stdexcept>

#include "strategy/deal_classes.hpp"
#include "strategy/hold_odds.hpp"
#include "strategy/hold_order.hpp"

namespace {

constexpr std::int64_t allDeals = 2'598'960;

// What one table adds up over the deals, in deals times 1 / drawScale.
struct Sums {
    std::int64_t paid = 0;
    std::array<std::int64_t, Scoring::maxCategory + 1> categories{};
};

}  // namespace

std::vector<TableOdds> solveTables(const DrawCounts& counts, std::span<const Pays> tables) {
    // At most 2,598,960 deals times 800 * drawScale: below 2^54.
    std::vector<Sums> sums(tables.size());
    HoldCounts holds{};
    for (const DealClass& deal : dealClasses()) {
        counts.holdCounts(deal.rising, holds);
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const Pays& pays = tables[t];
            unsigned best = 0;
            std::int64_t bestValue = scaledValue(holds[0], 0, pays);
            for (unsigned keep = 1; keep < holdCount; ++keep) {
                const std::int64_t value = scaledValue(holds[keep], cardsIn(keep), pays);
                if (playsBefore(holds[keep], keep, value, holds[best], best, bestValue)) {
                    best = keep;
                    bestValue = value;
                }
            }
            Sums& s = sums[t];
            s.paid += bestValue * deal.deals;
            const std::int64_t weight = drawWeight(cardsIn(best)) * deal.deals;
            for (std::size_t category = 0; category < s.categories.size(); ++category) {
                s.categories[category] += holds[best][category] * weight;
            }
        }
    }

    std::vector<TableOdds> answers(tables.size());
    for (std::size_t t = 0; t < tables.size(); ++t) {
        answers[t].pays = tables[t];
        answers[t].optimalReturn = Fraction(sums[t].paid, allDeals * drawScale);
        for (std::size_t category = 0; category < sums[t].categories.size(); ++category) {
            answers[t].probability[category] =
                Fraction(sums[t].categories[category], allDeals * drawScale);
            if (sums[t].paid > 0) {
                answers[t].share[category] =
                    Fraction(sums[t].categories[category] * tables[t][category], sums[t].paid);
            }
        }
    }
    return answers;
}

const TableOdds& tableOdds(PlayMode mode, int coins) {
    if (coins < 1 || coins > 5) {
        throw std::invalid_argument("coins bet must be 1 to 5: " + std::to_string(coins));
    }
    // High poker pays more for a royal on five coins; lowball pays the same
    // per coin on every bet, so one pass answers all its coins.
    if (mode == PlayMode::high) {
        static const std::vector<TableOdds> high = [] {
            const std::array<Pays, 2> tables{paysFor(PlayMode::high, 1),
                                             paysFor(PlayMode::high, 5)};
            return solveTables(drawCounts(PlayMode::high), tables);
        }();
        return high[coins == 5 ? 1 : 0];
    }
    static const std::vector<TableOdds> lowball = [] {
        const std::array<Pays, 1> tables{paysFor(PlayMode::lowball, 1)};
        return solveTables(drawCounts(PlayMode::lowball), tables);
    }();
    return lowball[0];
}
