#include "screen/card_drawing.hpp"
