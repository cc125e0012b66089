#pragma once

#include <string>

#include "screen/machine/video_memory.hpp"

// A page as 25 lines of 40 glyphs (UTF-8), each line ending in a newline.
std::string pageText(const VideoMemory& video, int page);
// One row's glyphs from column `from` to column `to` (1-based, inclusive).
std::string rowText(const VideoMemory& video, int page, int row, int from = 1, int to = 40);
// A page's attributes as 25 lines of 40 two-digit hex bytes.
std::string attributeGrid(const VideoMemory& video, int page);

// Compares `actual` with the golden file at `relativePath` (relative to the
// tests folder). With UPDATE_GOLDEN=1 in the environment the file is written
// instead; that switch is the only way a golden file changes.
void expectGolden(const std::string& actual, const std::string& relativePath);
