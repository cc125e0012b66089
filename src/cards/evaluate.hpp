#pragma once

#include "cards/hand_in_play.hpp"

// 0 for no paying hand, 1..8 for the paying rows in falling order of pay,
// shared by high poker and lowball.
using HandCategory = int;

// Sorts the hand (by rank, highest first; equal ranks by card number,
// highest first) and records handRanks and handFlags.
void evaluateHand(HandInPlay& game);
// The high-poker category of the evaluated hand.
HandCategory classifyHighHand(const HandInPlay& game);
