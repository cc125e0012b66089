#include "screen/text_screen.hpp"
