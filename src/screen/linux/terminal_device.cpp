#include "screen/linux/terminal_device.hpp"
