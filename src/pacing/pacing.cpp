#include "pacing/pacing.hpp"
