#include "strategy/deal_classes.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

constexpr int suitCount = 4;

// A class is four rank masks, one a suit, in falling order of size and, at
// equal size, of their place in the list of masks that size: every class
// has exactly one such order.
class ClassWalk {
  public:
    explicit ClassWalk(std::vector<DealClass>& out) : out_(out) {
        for (unsigned mask = 0; mask < (1U << rankCount); ++mask) {
            const auto size = static_cast<std::size_t>(std::popcount(mask));
            if (size <= handSize) {
                masks_[size].push_back(mask);
                for (int rank = 0; rank < rankCount; ++rank) {
                    if ((mask >> rank) & 1U) {
                        spread_[mask] |= std::uint64_t{1} << (rank * 4);
                    }
                }
            }
        }
    }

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
        out_.push_back(c);
    }

    std::vector<DealClass>& out_;
    std::array<std::vector<unsigned>, handSize + 1> masks_;
    std::array<unsigned, suitCount> chosen_{};
    // A rank mask's cards of the first suit as codes: bit rank * 4.
    std::vector<std::uint64_t> spread_ = std::vector<std::uint64_t>(std::size_t{1} << rankCount);
};

}  // namespace

const std::vector<DealClass>& dealClasses() {
    static const std::vector<DealClass> classes = [] {
        std::vector<DealClass> list;
        list.reserve(134'459);
        ClassWalk walk(list);
        walk.walk(0, handSize, handSize, std::size_t{1} << rankCount);
        return list;
    }();
    return classes;
}
