#pragma once

#include <string>

#include "screen/machine/video_memory.hpp"
#include "support/golden.hpp"

// A page as 25 lines of 40 glyphs (UTF-8), each line ending in a newline.
std::string pageText(const VideoMemory& video, int page);
// One row's glyphs from column `from` to column `to` (1-based, inclusive).
std::string rowText(const VideoMemory& video, int page, int row, int from = 1, int to = 40);
// A page's attributes as 25 lines of 40 two-digit hex bytes.
std::string attributeGrid(const VideoMemory& video, int page);
