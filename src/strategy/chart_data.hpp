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
    {S::pat, 5, 1, 0, -1, 0, 0, U::any},            // PAT ROYAL FLUSH
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},            // PAT STRAIGHT FLUSH
    {S::quads, 4, 0, 0, -1, 0, 0, U::any},          // FOUR OF A KIND
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},            // PAT FULL HOUSE
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},            // PAT FLUSH
    {S::royal, 4, 0, 1, -1, 0, 0, U::any},          // 4 TO A ROYAL, 1 WAY
    {S::straightFlush, 4, 0, 2, -1, 0, 0, U::any},  // 4 TO A STRAIGHT FLUSH, OPEN
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},          // THREE OF A KIND
    {S::pat, 5, 6, 0, -1, 0, 0, U::any},            // PAT STRAIGHT
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},        // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},          // 4 TO A FLUSH
    {S::royal, 3, 0, 3, -1, 0, 0, U::any},          // 3 TO A ROYAL, 3 WAYS
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},           // PAIR
    {S::straightFlush, 3, 0, 3, -1, 0, 0, U::any},  // 3 TO A STRAIGHT FLUSH, 3 WAYS
    {S::royal, 3, 0, 2, -1, 0, 0, U::any},          // 3 TO A ROYAL, 2 WAYS
    {S::straight, 4, 0, 2, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, OPEN
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},          // 3 TO A FLUSH
    {S::straight, 4, 0, 1, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, INSIDE
    {S::straightFlush, 2, 0, 4, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 4 WAYS
    {S::straightFlush, 2, 0, 3, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 3 WAYS
    {S::straightFlush, 2, 0, 2, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 2 WAYS
    {S::straightFlush, 2, 0, 0, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH
    {S::straight, 3, 0, 3, -1, 0, 0, U::any},       // 3 TO A STRAIGHT, 3 WAYS
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},          // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},       // DRAW FIVE
}};

// 27 lines, 0.002233 % below the best play
inline constexpr std::array<Pattern, 27> highFiveCoins{{
    {S::pat, 5, 1, 0, -1, 0, 0, U::any},            // PAT ROYAL FLUSH
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},            // PAT STRAIGHT FLUSH
    {S::quads, 4, 0, 0, -1, 0, 0, U::any},          // FOUR OF A KIND
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},            // PAT FULL HOUSE
    {S::royal, 4, 0, 0, -1, 0, 0, U::any},          // 4 TO A ROYAL
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},            // PAT FLUSH
    {S::straightFlush, 4, 0, 2, -1, 0, 0, U::any},  // 4 TO A STRAIGHT FLUSH, OPEN
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},          // THREE OF A KIND
    {S::pat, 5, 6, 0, -1, 0, 0, U::any},            // PAT STRAIGHT
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},        // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},          // 4 TO A FLUSH
    {S::royal, 3, 0, 0, -1, 0, 0, U::any},          // 3 TO A ROYAL
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},           // PAIR
    {S::straightFlush, 3, 0, 3, -1, 0, 0, U::any},  // 3 TO A STRAIGHT FLUSH, 3 WAYS
    {S::straight, 4, 0, 2, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, OPEN
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},          // 3 TO A FLUSH
    {S::straight, 4, 0, 1, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, INSIDE
    {S::royal, 2, 0, 3, -1, 0, 0, U::any},          // 2 TO A ROYAL, 3 WAYS
    {S::straightFlush, 2, 0, 4, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 4 WAYS
    {S::royal, 2, 0, 2, -1, 0, 0, U::any},          // 2 TO A ROYAL, 2 WAYS
    {S::straightFlush, 2, 0, 3, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 3 WAYS
    {S::royal, 2, 0, 1, -1, 0, 0, U::any},          // 2 TO A ROYAL, 1 WAY
    {S::straightFlush, 2, 0, 2, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 2 WAYS
    {S::straightFlush, 2, 0, 0, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH
    {S::straight, 3, 0, 3, -1, 0, 0, U::any},       // 3 TO A STRAIGHT, 3 WAYS
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},          // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},       // DRAW FIVE
}};

// 32 lines, 0.009360 % below the best play
inline constexpr std::array<Pattern, 32> lowballOneToFourCoins{{
    {S::pat, 5, 1, 0, -1, 0, 0, U::any},            // PAT 6-4321 SAME SUIT
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},            // PAT 6-4321 ANY SUITS
    {S::pat, 5, 3, 0, -1, 0, 0, U::any},            // PAT 7-4-X-X-X OR 6-5-X-X-X
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},            // PAT 7-5-X-X-X
    {S::low, 4, 0, 0, -1, 6, 4, U::suited, 0U, 0},  // 4 TO A 6-4 LOW, SUITED, NO STRAIGHT
    {S::low, 4, 0, 0, -1, 4, 0, U::suited},         // 4 TO A 4 LOW, SUITED
    {S::low, 4, 0, 0, -1, 6, 4, U::any, 0U, 0},     // 4 TO A 6-4 LOW, NO STRAIGHT
    {S::low, 4, 0, 0, -1, 0, 0, U::suited, 46U},    // KEEP 6-4-3-2, SUITED
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},            // PAT 7-6-X-X-X
    {S::low, 4, 0, 0, -1, 7, 4, U::any, 0U, 0},     // 4 TO A 7-4 LOW, NO STRAIGHT
    {S::low, 4, 0, 0, -1, 6, 0, U::any, 0U, 1},     // 4 TO A 6 LOW, EXACTLY 1 STRAIGHT
    {S::pat, 5, 7, 0, -1, 0, 0, U::any},            // PAT 8-5-X-X-X
    {S::low, 3, 0, 0, -1, 0, 0, U::suited, 42U},    // KEEP 6-4-2, SUITED
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 106U},      // KEEP 7-6-4-2
    {S::low, 3, 0, 0, -1, 0, 0, U::suited, 38U},    // KEEP 6-3-2, SUITED
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 102U},      // KEEP 7-6-3-2
    {S::low, 3, 0, 0, -1, 4, 0, U::suited, 0U, 2},  // 3 TO A 4 LOW, SUITED, EXACTLY 2 STRAIGHTS
    {S::low, 3, 0, 0, -1, 4, 0, U::any, 0U, 2},     // 3 TO A 4 LOW, EXACTLY 2 STRAIGHTS
    {S::low, 4, 0, 0, -1, 7, 5, U::unsuited},       // 4 TO A 7-5 LOW, NOT ALL ONE SUIT
    {S::low, 4, 0, 0, -1, 7, 5, U::any},            // 4 TO A 7-5 LOW
    {S::low, 3, 0, 0, -1, 6, 4, U::suited, 0U, 0},  // 3 TO A 6-4 LOW, SUITED, NO STRAIGHT
    {S::low, 3, 0, 0, -1, 4, 0, U::suited},         // 3 TO A 4 LOW, SUITED
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 113U},      // KEEP 7-6-5-A
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 114U},      // KEEP 7-6-5-2
    {S::low, 3, 0, 0, -1, 0, 0, U::suited, 44U},    // KEEP 6-4-3, SUITED
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 120U},      // KEEP 7-6-5-4
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 116U},      // KEEP 7-6-5-3
    {S::low, 3, 0, 0, -1, 7, 5, U::any},            // 3 TO A 7-5 LOW
    {S::low, 3, 0, 0, -1, 0, 0, U::any, 112U},      // KEEP 7-6-5
    {S::low, 2, 0, 0, -1, 7, 5, U::any},            // 2 TO A 7-5 LOW
    {S::low, 1, 0, 0, -1, 7, 0, U::any},            // ONE CARD, 7 OR LOWER
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},       // DRAW FIVE
}};

inline constexpr auto lowballFiveCoins = lowballOneToFourCoins;

}  // namespace chartData
