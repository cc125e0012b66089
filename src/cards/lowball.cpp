#include "cards/lowball.hpp"

HandCategory classifyLowballHand(const HandInPlay& game) {
    const HandFlags& f = game.handFlags;
    const auto& r = game.handRanks;
    if (f.straight && f.flush) {
        return 0;
    }
    if (f.fourOfAKind || f.fullHouse) {
        return 0;
    }
    if (f.flush) {
        // The one flush that pays: 6-4-3-2-A of one suit.
        const bool sixFourLow = r[0] == 6 && r[1] == 4 && r[2] == 3 && r[3] == 2 && r[4] == 1;
        return sixFourLow ? 1 : 0;
    }
    if (f.straight || f.threeOfAKind || f.twoPair || f.pair) {
        return 0;
    }
    // Five different ranks, no flush, no straight: the top two ranks decide.
    switch (r[0] * 100 + r[1]) {
        case 604:
            return 2;
        case 605:
        case 704:
            return 3;
        case 705:
            return 4;
        case 706:
            return 5;
        case 804:
            return 6;
        case 805:
            return 7;
        case 806:
            return 8;
        default:
            return 0;
    }
}
