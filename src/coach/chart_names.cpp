#include "coach/chart_names.hpp"

std::string chartLineOf(const std::array<Card, handSize>& /*cards*/, PlayMode /*mode*/,
                        int /*coins*/, unsigned /*keep*/) {
    return {};
}

void prepareCharts() {}
