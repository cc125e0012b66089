#pragma once

#include <array>

#include "strategy/chart.hpp"

// The game's four charts, in the order chart_search found best (see
// chart_search.cpp); what each returns is worked out again at run time.
namespace chartData {

using S = Pattern::Shape;
using U = Pattern::Suits;

constexpr Pattern pat(HandCategory category) {
    return {S::pat, handSize, category};
}
constexpr Pattern shape(S s, int cards, int ways = 0) {
    return {s, cards, 0, ways};
}
constexpr Pattern low(int cards, int top, int second = 0, U suits = U::any) {
    return {S::low, cards, 0, 0, -1, top, second, suits};
}

inline constexpr std::array highOneToFourCoins{
    pat(1),
    pat(2),
    shape(S::quads, 4),
    shape(S::royal, 4),
    pat(4),
    pat(5),
    pat(6),
    shape(S::trips, 3),
    shape(S::straightFlush, 4),
    shape(S::twoPair, 4),
    shape(S::flush, 4),
    shape(S::royal, 3),
    shape(S::straightFlush, 3),
    shape(S::pair, 2),
    shape(S::straight, 4, 2),
    shape(S::flush, 3),
    shape(S::straight, 4, 1),
    shape(S::straightFlush, 2),
    shape(S::flush, 2),
    shape(S::straight, 3),
    shape(S::drawFive, 0),
};
inline constexpr auto highFiveCoins = highOneToFourCoins;

inline constexpr std::array lowballOneToFourCoins{
    pat(1),
    pat(2),
    pat(3),
    pat(4),
    pat(5),
    low(4, 6),
    low(4, 7),
    pat(6),
    pat(7),
    pat(8),
    low(4, 8),
    low(3, 6),
    low(3, 7),
    low(3, 8),
    low(2, 0),
    low(1, 0),
    shape(S::drawFive, 0),
};
inline constexpr auto lowballFiveCoins = lowballOneToFourCoins;

}  // namespace chartData
