#include "strategy/crew.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

#if defined(__linux__)
#include <sched.h>
#endif

int oddsThreads() {
#if defined(__EMSCRIPTEN__)
    return 1;
#else
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return std::max(1, CPU_COUNT(&allowed));
    }
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
#endif
}

struct Crew::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    const std::function<void(std::size_t, int)>* job = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};  // the next job, taken without the lock
    int round = 0;
    int working = 0;  // the workers that have the round's jobs still to end
    int absent = 0;   // workers that could not be started
    bool stopping = false;
#ifndef __EMSCRIPTEN__
    std::thread first;  // worker 1, from which the others are started and ended
#endif
};

Crew::Crew(int threads)
    : size_(std::max(1, threads > 0 ? threads : oddsThreads())),
      shared_(std::make_unique<Shared>()) {
#ifdef __EMSCRIPTEN__
    size_ = 1;
#endif
}

Crew::~Crew() {
#ifndef __EMSCRIPTEN__
    Shared& s = *shared_;
    {
        const std::scoped_lock lock(s.mutex);
        s.stopping = true;
    }
    s.wake.notify_all();
    if (s.first.joinable()) {
        s.first.join();
    }
#endif
}

void Crew::take(int worker) {
    Shared& s = *shared_;
    // The round's job and count were set under the lock before any worker
    // was woken to it.
    for (std::size_t i = s.next.fetch_add(1); i < s.count; i = s.next.fetch_add(1)) {
        (*s.job)(i, worker);
    }
}

void Crew::each(std::size_t count, const std::function<void(std::size_t, int)>& job) {
    Shared& s = *shared_;
    [[maybe_unused]] bool start = false;  // the browser does every job on its one thread
    {
        const std::scoped_lock lock(s.mutex);
        s.job = &job;
        s.count = count;
        s.next = 0;
        ++s.round;
        s.working = size_ - 1 - s.absent;
#ifndef __EMSCRIPTEN__
        start = size_ > 1 && !s.first.joinable() && s.absent == 0;
#endif
    }
#ifndef __EMSCRIPTEN__
    s.wake.notify_all();
    if (start) {
        // One thread started here, which starts the rest: the caller is at
        // its own jobs after one start, not after all of them.
        try {
            s.first = std::thread([this] { work(1); });
        } catch (const std::system_error&) {
            const std::scoped_lock lock(s.mutex);
            s.absent = size_ - 1;
            s.working = 0;
        }
    }
#endif
    take(0);
    std::unique_lock lock(s.mutex);
    s.done.wait(lock, [&s] { return s.working == 0; });
}

#ifndef __EMSCRIPTEN__
namespace {

// The workers below `worker` in the tree of starts: 2w and 2w + 1 start
// from w, and so on below them, all below `size`.
int startedBelow(int worker, int size) {
    int count = 0;
    for (long low = 2L * worker, high = 2L * worker + 1; low < size;
         low *= 2, high = 2 * high + 1) {
        count += static_cast<int>(std::min<long>(high, size - 1) - low + 1);
    }
    return count;
}

}  // namespace
#endif

void Crew::work(int worker) {
    Shared& s = *shared_;
#ifndef __EMSCRIPTEN__
    // Each worker starts two more before it takes a job, so that all are up
    // after a few starts in a row, not fourteen.
    std::vector<std::thread> others;
    for (int w = 2 * worker; w <= 2 * worker + 1 && w < size_; ++w) {
        try {
            others.emplace_back([this, w] { work(w); });
        } catch (const std::system_error&) {
            // The crew goes on with fewer hands: this one and those it
            // would have started.
            const std::scoped_lock lock(s.mutex);
            const int missing = 1 + startedBelow(w, size_);
            s.absent += missing;
            s.working -= missing;
            if (s.working == 0) {
                s.done.notify_one();
            }
        }
    }
#endif
    int seen = 0;
    for (;;) {
        {
            std::unique_lock lock(s.mutex);
            s.wake.wait(lock, [&] { return s.stopping || s.round != seen; });
            if (s.stopping) {
                break;
            }
            seen = s.round;
        }
        take(worker);
        const std::scoped_lock lock(s.mutex);
        if (--s.working == 0) {
            s.done.notify_one();
        }
    }
#ifndef __EMSCRIPTEN__
    for (std::thread& t : others) {
        t.join();
    }
#endif
}
