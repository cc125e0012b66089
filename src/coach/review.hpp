#pragma once

#include <string>

#include "coach/session.hpp"

// The session looked back on: its figures, then its costliest mistakes,
// each with the hand, the player's hold, the best hold and what it cost.
// Lines of UTF-8 text, each ending in a newline.
std::string sessionReview(const Session& session);
