#pragma once

// The drill: hands from the player's own record of mistakes, each dealt
// again (its suits renamed) until answered right twice in a row, never two
// hands running; between them, and when no mistake is due, hard hands,
// whose best two holds are close or where the chart's hold is not best.
// Its random numbers are its own, never the machine's generator's.
//
//   Drill drill(history.hands, seed);
//   cards = drill.deal(PlayMode::high, 1);   ... the hand is played ...
//   drill.answered(record);

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "trainer/drill_queue.hpp"
#include "trainer/record.hpp"

class Drill {
  public:
    static constexpr int roundHands = 10;
    // A due hand comes back after at least this many other hands.
    static constexpr int spacing = 2;
    // Of every three hands, one is a hard hand.
    static constexpr int hardEvery = 3;

    Drill(const std::vector<HandRecord>& hands, std::uint64_t seed);

    // The next hand's cards for the table as it is set.
    std::array<Card, 5> deal(PlayMode game, int coins);
    // The hand just dealt, as it was played: right twice in a row retires
    // it, wrong keeps it (a hard hand answered wrong joins the due ones).
    void answered(const HandRecord& hand);

    // Hands of the round not yet drawn, the one in play included.
    int left() const { return left_; }
    // Whether the record held mistakes to drill when the drill began.
    bool fromRecord() const { return fromRecord_; }
    // Recorded mistakes still due.
    std::size_t due() const { return due_.size(); }

  private:
    struct Due {
        DealKey key;
        std::array<Card, 5> cards{};  // as last dealt wrong
        PlayMode game = PlayMode::high;
        Fraction cost;
        int right = 0;  // in a row
        std::int64_t dealtAt = -100;
    };

    std::array<Card, 5> hardHand(PlayMode game, int coins);
    std::array<Card, 5> renamedSuits(const std::array<Card, 5>& cards);

    std::mt19937_64 random_;
    std::vector<Due> due_;  // costliest first
    std::int64_t dealt_ = 0;
    int left_ = roundHands;
    bool fromRecord_ = false;
};

// Whether a deal is hard: the best hold's lead over the next is small, or
// the chart's hold is not best.
bool isHardDeal(const std::array<Card, 5>& cards, PlayMode game, int coins);
