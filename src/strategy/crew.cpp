#include "strategy/crew.hpp"

#include <algorithm>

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

Crew::Crew(int threads) : size_(std::max(1, threads > 0 ? threads : oddsThreads())) {
#ifdef __EMSCRIPTEN__
    size_ = 1;
#endif
}

Crew::~Crew() {
#ifndef __EMSCRIPTEN__
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
        t.join();
    }
#endif
}

void Crew::take(int worker) {
    for (;;) {
        std::size_t i = 0;
        {
            const std::scoped_lock lock(mutex_);
            if (next_ >= count_) {
                return;
            }
            i = next_++;
        }
        (*job_)(i, worker);
    }
}

void Crew::each(std::size_t count, const std::function<void(std::size_t, int)>& job) {
    {
        const std::scoped_lock lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        ++round_;
        busy_ = size_ - 1;
    }
#ifndef __EMSCRIPTEN__
    wake_.notify_all();
    // Started on the first job, which they join as soon as each is up.
    for (int worker = static_cast<int>(threads_.size()) + 1; worker < size_; ++worker) {
        threads_.emplace_back([this, worker] { work(worker); });
    }
#endif
    take(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
}

void Crew::work(int worker) {
    int seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) {
                return;
            }
            seen = round_;
        }
        take(worker);
        const std::scoped_lock lock(mutex_);
        if (--busy_ == 0) {
            done_.notify_one();
        }
    }
}
