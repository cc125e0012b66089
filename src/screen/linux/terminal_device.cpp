#include "screen/linux/terminal_device.hpp"

#include <stdexcept>

// Placeholder until the terminal device lands.
std::unique_ptr<Device> openTerminalDevice() { throw std::runtime_error("not built yet"); }
