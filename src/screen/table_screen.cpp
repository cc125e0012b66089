#include "screen/table_screen.hpp"
