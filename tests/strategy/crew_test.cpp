#include "strategy/crew.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

namespace {

// Every job of a round runs once, on a worker the crew has, and is done
// when each() returns, the slow ones too: rounds of every size, the first
// ones given while the threads are still starting, and many short ones in
// a row, where a thread late to one round must not take the next one's
// jobs as its own.
TEST(Crew, EveryJobOnceAndDoneBeforeTheRoundEnds) {
    for (int threads : {1, 2, 7}) {
        SCOPED_TRACE(threads);
        Crew crew(threads);
        ASSERT_EQ(crew.size(), threads);
        std::vector<std::size_t> counts{1, 0, 3, 7, 400};
        counts.insert(counts.end(), 300, 5);
        for (const std::size_t count : counts) {
            std::vector<std::atomic<int>> runs(count);
            std::atomic<bool> strangeWorker{false};
            crew.each(count, [&](std::size_t i, int worker) {
                if (worker < 0 || worker >= crew.size()) {
                    strangeWorker = true;
                }
                // Some jobs slow, so that the others end first.
                if (i % 4 == 1) {
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
                ++runs[i];
            });
            int wrong = 0;
            for (const std::atomic<int>& r : runs) {
                wrong += r.load() != 1 ? 1 : 0;
            }
            ASSERT_EQ(wrong, 0) << count << " jobs";
            ASSERT_FALSE(strangeWorker) << count << " jobs";
        }
    }
}

// A crew given up before its threads are up leaves nothing behind that
// fails: they find it ended and stop.
TEST(Crew, EndsBeforeItsThreadsAreUp) {
    for (int i = 0; i < 20; ++i) {
        const Crew crew(7);
    }
    Crew crew(7);
    std::atomic<int> runs{0};
    crew.each(100, [&](std::size_t, int) { ++runs; });
    EXPECT_EQ(runs, 100);
}

}  // namespace
