#include "input/bet_rules.hpp"
