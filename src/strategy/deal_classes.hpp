#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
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

// The same classes in parts, for a pass that walks them without the list:
// part i holds the classes whose first suit (one with the most cards) holds
// the i-th choice of ranks; every class is in exactly one part, and
// eachDealClassOf(i, visit) hands each of part i's to visit.
inline constexpr std::size_t dealClassParts = 1287 + 715 + 286 + 78;  // C(13, 5..2)
void eachDealClassOf(std::size_t part, const std::function<void(const DealClass&)>& visit);
