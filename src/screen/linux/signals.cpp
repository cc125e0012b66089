#include "screen/linux/signals.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>

#include "screen/linux/quiet_thread.hpp"
#include "screen/linux/terminal_modes.hpp"

namespace signals {
namespace {

int pipeFds[2] = {-1, -1};
// Lock-free atomics are safe to touch from a handler.
std::atomic<bool> resized{false};
std::atomic<bool> suspend{false};
std::atomic<bool> resumed{false};
// The fatal handlers run here, so that even a stack overflow gets the
// terminal handed back.
alignas(16) char alternateStack[64 * 1024];
std::terminate_handler previousTerminate = nullptr;

// Every signal sent from outside whose default action ends the program (the
// real-time ones as well, see install()).
constexpr int endingSignals[] = {SIGINT,  SIGQUIT,   SIGHUP,  SIGTERM, SIGPIPE,
                                 SIGALRM, SIGUSR1,   SIGUSR2, SIGXCPU, SIGXFSZ,
                                 SIGPROF, SIGVTALRM, SIGIO,   SIGPWR,  SIGSTKFLT};

void wake() {
    const int saved = errno;
    const char byte = 0;
    // A full pipe already holds a wake-up; nothing is lost.
    [[maybe_unused]] ssize_t n = write(pipeFds[1], &byte, 1);
    errno = saved;
}

// A core file holds the game's memory: it is written only where the user
// allows cores (a soft core limit above zero), and with a limit of zero not
// even a crash collector that ignores the limit gets one.
void coreOnlyIfAsked() {
    rlimit core{};
    if (getrlimit(RLIMIT_CORE, &core) == 0 && core.rlim_cur == 0) {
        prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    }
}

// Hands the terminal back, then lets the signal do what it would have done.
void endBySignal(int signal) {
    terminal_modes::leaveTerminalAtOnce();
    coreOnlyIfAsked();
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
}

void onNote(int signal) {
    switch (signal) {
        case SIGWINCH:
            resized = true;
            break;
        case SIGTSTP:
            suspend = true;
            break;
        case SIGCONT:
            resumed = true;
            break;
        default:
            break;
    }
    wake();
}

void handle(int signal, void (*handler)(int), int flags = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | flags;
    sigaction(signal, &action, nullptr);
}

// One way out at a time: a second signal waits until the first has handed
// the terminal back, and then no longer matters.
void handleEnding(int signal, int flags) {
    struct sigaction action {};
    action.sa_handler = endBySignal;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESTART | flags;
    sigaction(signal, &action, nullptr);
}

bool ignoredAtStart(int signal) {
    struct sigaction inherited {};
    sigaction(signal, nullptr, &inherited);
    return inherited.sa_handler == SIG_IGN;
}

void onTerminate() {
    terminal_modes::leaveTerminalAtOnce();
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    std::abort();
}

}  // namespace

void install() {
    if (pipeFds[0] < 0) {
        if (pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0) {
            pipeFds[0] = pipeFds[1] = -1;
        }
    }
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    const int onStack = sigaltstack(&stack, nullptr) == 0 ? SA_ONSTACK : 0;
    // Started with one ignored (nohup, a background job, a pipe's writer):
    // it cannot end the game, so it stays ignored. Terminate always ends.
    const auto ending = [onStack](int s) {
        if (s == SIGTERM || !ignoredAtStart(s)) {
            handleEnding(s, onStack);
        }
    };
    for (int s : endingSignals) {
        ending(s);
    }
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) {
        ending(s);
    }
    for (int s : faultSignals) {
        handleEnding(s, onStack);
    }
    for (int s : {SIGWINCH, SIGTSTP, SIGCONT}) {
        handle(s, onNote);
    }
    previousTerminate = std::set_terminate(onTerminate);
}

int wakeFd() {
    return pipeFds[0];
}

Pending take() {
    char buffer[64];
    while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
    }
    Pending pending;
    pending.resized = resized.exchange(false);
    pending.suspend = suspend.exchange(false);
    pending.resumed = resumed.exchange(false);
    return pending;
}

void suspendNow() {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(SIGTSTP, &plain, nullptr);
    raise(SIGTSTP);
    // Continued: answer the next suspend key again.
    handle(SIGTSTP, onNote);
}

}  // namespace signals
