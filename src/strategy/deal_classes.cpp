#include "strategy/deal_classes.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

constexpr int suitCount = 4;

// A class is four rank masks, one a suit, in falling order of size and, at
// equal size, of their place in the list of masks that size: every class
// has exactly one such order.
// The rank masks of each size up to five, and each mask's cards of the
// first suit as codes (bit rank * 4): one copy for every walk.
struct Masks {
    std::array<std::vector<unsigned>, handSize + 1> ofSize;
    std::vector<std::uint64_t> spread = std::vector<std::uint64_t>(std::size_t{1} << rankCount);
};
const Masks& masks() {
    static const Masks m = [] {
        Masks made;
        for (unsigned mask = 0; mask < (1U << rankCount); ++mask) {
            const auto size = static_cast<std::size_t>(std::popcount(mask));
            if (size <= handSize) {
                made.ofSize[size].push_back(mask);
                for (int rank = 0; rank < rankCount; ++rank) {
                    if ((mask >> rank) & 1U) {
                        made.spread[mask] |= std::uint64_t{1} << (rank * 4);
                    }
                }
            }
        }
        return made;
    }();
    return m;
}

class ClassWalk {
  public:
    explicit ClassWalk(const std::function<void(const DealClass&)>& visit) : visit_(visit) {}

    void walk(int suit, int cardsLeft, int lastSize, std::size_t lastPlace) {
        if (suit == suitCount) {
            if (cardsLeft == 0) {
                emit();
            }
            return;
        }
        const int suitsLeft = suitCount - suit;
        for (int size = std::min(cardsLeft, lastSize); size >= 0; --size) {
            if (size * suitsLeft < cardsLeft) {
                break;  // the smaller suits after this one cannot hold the rest
            }
            const auto& list = masks_[static_cast<std::size_t>(size)];
            const std::size_t end =
                size == lastSize ? std::min(lastPlace + 1, list.size()) : list.size();
            for (std::size_t place = 0; place < end; ++place) {
                chosen_[static_cast<std::size_t>(suit)] = list[place];
                walk(suit + 1, cardsLeft - size, size, place);
            }
        }
    }

    // The first suit, its largest, takes one mask of two to five ranks, the
    // larger first: walk the classes of the part-th of those.
    void walkPart(std::size_t part) {
        for (int size = handSize; size >= 2; --size) {
            const auto& list = masks_[static_cast<std::size_t>(size)];
            if (part < list.size()) {
                chosen_[0] = list[part];
                walk(1, handSize - size, size, part);
                return;
            }
            part -= list.size();
        }
    }

  private:
    void emit() {
        // The deal as a set of codes, read out lowest first.
        std::uint64_t codes = 0;
        for (std::size_t suit = 0; suit < suitCount; ++suit) {
            codes |= spread_[chosen_[suit]] << suit;
        }
        DealClass c;
        for (int& code : c.rising) {
            code = std::countr_zero(codes);
            codes &= codes - 1;
        }
        // 4! renamings of the suits, less those that swap equal masks.
        int deals = 24;
        int run = 1;
        for (std::size_t suit = 1; suit < suitCount; ++suit) {
            run = chosen_[suit] == chosen_[suit - 1] ? run + 1 : 1;
            deals /= run;
        }
        c.deals = deals;
        visit_(c);
    }

    const std::function<void(const DealClass&)>& visit_;
    const std::array<std::vector<unsigned>, handSize + 1>& masks_ = masks().ofSize;
    const std::vector<std::uint64_t>& spread_ = masks().spread;
    std::array<unsigned, suitCount> chosen_{};
};

}  // namespace

const std::vector<DealClass>& dealClasses() {
    static const std::vector<DealClass> classes = [] {
        std::vector<DealClass> list;
        list.reserve(134'459);
        const std::function<void(const DealClass&)> keep = [&](const DealClass& c) {
            list.push_back(c);
        };
        for (std::size_t part = 0; part < dealClassParts; ++part) {
            ClassWalk(keep).walkPart(part);
        }
        return list;
    }();
    return classes;
}

void eachDealClassOf(std::size_t part, const std::function<void(const DealClass&)>& visit) {
    ClassWalk(visit).walkPart(part);
}
