#pragma once

#include <string>

// Compares `actual` with the golden file at `relativePath` (relative to the
// tests folder). With UPDATE_GOLDEN=1 in the environment the file is written
// instead; that switch is the only way a golden file changes.
void expectGolden(const std::string& actual, const std::string& relativePath);
