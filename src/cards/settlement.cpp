/*
 * Settles an evaluated hand: finds its category, pays it coin by coin, then holds the prompt until
 * a key is pressed. The hand's flags and ranks must already be worked out, because the lowball
 * classifier reads them as they stand. The pay rate travels from settling to paying through the
 * game record, not as an argument.
 */
#include "cards/settlement.hpp"

#include <cstdint>

#include "cards/lowball.hpp"
#include "input/prompts.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

constexpr int winRow = 24;
constexpr int winColumn = 7;
constexpr int biggestRow = 23;
constexpr int purseRow = 17;
// Shared by the biggest win and the purse, so the two amounts line up.
constexpr int amountColumn = 31;
constexpr int lightGrey = 7;

}  // namespace

void settleHand(GameState& game, TextScreen& screen) {
    const HandCategory category =
        game.highPoker ? classifyHighHand(game) : classifyLowballHand(game);
    // Category 0 skips the payment, and the record's payPerCoin then keeps its earlier value.
    if (category != 0) {
        // Must be stored before payWinnings, which reads it back. Category 5 gives 11 a coin;
        // category 1 in high poker gives 250, or 800 with five coins bet.
        game.payPerCoin = payPerCoin(game.highPoker, game.coinsBet, category);
        payWinnings(game, screen);
    }
    endOfHandPrompt(game, screen);
}

void payWinnings(GameState& game, TextScreen& screen) {
    const Money amountWon = game.coinValue * (std::int64_t{game.payPerCoin} * game.coinsBet);

    screen.setColours(brightColour, game.backgroundColour);
    screen.placeCursor(winRow, winColumn);
    screen.writeText("YOU WIN");
    screen.writeMoney("$$####.##", amountWon);

    // Strictly greater: a win that only equals the record redraws nothing.
    if (amountWon > game.biggestWin) {
        game.biggestWin = amountWon;
        screen.placeCursor(biggestRow, amountColumn);
        screen.writeMoney("$$###.##", game.biggestWin);
        // The status writes this field again next hand; until then the
        // column under "BIGGY" stays blank.
        screen.placeCursor(biggestRow, amountColumn);
        screen.setColours(brightColour, game.backgroundColour);
        screen.writeText(" ");
    }

    // At most 800 x 5 = 4000 coins, well inside 16 bits.
    game.coinsWon = static_cast<std::int16_t>(game.payPerCoin * game.coinsBet);
    // This loop is what credits the purse; adding amountWon as well would pay the hand twice.
    for (int coin = 0; coin < game.coinsWon; ++coin) {
        game.purse += game.coinValue;
        screen.placeCursor(purseRow, amountColumn);
        screen.writeMoney("$$###.##", game.purse);
        // Each tune waits for the one before, so the purse counts up a coin a note.
        if (game.soundOn) {
            screen.playTune("L8O6C");
        }
    }
}

void endOfHandPrompt(GameState& game, TextScreen& screen) {
    screen.setColours(textColour, game.backgroundColour);
    screen.placeCursor(markLine, 2);
    screen.writeText("ANY KEY TO PLAY AGAIN OR ESC TO QUIT");
    game.lastKey = screen.waitKey();
    if (game.lastKey == keys::esc) {
        confirmQuit(game, screen);
    }
    screen.placeCursor(markLine, 2);
    screen.setColours(lightGrey, game.backgroundColour);
    screen.writeText(lineBlanks);
    screen.placeCursor(messageLine, 2);
    screen.writeText(lineBlanks);
}
