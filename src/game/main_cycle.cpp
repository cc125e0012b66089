#include "game/main_cycle.hpp"

#include <stdexcept>

// Placeholder until the cycle of hands lands.
void runGame(TextScreen&) { throw std::runtime_error("not built yet"); }
