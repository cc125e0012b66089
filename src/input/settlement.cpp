/*
 * Settles a finished hand: classifies it, pays a win into the purse and waits for a key before
 * wiping the hand lines. Category 0 means no win and skips the payout, but the closing prompt
 * comes either way. payPerCoin is set first because the payout is worked out from it.
 */
#include "input/settlement.hpp"

#include <cstdint>

#include "cards/lowball.hpp"
#include "game/hand_observer.hpp"
#include "input/prompts.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/drawings/table_screen.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"

void settleHand(GameState& game, TextScreen& screen) {
    const HandCategory category =
        game.highPoker ? classifyHighHand(game) : classifyLowballHand(game);
    if (category != 0) {
        game.payPerCoin = payPerCoin(game.highPoker, game.coinsBet, category);
    }
    // A losing hand leaves payPerCoin as it was, so Money() is reported instead of amountWon().
    // The report goes out before the purse grows.
    tellSettled(game, category, category != 0 ? game.amountWon() : Money());
    if (category != 0) {
        payWinnings(game, screen);
    }
    endOfHandPrompt(game, screen);
}

void payWinnings(GameState& game, TextScreen& screen) {
    const Money amountWon = game.amountWon();

    screen.setColours(brightColour, game.backgroundColour);
    screen.placeCursor(messageLine, winColumn);
    screen.writeText("YOU WIN");
    screen.writeMoney("$$####.##", amountWon);

    // Equalling the record changes nothing; only a larger win is stored and redrawn.
    if (amountWon > game.biggestWin) {
        game.biggestWin = amountWon;
        drawBiggestWin(game, screen);
        // The status writes this field again next hand; until then its
        // first column stays blank.
        screen.placeCursor(biggestWinRow, amountColumn);
        screen.setColours(brightColour, game.backgroundColour);
        screen.writeText(" ");
    }

    // At most 800 x 5 = 4000 coins, well inside 16 bits.
    game.coinsWon = static_cast<std::int16_t>(game.payPerCoin * game.coinsBet);
    // With payPerCoin 4 and 3 coins bet, twelve passes add one coinValue each, $3.00 in quarters.
    for (int coin = 0; coin < game.coinsWon; ++coin) {
        game.purse += game.coinValue;
        drawPurse(game, screen);
        // Each tune waits for the one before, so the purse counts up a coin a note.
        if (game.soundOn) {
            screen.playTune("L8O6C");
        }
    }
}

void endOfHandPrompt(GameState& game, TextScreen& screen) {
    screen.setColours(textColour, game.backgroundColour);
    screen.placeCursor(markLine, innerColumn);
    screen.writeText("ANY KEY TO PLAY AGAIN OR ESC TO QUIT");
    tellPrompt(game, Prompt::playAgain);
    game.lastKey = screen.waitKey();
    if (game.lastKey == keys::esc) {
        // A yes throws ProgramEnded from confirmQuit, so the wipe below runs only when play goes
        // on.
        confirmQuit(game, screen);
    }
    clearHandLines(game, screen);
}
