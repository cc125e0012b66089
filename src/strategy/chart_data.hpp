#pragma once

#include <array>

#include "strategy/chart.hpp"

// The game's charts, in the order chart_search found (chart_search.cpp);
// what each returns is worked out again at run time, and a test plays every
// deal through them. Lowball pays the same per coin on every bet, so its
// two tables share one chart.
namespace chartData {

using S = Pattern::Shape;
using U = Pattern::Suits;

// 25 lines, 0.001447 % below the best play
inline constexpr std::array<Pattern, 25> highOneToFourCoins{{
    // ROYAL FLUSH
    {.shape = S::pat, .cards = 5, .category = 1},
    // STRAIGHT FLUSH
    {.shape = S::pat, .cards = 5, .category = 2},
    // FOUR OF A KIND
    {.shape = S::quads, .cards = 4},
    // FULL HOUSE
    {.shape = S::pat, .cards = 5, .category = 4},
    // FLUSH
    {.shape = S::pat, .cards = 5, .category = 5},
    // 4 TO A ROYAL, 1 WAY
    {.shape = S::royal, .cards = 4, .ways = 1},
    // 4 TO A STRAIGHT FLUSH, OPEN
    {.shape = S::straightFlush, .cards = 4, .ways = 2},
    // THREE OF A KIND
    {.shape = S::trips, .cards = 3},
    // STRAIGHT
    {.shape = S::pat, .cards = 5, .category = 6},
    // TWO PAIR
    {.shape = S::twoPair, .cards = 4},
    // 4 TO A FLUSH
    {.shape = S::flush, .cards = 4},
    // 3 TO A ROYAL, 3 WAYS
    {.shape = S::royal, .cards = 3, .ways = 3},
    // PAIR
    {.shape = S::pair, .cards = 2},
    // 3 TO A STRAIGHT FLUSH, 3 WAYS
    {.shape = S::straightFlush, .cards = 3, .ways = 3},
    // 3 TO A ROYAL, 2 WAYS
    {.shape = S::royal, .cards = 3, .ways = 2},
    // 4 TO A STRAIGHT, OPEN
    {.shape = S::straight, .cards = 4, .ways = 2},
    // 3 TO A FLUSH
    {.shape = S::flush, .cards = 3},
    // 4 TO A STRAIGHT, INSIDE
    {.shape = S::straight, .cards = 4, .ways = 1},
    // 2 TO A STRAIGHT FLUSH, 4 WAYS
    {.shape = S::straightFlush, .cards = 2, .ways = 4},
    // 2 TO A STRAIGHT FLUSH, 3 WAYS
    {.shape = S::straightFlush, .cards = 2, .ways = 3},
    // 2 TO A STRAIGHT FLUSH, 2 WAYS
    {.shape = S::straightFlush, .cards = 2, .ways = 2},
    // 2 TO A STRAIGHT FLUSH
    {.shape = S::straightFlush, .cards = 2},
    // 3 TO A STRAIGHT, 3 WAYS
    {.shape = S::straight, .cards = 3, .ways = 3},
    // 2 TO A FLUSH
    {.shape = S::flush, .cards = 2},
    // DRAW FIVE
    {.shape = S::drawFive},
}};

// 27 lines, 0.002233 % below the best play
inline constexpr std::array<Pattern, 27> highFiveCoins{{
    // ROYAL FLUSH
    {.shape = S::pat, .cards = 5, .category = 1},
    // STRAIGHT FLUSH
    {.shape = S::pat, .cards = 5, .category = 2},
    // FOUR OF A KIND
    {.shape = S::quads, .cards = 4},
    // FULL HOUSE
    {.shape = S::pat, .cards = 5, .category = 4},
    // 4 TO A ROYAL
    {.shape = S::royal, .cards = 4},
    // FLUSH
    {.shape = S::pat, .cards = 5, .category = 5},
    // 4 TO A STRAIGHT FLUSH, OPEN
    {.shape = S::straightFlush, .cards = 4, .ways = 2},
    // THREE OF A KIND
    {.shape = S::trips, .cards = 3},
    // STRAIGHT
    {.shape = S::pat, .cards = 5, .category = 6},
    // TWO PAIR
    {.shape = S::twoPair, .cards = 4},
    // 4 TO A FLUSH
    {.shape = S::flush, .cards = 4},
    // 3 TO A ROYAL
    {.shape = S::royal, .cards = 3},
    // PAIR
    {.shape = S::pair, .cards = 2},
    // 3 TO A STRAIGHT FLUSH, 3 WAYS
    {.shape = S::straightFlush, .cards = 3, .ways = 3},
    // 4 TO A STRAIGHT, OPEN
    {.shape = S::straight, .cards = 4, .ways = 2},
    // 3 TO A FLUSH
    {.shape = S::flush, .cards = 3},
    // 4 TO A STRAIGHT, INSIDE
    {.shape = S::straight, .cards = 4, .ways = 1},
    // 2 TO A ROYAL, 3 WAYS
    {.shape = S::royal, .cards = 2, .ways = 3},
    // 2 TO A STRAIGHT FLUSH, 4 WAYS
    {.shape = S::straightFlush, .cards = 2, .ways = 4},
    // 2 TO A ROYAL, 2 WAYS
    {.shape = S::royal, .cards = 2, .ways = 2},
    // 2 TO A STRAIGHT FLUSH, 3 WAYS
    {.shape = S::straightFlush, .cards = 2, .ways = 3},
    // 2 TO A ROYAL, 1 WAY
    {.shape = S::royal, .cards = 2, .ways = 1},
    // 2 TO A STRAIGHT FLUSH, 2 WAYS
    {.shape = S::straightFlush, .cards = 2, .ways = 2},
    // 2 TO A STRAIGHT FLUSH
    {.shape = S::straightFlush, .cards = 2},
    // 3 TO A STRAIGHT, 3 WAYS
    {.shape = S::straight, .cards = 3, .ways = 3},
    // 2 TO A FLUSH
    {.shape = S::flush, .cards = 2},
    // DRAW FIVE
    {.shape = S::drawFive},
}};

// 32 lines, 0.009360 % below the best play
inline constexpr std::array<Pattern, 32> lowballOneToFourCoins{{
    // PAT 6-4-3-2-A SAME SUIT
    {.shape = S::pat, .cards = 5, .category = 1},
    // PAT 6-4-3-2-A
    {.shape = S::pat, .cards = 5, .category = 2},
    // PAT 6-5 OR 7-4
    {.shape = S::pat, .cards = 5, .category = 3},
    // PAT 7-5
    {.shape = S::pat, .cards = 5, .category = 4},
    // 4 TO A 6-4 LOW, SUITED, NO STRAIGHT
    {.shape = S::low, .cards = 4, .top = 6, .second = 4, .suits = U::suited, .straights = 0},
    // 4 TO A 4 LOW, SUITED
    {.shape = S::low, .cards = 4, .top = 4, .suits = U::suited},
    // 4 TO A 6-4 LOW, NO STRAIGHT
    {.shape = S::low, .cards = 4, .top = 6, .second = 4, .straights = 0},
    // KEEP 6-4-3-2, SUITED
    {.shape = S::low, .cards = 4, .suits = U::suited, .ranks = 46},
    // PAT 7-6
    {.shape = S::pat, .cards = 5, .category = 5},
    // 4 TO A 7-4 LOW, NO STRAIGHT
    {.shape = S::low, .cards = 4, .top = 7, .second = 4, .straights = 0},
    // 4 TO A 6 LOW, 1 STRAIGHT
    {.shape = S::low, .cards = 4, .top = 6, .straights = 1},
    // PAT 8-5
    {.shape = S::pat, .cards = 5, .category = 7},
    // KEEP 6-4-2, SUITED
    {.shape = S::low, .cards = 3, .suits = U::suited, .ranks = 42},
    // KEEP 7-6-4-2
    {.shape = S::low, .cards = 4, .ranks = 106},
    // KEEP 6-3-2, SUITED
    {.shape = S::low, .cards = 3, .suits = U::suited, .ranks = 38},
    // KEEP 7-6-3-2
    {.shape = S::low, .cards = 4, .ranks = 102},
    // 3 TO A 4 LOW, SUITED, 2 STRAIGHTS
    {.shape = S::low, .cards = 3, .top = 4, .suits = U::suited, .straights = 2},
    // 3 TO A 4 LOW, 2 STRAIGHTS
    {.shape = S::low, .cards = 3, .top = 4, .straights = 2},
    // 4 TO A 7-5 LOW, UNSUITED
    {.shape = S::low, .cards = 4, .top = 7, .second = 5, .suits = U::unsuited},
    // 4 TO A 7-5 LOW
    {.shape = S::low, .cards = 4, .top = 7, .second = 5},
    // 3 TO A 6-4 LOW, SUITED, NO STRAIGHT
    {.shape = S::low, .cards = 3, .top = 6, .second = 4, .suits = U::suited, .straights = 0},
    // 3 TO A 4 LOW, SUITED
    {.shape = S::low, .cards = 3, .top = 4, .suits = U::suited},
    // KEEP 7-6-5-A
    {.shape = S::low, .cards = 4, .ranks = 113},
    // KEEP 7-6-5-2
    {.shape = S::low, .cards = 4, .ranks = 114},
    // KEEP 6-4-3, SUITED
    {.shape = S::low, .cards = 3, .suits = U::suited, .ranks = 44},
    // KEEP 7-6-5-4
    {.shape = S::low, .cards = 4, .ranks = 120},
    // KEEP 7-6-5-3
    {.shape = S::low, .cards = 4, .ranks = 116},
    // 3 TO A 7-5 LOW
    {.shape = S::low, .cards = 3, .top = 7, .second = 5},
    // KEEP 7-6-5
    {.shape = S::low, .cards = 3, .ranks = 112},
    // 2 TO A 7-5 LOW
    {.shape = S::low, .cards = 2, .top = 7, .second = 5},
    // ONE CARD, 7 OR LOWER
    {.shape = S::low, .cards = 1, .top = 7},
    // DRAW FIVE
    {.shape = S::drawFive},
}};

inline constexpr auto lowballFiveCoins = lowballOneToFourCoins;

}  // namespace chartData
