#include "strategy/every_deal.hpp"

#include "strategy/hold_odds.hpp"

void prepareDeals(Crew& crew, std::span<const PlayMode> modes,
                  const std::function<void()>& alongside) {
    crew.each(modes.size() + 1, [&](std::size_t i, int) {
        if (i < modes.size()) {
            drawCounts(modes[i]);
        } else if (alongside) {
            alongside();
        }
    });
}
