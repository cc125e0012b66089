#include "cards/evaluate.hpp"
