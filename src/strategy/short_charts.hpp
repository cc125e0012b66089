#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "strategy/chart.hpp"

// Shorter charts for `drawpoker-odds --strategy --lines N`: for each table
// and each length listed, the better of two charts found offline, each of
// at most that many lines: the game's own chart with its lines taken out
// one at a time, the line whose loss costs least each time
// (tools/chart_search/chart_lines.cpp), and chart_search run for that many
// lines (chart_search high 1 10). The gap each leaves below the best play
// stands beside it; a test works every one out again.
namespace shortCharts {

using S = Pattern::Shape;
using U = Pattern::Suits;

struct ShortChart {
    int lines;  // at most
    std::span<const Pattern> patterns;
    std::array<std::int64_t, 2> gap;  // below the best play, per coin bet: numerator, denominator
};

// at most 2 lines: the game's own lines, 2 of them
inline constexpr std::array<Pattern, 2> highOneToFourCoins2{{
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 3 lines: the game's own lines, 3 of them
inline constexpr std::array<Pattern, 3> highOneToFourCoins3{{
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 4 lines: the game's own lines, 4 of them
inline constexpr std::array<Pattern, 4> highOneToFourCoins4{{
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 5 lines: the game's own lines, 5 of them
inline constexpr std::array<Pattern, 5> highOneToFourCoins5{{
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},     // 4 TO A FLUSH
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 6 lines: the game's own lines, 6 of them
inline constexpr std::array<Pattern, 6> highOneToFourCoins6{{
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},     // 4 TO A FLUSH
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},     // 3 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 8 lines: the game's own lines, 8 of them
inline constexpr std::array<Pattern, 8> highOneToFourCoins8{{
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},       // PAT FULL HOUSE
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},     // 4 TO A FLUSH
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},     // 3 TO A FLUSH
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},     // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 10 lines: found by chart_search for 10 lines
inline constexpr std::array<Pattern, 10> highOneToFourCoins10{{
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},       // PAT FULL HOUSE
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},       // PAT FLUSH
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},     // 4 TO A FLUSH
    {S::pat, 5, 6, 0, -1, 0, 0, U::any},       // PAT STRAIGHT
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},     // 3 TO A FLUSH
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},     // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 12 lines: found by chart_search for 12 lines
inline constexpr std::array<Pattern, 12> highOneToFourCoins12{{
    {S::quads, 4, 0, 0, -1, 0, 0, U::any},     // FOUR OF A KIND
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},       // PAT FULL HOUSE
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},       // PAT FLUSH
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},     // 4 TO A FLUSH
    {S::pat, 5, 6, 0, -1, 0, 0, U::any},       // PAT STRAIGHT
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},     // 3 TO A FLUSH
    {S::straight, 4, 0, 0, -1, 0, 0, U::any},  // 4 TO A STRAIGHT
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},     // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 15 lines: found by chart_search for 15 lines
inline constexpr std::array<Pattern, 15> highOneToFourCoins15{{
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},            // PAT STRAIGHT FLUSH
    {S::quads, 4, 0, 0, -1, 0, 0, U::any},          // FOUR OF A KIND
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},            // PAT FULL HOUSE
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},            // PAT FLUSH
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},          // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},        // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},          // 4 TO A FLUSH
    {S::pat, 5, 6, 0, -1, 0, 0, U::any},            // PAT STRAIGHT
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},           // PAIR
    {S::straight, 4, 0, 2, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, OPEN
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},          // 3 TO A FLUSH
    {S::straight, 4, 0, 1, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, INSIDE
    {S::straightFlush, 2, 0, 0, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},          // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},       // DRAW FIVE
}};

