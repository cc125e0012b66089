#include "input/bet_rules.hpp"

#include <cstddef>

#include "input/prompts.hpp"
#include "screen/drawings/card_drawing.hpp"
#include "screen/drawings/coin_sizes.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/drawings/table_screen.hpp"
#include "screen/machine/text_screen.hpp"

void takeStake(GameState& game, TextScreen& screen) {
    if (!game.freezeBet) {
        resetBetHighlight(game, screen);
        game.coinsBet = 1;
    }
    game.purse -= game.coinValue * game.coinsBet;
}

void returnStake(GameState& game) {
    game.purse += game.coinValue * game.coinsBet;
}

RaiseResult raiseBet(GameState& game, TextScreen& screen) {
    game.coinsBet += 1;
    if (game.coinsBet > maxCoins) {
        // Only a frozen five-coin bet gets here: back to one coin, and the
        // five-coin stake goes back into the purse before the new coin is taken.
        game.coinsBet = maxCoins;
        resetBetHighlight(game, screen);
        game.coinsBet = 1;
        game.purse += game.coinValue * maxCoins;
    }
    game.purse -= game.coinValue;

    if (game.purse < creditLimit) {
        confirmOverLimit(game, screen);
        drawTableScreen(game, screen);
        return RaiseResult::overLimitRestart;
    }

    drawPurse(game, screen);
    highlightBetColumn(game, screen);

    if (game.coinsBet == maxCoins || game.purse == Money()) {
        return RaiseResult::dealNow;
    }
    return RaiseResult::keepBetting;
}

void changeCoin(GameState& game, TextScreen& screen) {
    // Quarters, halves, dollars and round again; the stake already taken is
    // re-priced to the next size.
    for (std::size_t i = 0; i < coinSizes.size(); ++i) {
        if (game.coinValue == coinSizes[i].value) {
            const Money next = coinSizes[(i + 1) % coinSizes.size()].value;
            game.purse += (game.coinValue - next) * game.coinsBet;
            game.coinValue = next;
            break;
        }
    }
    screen.setColours(textColour, game.backgroundColour);
    drawCoinSizeTexts(game, screen);
    highlightBetColumn(game, screen);
}
