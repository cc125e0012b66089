/*
 * Forwards prepareDeals to buildDrawCounts here, so that every_deal.hpp need not include
 * hold_odds.hpp.
 */
#include "strategy/every_deal.hpp"

#include "strategy/hold_odds.hpp"

void prepareDeals(Crew& crew, std::span<const PlayMode> modes,
                  const std::function<void()>& alongside) {
    buildDrawCounts(crew, modes, alongside);
}