// at most 20 lines: found by chart_search for 20 lines
inline constexpr std::array<Pattern, 20> highOneToFourCoins20{{
    {S::pat, 5, 1, 0, -1, 0, 0, U::any},            // PAT ROYAL FLUSH
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},            // PAT STRAIGHT FLUSH
    {S::quads, 4, 0, 0, -1, 0, 0, U::any},          // FOUR OF A KIND
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},            // PAT FULL HOUSE
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},            // PAT FLUSH
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},          // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},        // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},          // 4 TO A FLUSH
    {S::pat, 5, 6, 0, -1, 0, 0, U::any},            // PAT STRAIGHT
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},           // PAIR
    {S::straightFlush, 3, 0, 3, -1, 0, 0, U::any},  // 3 TO A STRAIGHT FLUSH, 3 WAYS
    {S::straight, 4, 0, 2, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, OPEN
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},          // 3 TO A FLUSH
    {S::straight, 4, 0, 1, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, INSIDE
    {S::straightFlush, 2, 0, 4, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 4 WAYS
    {S::straightFlush, 2, 0, 3, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 3 WAYS
    {S::straightFlush, 2, 0, 2, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 2 WAYS
    {S::straightFlush, 2, 0, 0, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},          // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},       // DRAW FIVE
}};

inline constexpr std::array<ShortChart, 10> highOneToFourCoins{{
    {2, highOneToFourCoins2, {222386143097, 453027966300}},
    {3, highOneToFourCoins3, {166659688001, 453027966300}},
    {4, highOneToFourCoins4, {112842638273, 453027966300}},
    {5, highOneToFourCoins5, {278227856251, 1661102543100}},
    {6, highOneToFourCoins6, {174630583951, 1661102543100}},
    {8, highOneToFourCoins8, {4114301, 63224700}},
    {10, highOneToFourCoins10, {40283697, 1287676390}},
    {12, highOneToFourCoins12, {145875577, 19315145850}},
    {15, highOneToFourCoins15, {9037429, 5518613100}},
    {20, highOneToFourCoins20, {638219, 1931514585}},
}};

// at most 2 lines: the game's own lines, 2 of them
inline constexpr std::array<Pattern, 2> highFiveCoins2{{
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 3 lines: the game's own lines, 3 of them
inline constexpr std::array<Pattern, 3> highFiveCoins3{{
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 4 lines: the game's own lines, 4 of them
inline constexpr std::array<Pattern, 4> highFiveCoins4{{
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 5 lines: the game's own lines, 5 of them
inline constexpr std::array<Pattern, 5> highFiveCoins5{{
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},     // 4 TO A FLUSH
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 6 lines: the game's own lines, 6 of them
inline constexpr std::array<Pattern, 6> highFiveCoins6{{
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},     // 4 TO A FLUSH
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},     // 3 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 8 lines: the game's own lines, 8 of them
inline constexpr std::array<Pattern, 8> highFiveCoins8{{
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},       // PAT FULL HOUSE
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},     // 4 TO A FLUSH
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},     // 3 TO A FLUSH
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},     // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 10 lines: found by chart_search for 10 lines
inline constexpr std::array<Pattern, 10> highFiveCoins10{{
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},       // PAT FULL HOUSE
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},       // PAT FLUSH
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},     // 4 TO A FLUSH
    {S::pat, 5, 6, 0, -1, 0, 0, U::any},       // PAT STRAIGHT
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},     // 3 TO A FLUSH
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},     // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 12 lines: found by chart_search for 12 lines
inline constexpr std::array<Pattern, 12> highFiveCoins12{{
    {S::quads, 4, 0, 0, -1, 0, 0, U::any},     // FOUR OF A KIND
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},       // PAT FULL HOUSE
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},       // PAT FLUSH
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},     // THREE OF A KIND
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},   // TWO PAIR
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},     // 4 TO A FLUSH
    {S::pat, 5, 6, 0, -1, 0, 0, U::any},       // PAT STRAIGHT
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},      // PAIR
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},     // 3 TO A FLUSH
    {S::straight, 4, 0, 0, -1, 0, 0, U::any},  // 4 TO A STRAIGHT
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},     // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 15 lines: found by chart_search for 15 lines
inline constexpr std::array<Pattern, 15> highFiveCoins15{{
    {S::quads, 4, 0, 0, -1, 0, 0, U::any},          // FOUR OF A KIND
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},            // PAT FULL HOUSE
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},            // PAT FLUSH
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},          // THREE OF A KIND
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},          // 4 TO A FLUSH
    {S::pat, 5, 6, 0, -1, 0, 0, U::any},            // PAT STRAIGHT
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},        // TWO PAIR
    {S::royal, 3, 0, 0, -1, 0, 0, U::any},          // 3 TO A ROYAL
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},           // PAIR
    {S::straight, 4, 0, 2, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, OPEN
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},          // 3 TO A FLUSH
    {S::straight, 4, 0, 1, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, INSIDE
    {S::straightFlush, 2, 0, 0, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},          // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},       // DRAW FIVE
}};

