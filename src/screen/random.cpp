#include "screen/random.hpp"
