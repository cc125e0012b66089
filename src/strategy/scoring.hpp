#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "cards/evaluate.hpp"
#include "cards/pay_table.hpp"
#include "strategy/card_sets.hpp"

// The category of any five cards by two look-ups instead of the game's sort:
// one table by the pattern of ranks for hands of mixed suits and one for
// flushes. Both are filled once from a classifier of the game's kind, run on
// one hand of every pattern, so the table can only say what the game says.
class Scoring {
  public:
    // The game's categories 0..maxCategory, as the pay table lists them. A
    // classifier may go higher where the types it is counted in go as high
    // (the ...UpTo templates of pays.hpp, draw_counts.hpp and table_odds.hpp).
    static constexpr int maxCategory = static_cast<int>(payTable.size()) - 1;
    // A classifier of an evaluated hand, like classifyHighHand.
    using Classify = HandCategory (*)(const HandInPlay&);

    explicit Scoring(Classify classify);
    // Filled in pieces instead, for a crew: fill(p) for every p below
    // pieces, in any order, on any threads, before the table is read.
    struct InPieces {};
    Scoring(Classify classify, InPieces /*unused*/) : classify_(classify) {}
    static constexpr std::size_t pieces = rankPairs;
    // The patterns whose two lowest ranks are rankPair(piece, false).
    void fill(std::size_t piece);
    // The same piece of several scorings, each hand evaluated once for all.
    static void fill(std::span<Scoring* const> scorings, std::size_t piece);

    // Five different cards, in any order.
    HandCategory category(const std::array<Card, handSize>& cards) const;
    // Five different codes (card_sets.hpp) in rising order.
    HandCategory categoryOfCodes(const std::array<int, handSize>& rising) const {
        std::array<int, handSize> ranks{};
        bool flush = true;
        for (int i = 0; i < handSize; ++i) {
            ranks[i] = rankOfCode(rising[i]);
            flush = flush && suitOfCode(rising[i]) == suitOfCode(rising[0]);
        }
        return byPattern(rankPatternIndex(ranks), flush);
    }
    // By the index of the rising ranks and whether all five share a suit.
    HandCategory byPattern(int rankPattern, bool flush) const {
        return flush ? flush_[rankPattern] : mixed_[rankPattern];
    }

  private:
    // The two entries of one rank pattern, given in rising order.
    static void score(std::span<Scoring* const> scorings, const std::array<int, handSize>& rising);

    Classify classify_;
    std::array<std::uint8_t, rankPatternCount> mixed_{};
    std::array<std::uint8_t, rankPatternCount> flush_{};
};

// The game's own two modes, built on first use. They are kept with each
// mode's draw tables (hold_odds.cpp), so that a crew may build both.
const Scoring& highScoring();
const Scoring& lowballScoring();