// at most 20 lines: found by chart_search for 20 lines
inline constexpr std::array<Pattern, 20> highFiveCoins20{{
    {S::pat, 5, 1, 0, -1, 0, 0, U::any},            // PAT ROYAL FLUSH
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},            // PAT STRAIGHT FLUSH
    {S::quads, 4, 0, 0, -1, 0, 0, U::any},          // FOUR OF A KIND
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},            // PAT FULL HOUSE
    {S::royal, 4, 0, 0, -1, 0, 0, U::any},          // 4 TO A ROYAL
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},            // PAT FLUSH
    {S::trips, 3, 0, 0, -1, 0, 0, U::any},          // THREE OF A KIND
    {S::flush, 4, 0, 0, -1, 0, 0, U::any},          // 4 TO A FLUSH
    {S::pat, 5, 6, 0, -1, 0, 0, U::any},            // PAT STRAIGHT
    {S::twoPair, 4, 0, 0, -1, 0, 0, U::any},        // TWO PAIR
    {S::royal, 3, 0, 0, -1, 0, 0, U::any},          // 3 TO A ROYAL
    {S::pair, 2, 0, 0, -1, 0, 0, U::any},           // PAIR
    {S::straight, 4, 0, 2, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, OPEN
    {S::flush, 3, 0, 0, -1, 0, 0, U::any},          // 3 TO A FLUSH
    {S::straight, 4, 0, 1, -1, 0, 0, U::any},       // 4 TO A STRAIGHT, INSIDE
    {S::straightFlush, 2, 0, 4, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 4 WAYS
    {S::straightFlush, 2, 0, 3, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH, 3 WAYS
    {S::straightFlush, 2, 0, 0, -1, 0, 0, U::any},  // 2 TO A STRAIGHT FLUSH
    {S::flush, 2, 0, 0, -1, 0, 0, U::any},          // 2 TO A FLUSH
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},       // DRAW FIVE
}};

inline constexpr std::array<ShortChart, 10> highFiveCoins{{
    {2, highFiveCoins2, {41645007071, 83055127155}},
    {3, highFiveCoins3, {157142451517, 415275635775}},
    {4, highFiveCoins4, {107810155933, 415275635775}},
    {5, highFiveCoins5, {144366595741, 830551271550}},
    {6, highFiveCoins6, {90065033341, 830551271550}},
    {8, highFiveCoins8, {645402482, 9657572925}},
    {10, highFiveCoins10, {436059509, 12876763900}},
    {12, highFiveCoins12, {135607357, 12876763900}},
    {15, highFiveCoins15, {10321849, 2575352780}},
    {20, highFiveCoins20, {1877751, 3219190975}},
}};

