#pragma once

#include "cards/evaluate.hpp"

// The lowball category of the evaluated hand.
HandCategory classifyLowballHand(const HandInPlay& game);
