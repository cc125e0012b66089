#pragma once

// The threads of one answer: started with the crew, they take the jobs that
// build what a pass over the deals needs and then the pass itself. A round
// of jobs ends when its last job does, whether or not every thread has come
// up to it yet (a thread starts in tens of microseconds, on a virtual
// machine some hundreds); one that comes late joins the round under way.
// In a browser the calling thread does every job.
//
//   Crew crew;                               // every core this process may use
//   crew.each(n, [&](std::size_t i, int worker) { ... });   // i below n, any order

#include <cstddef>
#include <functional>
#include <memory>

// The cores this process may run on (taskset narrows them); 1 in a browser.
int oddsThreads();

class Crew {
  public:
    // `threads` in all, the caller's own among them; 0 for oddsThreads().
    explicit Crew(int threads = 0);
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    int size() const { return size_; }
    // job(i, worker) for every i below count, spread over the crew, with
    // worker below size(), the caller 0; returns when every job is done.
    // Not to be called from within a job; a job must not throw.
    void each(std::size_t count, const std::function<void(std::size_t, int)>& job);

  private:
    // What the threads share, out of the header: <thread> and its kin are
    // heavy to read for every file that asks for odds.
    struct Shared;
    static bool start(const std::shared_ptr<Shared>& shared, int worker);
    static void work(const std::shared_ptr<Shared>& shared, int worker);
    static void startBelow(const std::shared_ptr<Shared>& shared, int worker);

    int size_;
    std::shared_ptr<Shared> shared_;
};