// at most 2 lines: found by chart_search for 2 lines
inline constexpr std::array<Pattern, 2> lowballCoins2{{
    {S::low, 3, 0, 0, -1, 8, 6, U::any},       // 3 TO AN 8-6 LOW
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 3 lines: found by chart_search for 3 lines
inline constexpr std::array<Pattern, 3> lowballCoins3{{
    {S::low, 4, 0, 0, -1, 7, 5, U::any},       // 4 TO A 7-5 LOW
    {S::low, 3, 0, 0, -1, 8, 6, U::any},       // 3 TO AN 8-6 LOW
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 4 lines: found by chart_search for 4 lines
inline constexpr std::array<Pattern, 4> lowballCoins4{{
    {S::low, 4, 0, 0, -1, 7, 5, U::any},       // 4 TO A 7-5 LOW
    {S::low, 3, 0, 0, -1, 7, 5, U::any},       // 3 TO A 7-5 LOW
    {S::low, 2, 0, 0, -1, 7, 0, U::any},       // 2 TO A 7 LOW
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 5 lines: found by chart_search for 5 lines
inline constexpr std::array<Pattern, 5> lowballCoins5{{
    {S::pat, 5, 3, 0, -1, 0, 0, U::any},       // PAT 7-4-X-X-X OR 6-5-X-X-X
    {S::low, 4, 0, 0, -1, 7, 5, U::any},       // 4 TO A 7-5 LOW
    {S::low, 3, 0, 0, -1, 7, 5, U::any},       // 3 TO A 7-5 LOW
    {S::low, 2, 0, 0, -1, 7, 0, U::any},       // 2 TO A 7 LOW
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 6 lines: the game's own lines, 6 of them
inline constexpr std::array<Pattern, 6> lowballCoins6{{
    {S::pat, 5, 3, 0, -1, 0, 0, U::any},       // PAT 7-4-X-X-X OR 6-5-X-X-X
    {S::low, 4, 0, 0, -1, 7, 5, U::any},       // 4 TO A 7-5 LOW
    {S::low, 3, 0, 0, -1, 7, 5, U::any},       // 3 TO A 7-5 LOW
    {S::low, 2, 0, 0, -1, 7, 5, U::any},       // 2 TO A 7-5 LOW
    {S::low, 1, 0, 0, -1, 7, 0, U::any},       // ONE CARD, 7 OR LOWER
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 8 lines: the game's own lines, 8 of them
inline constexpr std::array<Pattern, 8> lowballCoins8{{
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},       // PAT 6-4321 ANY SUITS
    {S::pat, 5, 3, 0, -1, 0, 0, U::any},       // PAT 7-4-X-X-X OR 6-5-X-X-X
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},       // PAT 7-5-X-X-X
    {S::low, 4, 0, 0, -1, 7, 5, U::any},       // 4 TO A 7-5 LOW
    {S::low, 3, 0, 0, -1, 7, 5, U::any},       // 3 TO A 7-5 LOW
    {S::low, 2, 0, 0, -1, 7, 5, U::any},       // 2 TO A 7-5 LOW
    {S::low, 1, 0, 0, -1, 7, 0, U::any},       // ONE CARD, 7 OR LOWER
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},  // DRAW FIVE
}};

// at most 10 lines: the game's own lines, 10 of them
inline constexpr std::array<Pattern, 10> lowballCoins10{{
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},         // PAT 6-4321 ANY SUITS
    {S::pat, 5, 3, 0, -1, 0, 0, U::any},         // PAT 7-4-X-X-X OR 6-5-X-X-X
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},         // PAT 7-5-X-X-X
    {S::low, 4, 0, 0, -1, 6, 4, U::any, 0U, 0},  // 4 TO A 6-4 LOW, NO STRAIGHT
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},         // PAT 7-6-X-X-X
    {S::low, 4, 0, 0, -1, 7, 5, U::any},         // 4 TO A 7-5 LOW
    {S::low, 3, 0, 0, -1, 7, 5, U::any},         // 3 TO A 7-5 LOW
    {S::low, 2, 0, 0, -1, 7, 5, U::any},         // 2 TO A 7-5 LOW
    {S::low, 1, 0, 0, -1, 7, 0, U::any},         // ONE CARD, 7 OR LOWER
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},    // DRAW FIVE
}};

// at most 12 lines: the game's own lines, 12 of them
inline constexpr std::array<Pattern, 12> lowballCoins12{{
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},         // PAT 6-4321 ANY SUITS
    {S::pat, 5, 3, 0, -1, 0, 0, U::any},         // PAT 7-4-X-X-X OR 6-5-X-X-X
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},         // PAT 7-5-X-X-X
    {S::low, 4, 0, 0, -1, 6, 4, U::any, 0U, 0},  // 4 TO A 6-4 LOW, NO STRAIGHT
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},         // PAT 7-6-X-X-X
    {S::low, 4, 0, 0, -1, 6, 0, U::any, 0U, 1},  // 4 TO A 6 LOW, EXACTLY 1 STRAIGHT
    {S::low, 4, 0, 0, -1, 7, 5, U::any},         // 4 TO A 7-5 LOW
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 114U},   // KEEP 7-6-5-2
    {S::low, 3, 0, 0, -1, 7, 5, U::any},         // 3 TO A 7-5 LOW
    {S::low, 2, 0, 0, -1, 7, 5, U::any},         // 2 TO A 7-5 LOW
    {S::low, 1, 0, 0, -1, 7, 0, U::any},         // ONE CARD, 7 OR LOWER
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},    // DRAW FIVE
}};

