#include "screen/linux/frame_diff.hpp"

namespace {
constexpr int columns = 40;
}  // namespace

std::vector<GridCell> changedCells(const PageBytes& before, const PageBytes& after, int rows) {
    std::vector<GridCell> cells;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const std::size_t at = cellOffset(row, column);
            if (before[at] != after[at] || before[at + 1] != after[at + 1]) {
                cells.push_back({row, column});
            }
        }
    }
    return cells;
}
