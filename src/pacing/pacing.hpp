#pragma once

#include <string>

#include "game/game_state.hpp"

class TextScreen;

// F5 adds slowDownStep to dealSpeed. The pause count, dealSpeed x 5, is kept
// in a signed 16-bit count (at most 32767): 6451 x 5 = 32255 still fits, the
// next press would make 33005, so F5 adds nothing once dealSpeed reaches
// maxDealSpeed.
inline constexpr int slowDownStep = 150;
inline constexpr int maxDealSpeed = 6451;

// The number of delay units of one pause at the current speed.
int pauseCount(const GameState& game);
// Idle for dealSpeed x 5 delay units.
void pacingPause(const GameState& game, TextScreen& screen);
// Bring seven five-character rows into hand position k (1..5) from the
// bottom, one row a step, each after a pause, in ink on background.
void slideInCard(const GameState& game, TextScreen& screen, int k, const CardPicture& rows, int ink,
                 int background);
// Show the cards of a fresh deal (all five) or the replacements.
void revealCards(GameState& game, TextScreen& screen);