// at most 15 lines: the game's own lines, 15 of them
inline constexpr std::array<Pattern, 15> lowballCoins15{{
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},         // PAT 6-4321 ANY SUITS
    {S::pat, 5, 3, 0, -1, 0, 0, U::any},         // PAT 7-4-X-X-X OR 6-5-X-X-X
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},         // PAT 7-5-X-X-X
    {S::low, 4, 0, 0, -1, 6, 4, U::any, 0U, 0},  // 4 TO A 6-4 LOW, NO STRAIGHT
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},         // PAT 7-6-X-X-X
    {S::low, 4, 0, 0, -1, 7, 4, U::any, 0U, 0},  // 4 TO A 7-4 LOW, NO STRAIGHT
    {S::low, 4, 0, 0, -1, 6, 0, U::any, 0U, 1},  // 4 TO A 6 LOW, EXACTLY 1 STRAIGHT
    {S::low, 3, 0, 0, -1, 4, 0, U::any, 0U, 2},  // 3 TO A 4 LOW, EXACTLY 2 STRAIGHTS
    {S::low, 4, 0, 0, -1, 7, 5, U::any},         // 4 TO A 7-5 LOW
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 113U},   // KEEP 7-6-5-A
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 114U},   // KEEP 7-6-5-2
    {S::low, 3, 0, 0, -1, 7, 5, U::any},         // 3 TO A 7-5 LOW
    {S::low, 2, 0, 0, -1, 7, 5, U::any},         // 2 TO A 7-5 LOW
    {S::low, 1, 0, 0, -1, 7, 0, U::any},         // ONE CARD, 7 OR LOWER
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},    // DRAW FIVE
}};

// at most 20 lines: the game's own lines, 20 of them
inline constexpr std::array<Pattern, 20> lowballCoins20{{
    {S::pat, 5, 1, 0, -1, 0, 0, U::any},         // PAT 6-4321 SAME SUIT
    {S::pat, 5, 2, 0, -1, 0, 0, U::any},         // PAT 6-4321 ANY SUITS
    {S::pat, 5, 3, 0, -1, 0, 0, U::any},         // PAT 7-4-X-X-X OR 6-5-X-X-X
    {S::pat, 5, 4, 0, -1, 0, 0, U::any},         // PAT 7-5-X-X-X
    {S::low, 4, 0, 0, -1, 6, 4, U::any, 0U, 0},  // 4 TO A 6-4 LOW, NO STRAIGHT
    {S::pat, 5, 5, 0, -1, 0, 0, U::any},         // PAT 7-6-X-X-X
    {S::low, 4, 0, 0, -1, 7, 4, U::any, 0U, 0},  // 4 TO A 7-4 LOW, NO STRAIGHT
    {S::low, 4, 0, 0, -1, 6, 0, U::any, 0U, 1},  // 4 TO A 6 LOW, EXACTLY 1 STRAIGHT
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 106U},   // KEEP 7-6-4-2
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 102U},   // KEEP 7-6-3-2
    {S::low, 3, 0, 0, -1, 4, 0, U::any, 0U, 2},  // 3 TO A 4 LOW, EXACTLY 2 STRAIGHTS
    {S::low, 4, 0, 0, -1, 7, 5, U::any},         // 4 TO A 7-5 LOW
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 113U},   // KEEP 7-6-5-A
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 114U},   // KEEP 7-6-5-2
    {S::low, 4, 0, 0, -1, 0, 0, U::any, 116U},   // KEEP 7-6-5-3
    {S::low, 3, 0, 0, -1, 7, 5, U::any},         // 3 TO A 7-5 LOW
    {S::low, 3, 0, 0, -1, 0, 0, U::any, 112U},   // KEEP 7-6-5
    {S::low, 2, 0, 0, -1, 7, 5, U::any},         // 2 TO A 7-5 LOW
    {S::low, 1, 0, 0, -1, 7, 0, U::any},         // ONE CARD, 7 OR LOWER
    {S::drawFive, 0, 0, 0, -1, 0, 0, U::any},    // DRAW FIVE
}};

inline constexpr std::array<ShortChart, 10> lowballCoins{{
    {2, lowballCoins2, {2174148887557, 2491653814650}},
    {3, lowballCoins3, {2319579563429, 4983307629300}},
    {4, lowballCoins4, {50933700687, 276850423850}},
    {5, lowballCoins5, {32195602297, 276850423850}},
    {6, lowballCoins6, {494666273, 6438381950}},
    {8, lowballCoins8, {230880291, 12876763900}},
    {10, lowballCoins10, {137756051, 12876763900}},
    {12, lowballCoins12, {997078, 197093325}},
    {15, lowballCoins15, {44663119, 19315145850}},
    {20, lowballCoins20, {14927831, 19315145850}},
}};

}  // namespace shortCharts
