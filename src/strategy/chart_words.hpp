#pragma once

#include <string>

#include "strategy/pays.hpp"

// What the words of a mode's chart lines mean, and the order the lines are
// read in, as `--strategy` prints them under the chart: enough to play the
// chart without the manual. Lines of text, each ending in a newline.
std::string chartWords(PlayMode mode);
