/*
 * Turns video memory into plain text that a test can compare. Glyph cells become UTF-8 a row at a
 * time and are stacked into a page, while attributes become a grid of hex digits. The resulting
 * string can then be checked against a stored file, or written over it when the environment asks
 * for that.
 */
#include "support/screen_dump.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "screen/machine/cp437.hpp"

std::string pageText(const VideoMemory& video, int page) {
    std::string out;
    for (int row = 1; row <= VideoMemory::rows; ++row) {
        out += rowText(video, page, row);
        out += '\n';
    }
    return out;
}

std::string rowText(const VideoMemory& video, int page, int row, int from, int to) {
    std::string out;
    for (int column = from; column <= to; ++column) {
        out += cp437ToUtf8(video.charAt(page, row, column));
    }
    return out;
}

std::string attributeGrid(const VideoMemory& video, int page) {
    std::string out;
    // Two hex digits and the terminating zero.
    char hex[3];
    for (int row = 1; row <= VideoMemory::rows; ++row) {
        for (int column = 1; column <= VideoMemory::columns; ++column) {
            std::snprintf(hex, sizeof hex, "%02x", video.attrAt(page, row, column));
            out += hex;
        }
        out += '\n';
    }
    return out;
}

void expectGolden(const std::string& actual, const std::string& relativePath) {
    const std::string path = std::string(DRAWPOKER_SOURCE_DIR) + "/tests/" + relativePath;
    const char* update = std::getenv("UPDATE_GOLDEN");
    // Only the exact value 1 rewrites; unset, empty or 0 still compares.
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    // Binary on both the write and the read, so line ends compare byte for byte on Windows too.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "golden file tests/" << relativePath
                      << " is missing; run the test with UPDATE_GOLDEN=1 to write it";
        // ADD_FAILURE doesn't leave the function by itself.
        return;
    }
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "differs from golden file tests/" << relativePath;
}
