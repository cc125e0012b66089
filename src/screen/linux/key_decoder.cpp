#include "screen/linux/key_decoder.hpp"
