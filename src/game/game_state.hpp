#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cards/hand_in_play.hpp"
#include "screen/machine/money.hpp"

// The picture of one card: seven rows of five code page 437 characters.
using CardPicture = std::array<std::string, 7>;

class HandObserver;

// Money of the game.
inline constexpr Money freshPurse = Money::dollars(10);
inline constexpr Money quarter = Money::cents(25);

// The one record of the game: settings and money for the whole run, the
// current hand and the values of its evaluation (HandInPlay, the cards'
// part), and the fixed tables that start-up fills once.
struct GameState : HandInPlay {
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
    Money biggestWin;

    // The current hand's pay and win.
    int payPerCoin = 0;
    std::int16_t coinsWon = 0;
    std::string lastKey;

    // Who beside the machine hears of the game's events (hand_observer.hpp):
    // the cycle's observer while it runs, else none.
    HandObserver* observer = nullptr;

    // Fixed tables, filled at start by buildCardFaces and loadBetColumnOffsets
    // (the hand names are the cards' own: cards/hand_names.hpp).
    std::array<std::array<CardPicture, 13>, 4> cardFaces{};  // [suit][rank - 1]
    std::array<int, 5> betColumnOffsets{};                   // [coins - 1]

    const CardPicture& cardFace(int suit, int rank) const { return cardFaces[suit][rank - 1]; }
    // What the hand wins: its pay per coin on every coin bet, in money.
    Money amountWon() const { return coinValue * (std::int64_t{payPerCoin} * coinsBet); }
};

// The card pictures made from the rank templates, and the bet column offsets.
void buildCardFaces(GameState& game);
void loadBetColumnOffsets(GameState& game);
