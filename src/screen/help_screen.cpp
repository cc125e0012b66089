#include "screen/help_screen.hpp"
