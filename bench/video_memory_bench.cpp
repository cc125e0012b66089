// The three display operations the animation and the bet keys lean on.
#include <benchmark/benchmark.h>

#include <string>

#include "screen/machine/video_memory.hpp"

namespace {

void writeTextItem(benchmark::State& state) {
    VideoMemory video;
    const std::string item(39, 'x');
    for (auto _ : state) {
        video.placeCursor(3, 1);
        video.writeText(item);
        benchmark::DoNotOptimize(video.page(0).data());
    }
}
BENCHMARK(writeTextItem);

// One step of a card sliding in: rows 16..22, columns 2..6.
void scrollCardRectangle(benchmark::State& state) {
    VideoMemory video;
    for (auto _ : state) {
        video.scrollWindowUp(1, 3841, 5381);
        benchmark::DoNotOptimize(video.page(0).data());
    }
}
BENCHMARK(scrollCardRectangle);

// Moving the highlight to the next coin column: ten panel rows, three cells
// a column, the old column repainted and the new one highlighted.
void moveBetColumnHighlight(benchmark::State& state) {
    VideoMemory video;
    constexpr int firstRow = 2;
    constexpr int oldColumn = 2 * 12;
    constexpr int newColumn = 2 * 16;
    for (auto _ : state) {
        for (int r = firstRow; r < firstRow + 10; ++r) {
            for (int n = 0; n < 3; ++n) {
                video.setCellAttribute(80 * r + oldColumn + 2 * n + 1, 30);
                video.setCellAttribute(80 * r + newColumn + 2 * n + 1, 78);
            }
        }
        benchmark::DoNotOptimize(video.page(0).data());
    }
}
BENCHMARK(moveBetColumnHighlight);

}  // namespace
