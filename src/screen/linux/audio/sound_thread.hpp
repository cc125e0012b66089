#pragma once

#include <thread>
#include <utility>

#include "screen/linux/quiet_thread.hpp"

// Starts `work` on a thread of its own for sound, taking none of the game's
// signals (see startQuietThread). Throws std::system_error, as std::thread
// does, when no thread can be had.
template <class Work>
std::thread startSoundThread(Work&& work) {
    return startQuietThread(std::forward<Work>(work));
}
