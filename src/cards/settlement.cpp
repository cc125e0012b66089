#include "cards/settlement.hpp"
