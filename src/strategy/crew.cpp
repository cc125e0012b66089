#include "strategy/crew.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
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
    std::size_t next = 0;
    int round = 0;
    int busy = 0;
    bool stopping = false;
#ifndef __EMSCRIPTEN__
    std::vector<std::thread> threads;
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
    for (std::thread& t : s.threads) {
        t.join();
    }
#endif
}

void Crew::take(int worker) {
    Shared& s = *shared_;
    for (;;) {
        std::size_t i = 0;
        {
            const std::scoped_lock lock(s.mutex);
            if (s.next >= s.count) {
                return;
            }
            i = s.next++;
        }
        (*s.job)(i, worker);
    }
}

void Crew::each(std::size_t count, const std::function<void(std::size_t, int)>& job) {
    Shared& s = *shared_;
    {
        const std::scoped_lock lock(s.mutex);
        s.job = &job;
        s.count = count;
        s.next = 0;
        ++s.round;
        s.busy = size_ - 1;
    }
#ifndef __EMSCRIPTEN__
    s.wake.notify_all();
    // Started on the first job, which they join as soon as each is up.
    for (int worker = static_cast<int>(s.threads.size()) + 1; worker < size_; ++worker) {
        s.threads.emplace_back([this, worker] { work(worker); });
    }
#endif
    take(0);
    std::unique_lock lock(s.mutex);
    s.done.wait(lock, [&s] { return s.busy == 0; });
}

void Crew::work(int worker) {
    Shared& s = *shared_;
    int seen = 0;
    for (;;) {
        {
            std::unique_lock lock(s.mutex);
            s.wake.wait(lock, [&] { return s.stopping || s.round != seen; });
            if (s.stopping) {
                return;
            }
            seen = s.round;
        }
        take(worker);
        const std::scoped_lock lock(s.mutex);
        if (--s.busy == 0) {
            s.done.notify_one();
        }
    }
}
