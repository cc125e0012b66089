/*
 * Moves money between the purse and the stake; returnStake undoes takeStake at the current coin
 * size and bet.
 */
#pragma once

#include "game/game_state.hpp"

class TextScreen;

inline constexpr int maxCoins = 5;
// raiseBet compares strictly, so a purse at exactly this limit plays on.
inline constexpr Money creditLimit = Money::dollars(-99);

enum class RaiseResult { keepBetting, dealNow, overLimitRestart };

void takeStake(GameState& game, TextScreen& screen);
void returnStake(GameState& game);
RaiseResult raiseBet(GameState& game, TextScreen& screen);
void changeCoin(GameState& game, TextScreen& screen);
