/*
 * Runs the betting phase and tells the caller whether to deal or start over.
 */
#pragma once

#include "game/game_state.hpp"

class TextScreen;

enum class BettingOutcome { dealHand, restartAtTable, restartAtCardArea };

BettingOutcome runBettingPhase(GameState& game, TextScreen& screen);
void drawBettingStatus(const GameState& game, TextScreen& screen);
