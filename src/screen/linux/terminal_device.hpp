#pragma once

#include <memory>

#include "screen/device.hpp"

// Opens the terminal for the game; hands it back when destroyed.
std::unique_ptr<Device> openTerminalDevice();
