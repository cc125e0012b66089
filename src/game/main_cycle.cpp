#include "game/main_cycle.hpp"
