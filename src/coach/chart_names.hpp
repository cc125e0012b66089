#pragma once

#include <array>
#include <string>

#include "game/game_state.hpp"
#include "strategy/pays.hpp"

// The strategy chart's line that a hold fits ("4 TO A FLUSH"), as the
// game's chart for the mode and coins words it; empty where no line of the
// chart keeps just those cards.
std::string chartLineOf(const std::array<Card, handSize>& cards, PlayMode mode, int coins,
                        unsigned keep);

// Builds the charts ahead of the first hand, like the draw tables.
void prepareCharts();
