#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screen/machine/money.hpp"

// A card is a number 0..51: suit = number / 13 (hearts, diamonds, clubs,
// spades), rank = number % 13 + 1 (ace 1 .. king 13). See cards/deck.hpp.
using Card = int;

// The seven properties of an evaluated hand.
struct HandFlags {
    bool flush = false;
    bool straight = false;
    bool fourOfAKind = false;
    bool fullHouse = false;
    bool threeOfAKind = false;
    bool twoPair = false;
    bool pair = false;
};

// The picture of one card: seven rows of five code page 437 characters.
using CardPicture = std::array<std::string, 7>;

// Money of the game.
inline constexpr Money freshPurse = Money::dollars(10);
inline constexpr Money quarter = Money::cents(25);

// The one record of the game: settings and money for the whole run, the
// current hand and the values of its evaluation, and the fixed tables that
// start-up fills once. Positions in the hand are 1..5 on screen and index
// 0..4 in the arrays.
struct GameState {
    // For the whole run.
    Money purse = freshPurse;
    Money coinValue = quarter;
    int coinsBet = 1;
    bool freezeBet = false;
    bool soundOn = true;
    bool highPoker = true;
    // The blue table, as F2 sets it (blueTable in screen/drawings/table_layout.hpp).
    int backgroundColour = 1;   // blue
    int normalColumnAttr = 30;  // yellow on blue
    int betColumnAttr = 78;     // yellow on red
    int cardBackColour = 4;     // red
    int dealSpeed = 1;
    std::int64_t handsDealt = 0;
    Money biggestWin;

    // The current hand.
    std::array<Card, 5> handCards{};
    std::array<bool, 52> deckAvailable{};
    std::array<bool, 5> discardFlags{};
    bool initialDeal = true;
    std::array<int, 5> handRanks{};
    HandFlags handFlags;
    int payPerCoin = 0;
    std::int16_t coinsWon = 0;
    std::string lastKey;

    // Fixed tables, filled at start by buildCardFaces, loadBetColumnOffsets and
    // loadHandNames.
    std::array<std::array<CardPicture, 13>, 4> cardFaces{};  // [suit][rank - 1]
    std::array<int, 5> betColumnOffsets{};                   // [coins - 1]
    std::array<std::string, 16> handNames{};                 // [entry - 1]

    const CardPicture& cardFace(int suit, int rank) const { return cardFaces[suit][rank - 1]; }
    const std::string& handName(int entry) const { return handNames[entry - 1]; }
};

// The card pictures made from the rank templates, the bet column offsets and
// the hand names.
void buildCardFaces(GameState& game);
void loadBetColumnOffsets(GameState& game);
void loadHandNames(GameState& game);
