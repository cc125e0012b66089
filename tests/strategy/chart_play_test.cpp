#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "strategy/chart.hpp"
#include "strategy/deal_classes.hpp"

namespace {

// The kept ranks from the top card down, the ace on top in high poker, and
// the most cards of one suit: what the chart compares between holds of one
// line.
struct Shown {
    std::array<int, handSize> ranks{};
    int suitRun = 0;
};

Shown shown(const std::array<int, handSize>& rising, unsigned keep, bool lowball) {
    Shown s;
    std::array<int, 4> ofSuit{};
    std::size_t n = 0;
    for (int i = 0; i < handSize; ++i) {
        if ((keep >> i) & 1U) {
            const int rank = rankOfCode(rising[i]);
            s.ranks[n++] = !lowball && rank == 0 ? rankCount : rank;
            s.suitRun =
                std::max(s.suitRun, ++ofSuit[static_cast<std::size_t>(suitOfCode(rising[i]))]);
        }
    }
    for (std::size_t i = 1; i < n; ++i) {  // falling
        for (std::size_t j = i; j > 0 && s.ranks[j - 1] < s.ranks[j]; --j) {
            std::swap(s.ranks[j - 1], s.ranks[j]);
        }
    }
    return s;
}

// The chart's play worked out hold by hold from lineOfCodes, the first line
// each hold fits: the first line any hold fits, and of its holds the
// higher cards from the top (in lowball the lower), then the more cards of
// a suit (in lowball the fewer), then the lower mask.
ChartPlay playedHoldByHold(const Chart& chart, const std::array<int, handSize>& rising,
                           bool lowball) {
    std::optional<ChartPlay> best;
    for (unsigned keep = 0; keep < holdCount; ++keep) {
        const std::optional<std::size_t> line = chart.lineOfCodes(rising, keep);
        if (!line || (best && *line > best->line)) {
            continue;
        }
        if (best && *line == best->line) {
            const Shown a = shown(rising, keep, lowball);
            const Shown b = shown(rising, best->keep, lowball);
            const bool before =
                a.ranks != b.ranks       ? (lowball ? a.ranks < b.ranks : a.ranks > b.ranks)
                : a.suitRun != b.suitRun ? (lowball ? a.suitRun < b.suitRun : a.suitRun > b.suitRun)
                                         : false;
            if (!before) {
                continue;
            }
        }
        best = ChartPlay{*line, keep};
    }
    return *best;
}

// The game's charts play every deal as their lines read, hold by hold: a
// third of the classes (every one would take half a minute), in both modes.
TEST(ChartPlay, IsTheFirstLineAnyHoldFitsAndTheHoldItPrefers) {
    for (PlayMode mode : {PlayMode::high, PlayMode::lowball}) {
        for (int coins : {1, 5}) {
            if (mode == PlayMode::lowball && coins == 5) {
                continue;  // the same chart as one coin
            }
            const Chart& chart = strategyChart(mode, coins);
            const auto& classes = dealClasses();
            for (std::size_t i = static_cast<std::size_t>(coins); i < classes.size(); i += 4) {
                const auto& rising = classes[i].rising;
                const ChartPlay want = playedHoldByHold(chart, rising, mode == PlayMode::lowball);
                const ChartPlay got = chart.playCodes(rising);
                ASSERT_EQ(got.line, want.line) << chart.rule(want.line) << " class " << i;
                ASSERT_EQ(got.keep, want.keep) << chart.rule(want.line) << " class " << i;
            }
        }
    }
}

}  // namespace
