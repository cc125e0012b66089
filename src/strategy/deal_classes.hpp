#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "strategy/card_sets.hpp"

// Deals that differ only by a renaming of the suits score alike, so the
// 2,598,960 deals fall into 134,459 classes: one deal of each class, with the
// number of deals it stands for. The list is built on first use and kept.
struct DealClass {
    std::array<int, handSize> rising{};  // codes in rising order
    int deals = 0;                       // 1..24
};

const std::vector<DealClass>& dealClasses();
