#include "input/hold_draw.hpp"
