#include "input/prompts.hpp"
