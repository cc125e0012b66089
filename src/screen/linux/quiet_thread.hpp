#pragma once

#include <pthread.h>

#include <csignal>
#include <thread>
#include <utility>

// The program's own faults. A quiet thread still takes them, since only the
// thread at fault can, and their handlers (signals.cpp) hand the terminal
// back before the fault takes its course.
inline constexpr int faultSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

// Starts `work` on a thread that takes none of the signals sent to the game,
// so that their handlers always run on the thread that draws, and hand the
// terminal back with no frame half-written behind them; faults in the thread
// itself still reach their handlers. Throws std::system_error, as std::thread
// does, when no thread can be had.
template <class Thread = std::thread, class Work>
Thread startQuietThread(Work&& work) {
    sigset_t blocked;
    sigfillset(&blocked);
    for (int fault : faultSignals) {
        sigdelset(&blocked, fault);
    }
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &blocked, &before);
    struct Restore {
        const sigset_t& mask;
        ~Restore() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
    } restore{before};
    return Thread(std::forward<Work>(work));
}
