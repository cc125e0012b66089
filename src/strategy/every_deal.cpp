#include "strategy/every_deal.hpp"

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
    return std::max(1U, std::thread::hardware_concurrency());
#endif
}
