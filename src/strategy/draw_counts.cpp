#include "strategy/draw_counts.hpp"

// The game's own tables, compiled once here for every user.
template class DrawCountsUpTo<Scoring::maxCategory>;
