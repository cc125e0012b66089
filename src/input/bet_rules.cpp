#include "input/bet_rules.hpp"

#include <array>

#include "input/prompts.hpp"
#include "screen/drawings/card_drawing.hpp"
#include "screen/drawings/table_screen.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

struct CoinStep {
    Money value;
    Money next;
    Money pursePerCoin;  // the stake already taken, re-priced to the next size
};

// Quarters -> halves -> dollars -> quarters.
constexpr std::array<CoinStep, 3> coinCycle{{
    {Money::cents(25), Money::cents(50), Money::cents(-25)},
    {Money::cents(50), Money::dollars(1), Money::cents(-50)},
    {Money::dollars(1), Money::cents(25), Money::cents(75)},
}};

}  // namespace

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

    screen.placeCursor(17, 31);
    screen.setColours(brightColour, game.backgroundColour);
    screen.writeMoney("$$###.##", game.purse);
    highlightBetColumn(game, screen);

    if (game.coinsBet == maxCoins || game.purse == Money()) {
        return RaiseResult::dealNow;
    }
    return RaiseResult::keepBetting;
}

void changeCoin(GameState& game, TextScreen& screen) {
    for (const CoinStep& step : coinCycle) {
        if (game.coinValue == step.value) {
            game.coinValue = step.next;
            game.purse += step.pursePerCoin * game.coinsBet;
            break;
        }
    }
    screen.setColours(textColour, game.backgroundColour);
    drawCoinSizeTexts(game, screen);
    highlightBetColumn(game, screen);
}
