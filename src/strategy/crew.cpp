#include "strategy/crew.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

#if defined(__linux__)
#include <pthread.h>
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

namespace {

// One call of each(): its jobs, handed out one at a time.
struct Round {
    const std::function<void(std::size_t, int)>* job = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> finished{0};
};

// How long a thread looks for what it waits on before it sleeps: enough to
// catch the next round of an answer when it follows at once, since waking a
// sleeping core costs tens of microseconds, on a virtual machine hundreds.
// Not much more: a core that spins slows the one it shares its physical
// core with (spinning 2 ms took the tables on 15 cores from 7.5 to 9.5 ms).
constexpr auto spinFor = std::chrono::microseconds(100);

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

// What the threads share. Each holds it for as long as it runs, so the crew
// may go without waiting for them to end.
struct Crew::Shared {
    int size = 1;
#if defined(__linux__)
    cpu_set_t allowed{};  // the cores this process may use
    bool pinned = false;  // whether `allowed` was read
#endif
    std::mutex mutex;
    std::condition_variable wake;  // a new round, or the end
    std::condition_variable done;  // a round's last job finished
    std::atomic<unsigned> rounds{0};
    std::atomic<bool> stopping{false};
    // The round under way, and how many workers may be reading it: once its
    // last job is done the caller clears `current` and waits for `inside`
    // to come to 0 before the round, which lives on its stack, is gone.
    std::atomic<Round*> current{nullptr};
    std::atomic<int> inside{0};

    // Waits until ready(), looking for a while before it sleeps on `cv`.
    template <class Ready>
    void waitFor(std::condition_variable& cv, const Ready& ready) {
        const auto until = std::chrono::steady_clock::now() + spinFor;
        for (int i = 1; !ready(); ++i) {
            relax();
            if (i % 64 == 0 && std::chrono::steady_clock::now() > until) {
                std::unique_lock lock(mutex);
                cv.wait(lock, ready);
                return;
            }
        }
    }

    void take(Round& round, int worker) {
        for (std::size_t i = round.next.fetch_add(1); i < round.count;
             i = round.next.fetch_add(1)) {
            (*round.job)(i, worker);
            if (round.finished.fetch_add(1) + 1 == round.count) {
                // Under the lock, so that the caller cannot miss it between
                // its test and its sleep.
                const std::scoped_lock lock(mutex);
                done.notify_all();
            }
        }
    }
};

#ifndef __EMSCRIPTEN__
// A new thread goes where the kernel puts it, which for a process that has
// only begun is often its parent's own core, busy with its own part: there
// it waits, up to milliseconds, for a core to free or the balancer to move
// it. So it starts on any other core this process may use, and may go
// anywhere once it runs.
bool Crew::start(const std::shared_ptr<Shared>& shared, int worker) {
#if defined(__linux__)
    struct Start {
        std::shared_ptr<Shared> shared;
        int worker;
    };
    auto start = std::make_unique<Start>(Start{shared, worker});
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return false;
    }
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    if (shared->pinned) {
        cpu_set_t elsewhere = shared->allowed;
        const int here = sched_getcpu();
        if (here >= 0 && CPU_ISSET(here, &elsewhere) && CPU_COUNT(&elsewhere) > 1) {
            CPU_CLR(here, &elsewhere);
        }
        pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere);
    }
    pthread_t thread{};
    const int made = pthread_create(
        &thread, &attributes,
        [](void* argument) -> void* {
            const std::unique_ptr<Start> own(static_cast<Start*>(argument));
            Shared& s = *own->shared;
            if (s.pinned) {
                pthread_setaffinity_np(pthread_self(), sizeof s.allowed, &s.allowed);
            }
            work(own->shared, own->worker);
            return nullptr;
        },
        start.get());
    pthread_attr_destroy(&attributes);
    if (made != 0) {
        return false;
    }
    static_cast<void>(start.release());  // the thread's own now
    return true;
#else
    try {
        std::thread([shared, worker] { work(shared, worker); }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
#endif
}

// Workers 2w and 2w + 1 start from worker w, so that all are up after a few
// starts in a row, not fourteen. A worker that cannot be started is simply
// absent: the others, the caller among them, take its jobs.
void Crew::startBelow(const std::shared_ptr<Shared>& shared, int worker) {
    for (int w = 2 * worker; w <= 2 * worker + 1 && w < shared->size; ++w) {
        if (!start(shared, w)) {
            return;
        }
    }
}

void Crew::work(const std::shared_ptr<Shared>& shared, int worker) {
    Shared& s = *shared;
    if (!s.stopping) {
        startBelow(shared, worker);
    }
    unsigned seen = 0;
    for (;;) {
        s.waitFor(s.wake, [&] { return s.stopping || s.rounds.load() != seen; });
        if (s.stopping) {
            return;
        }
        seen = s.rounds.load();
        // Counted in before the round is read: see Shared::current.
        s.inside.fetch_add(1);
        if (Round* round = s.current.load()) {
            s.take(*round, worker);
        }
        s.inside.fetch_sub(1);
    }
}
#endif

Crew::Crew(int threads)
    : size_(std::max(1, threads > 0 ? threads : oddsThreads())),
      shared_(std::make_shared<Shared>()) {
#ifdef __EMSCRIPTEN__
    size_ = 1;
#else
    shared_->size = size_;
#if defined(__linux__)
    shared_->pinned = sched_getaffinity(0, sizeof shared_->allowed, &shared_->allowed) == 0;
#endif
    // One thread started here, which starts the rest: the caller is at its
    // own work after one start, not after all of them.
    if (size_ > 1 && !start(shared_, 1)) {
        size_ = 1;
    }
#endif
}

Crew::~Crew() {
    // The workers end on their own, as soon as they wake: no caller waits
    // for fourteen threads to be woken and ended.
    Shared& s = *shared_;
    {
        const std::scoped_lock lock(s.mutex);
        s.stopping = true;
    }
    s.wake.notify_all();
}

void Crew::each(std::size_t count, const std::function<void(std::size_t, int)>& job) {
    Shared& s = *shared_;
    Round round;
    round.job = &job;
    round.count = count;
    if (size_ == 1) {
        s.take(round, 0);
        return;
    }
    s.current = &round;
    {
        const std::scoped_lock lock(s.mutex);
        ++s.rounds;
    }
    s.wake.notify_all();
    s.take(round, 0);
    s.waitFor(s.done, [&] { return round.finished.load() == count; });
    // No worker still looking at the round: it ends with this call.
    s.current = nullptr;
    while (s.inside.load() != 0) {
        relax();
    }
}
