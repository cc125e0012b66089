#include "screen/sound_queue.hpp"
