/*
 * Compares two pages cell by cell, two bytes to a cell, and gathers neighbouring changes on a row
 * into runs.
 */
#include "screen/linux/frame_diff.hpp"

namespace {
constexpr int columns = 40;
}  // namespace

std::vector<ChangedRun> changedRuns(const PageBytes& before, const PageBytes& after, int rows) {
    std::vector<ChangedRun> runs;
    for (int row = 1; row <= rows; ++row) {
        int start = 0;
        // One column past the edge counts as unchanged and closes a run still open: changes in 39
        // and 40 end at 41, giving length 2.
        for (int column = 1; column <= columns + 1; ++column) {
            const std::size_t at = cellOffset(row, column);
            const bool changed =
                column <= columns && (before[at] != after[at] || before[at + 1] != after[at + 1]);
            if (changed && start == 0) {
                start = column;
            } else if (!changed && start != 0) {
                runs.push_back({row, start, column - start});
                start = 0;
            }
        }
    }
    return runs;
}
