#include "screen/video_memory.hpp"
