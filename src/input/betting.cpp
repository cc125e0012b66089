#include "input/betting.hpp"
