#pragma once

#include <string>

#include "screen/machine/device.hpp"

// The page as 25 lines of Unicode text (UTF-8), the PC glyphs turned into
// their Unicode characters as on a terminal, blanks at the line ends left
// off. Screen readers and tests read it.
std::string pageText(const PageBytes& page);
