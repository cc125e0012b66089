#include "cards/lowball.hpp"
