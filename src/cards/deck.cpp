#include "cards/deck.hpp"
