#pragma once

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.hpp"

// Cards spelt as text, "TH JH QH KH AH": the rank A 2..9 T J Q K, then the
// suit H D C S. A misspelt card throws, so a bad fixture fails loudly instead
// of dealing some other card.
inline std::vector<Card> cardsFromText(std::string_view text) {
    static constexpr std::string_view ranks = "A23456789TJQK";
    static constexpr std::string_view suits = "HDCS";
    std::vector<Card> cards;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) {
        const auto rank = word.size() == 2 ? ranks.find(word[0]) : std::string_view::npos;
        const auto suit = word.size() == 2 ? suits.find(word[1]) : std::string_view::npos;
        if (rank == std::string_view::npos || suit == std::string_view::npos) {
            throw std::invalid_argument("not a card: " + word);
        }
        cards.push_back(static_cast<Card>(suit * 13 + rank));
    }
    return cards;
}

// Exactly five cards, in the order written.
inline std::array<Card, 5> hand(std::string_view text) {
    const std::vector<Card> cards = cardsFromText(text);
    if (cards.size() != 5) {
        throw std::invalid_argument("not five cards: " + std::string(text));
    }
    return {cards[0], cards[1], cards[2], cards[3], cards[4]};
}

// Cards as a test's name, "TH_JH_QH_KH_AH": a test name takes no spaces.
inline std::string handTestName(std::string_view text) {
    std::string name(text);
    for (char& c : name) {
        c = c == ' ' ? '_' : c;
    }
    return name;
}

// Five cards off the top of a deck shuffled by `random`.
inline std::array<Card, 5> randomHand(std::mt19937& random) {
    std::array<Card, 52> deck{};
    for (Card c = 0; c < 52; ++c) {
        deck[static_cast<std::size_t>(c)] = c;
    }
    std::shuffle(deck.begin(), deck.end(), random);
    std::array<Card, 5> cards{};
    std::copy_n(deck.begin(), 5, cards.begin());
    return cards;
}
