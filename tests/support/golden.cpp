/*
 * Compares a test's text with a stored file byte for byte, or overwrites that file when the
 * environment asks for it.
 */
#include "support/golden.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

void expectGolden(const std::string& actual, const std::string& relativePath) {
    const std::string path = std::string(DRAWPOKER_SOURCE_DIR) + "/tests/" + relativePath;
    const char* update = std::getenv("UPDATE_GOLDEN");
    // Unset, empty or any value but 1, even "true", compares.
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    // Binary on both paths, so no platform translates line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "golden file tests/" << relativePath
                      << " is missing; run the test with UPDATE_GOLDEN=1 to write it";
        return;
    }
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "differs from golden file tests/" << relativePath;
}
