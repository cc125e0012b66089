#include "input/betting.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "input/bet_rules.hpp"
#include "input/prompts.hpp"
#include "pacing/pacing.hpp"
#include "screen/drawings/card_drawing.hpp"
#include "screen/drawings/table_screen.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

constexpr std::int64_t handsBorderThreshold = 99;
constexpr int frameBorderGlyph = 179;
constexpr int optionColumn = 12;  // where the option messages start on the message line

// The steps of one betting phase. F4 goes back to the entry and "C" to the
// status, inside the same loop, so a long run of option keys never deepens
// the stack.
enum class Step { entry, status, waiting, deal, restartAtTable, restartAtCardArea };

void writeMessage(const GameState& game, TextScreen& screen, const std::string& text) {
    screen.placeCursor(messageLine, optionColumn);
    screen.setColours(textColour, game.backgroundColour);
    screen.writeText(text);
}

// The hand count has three cells (36..38) between its leading blank and the
// frame border. Up to 999 it is the plain number; from 1,000 on it is
// shortened to thousands with a "K" so it neither runs into the border nor
// shows a wrong count without a mark, and from 100,000 on "++K" says it is
// past what fits.
void writeHandCount(const GameState& game, TextScreen& screen) {
    screen.placeCursor(20, 35);
    screen.setColours(brightColour, game.backgroundColour);
    const std::int64_t hands = game.handsDealt;
    if (hands < 1000) {
        screen.writeNumber(hands);
        if (hands > handsBorderThreshold) {
            // A three-digit count ends with its blank on the border: put it back.
            screen.placeCursor(20, 39);
            screen.writeText(std::string(1, static_cast<char>(frameBorderGlyph)));
        }
        return;
    }
    std::string shortCount = "++K";
    if (hands < 100'000) {
        shortCount = std::to_string(hands / 1000) + "K";
        shortCount.insert(0, 3 - shortCount.size(), ' ');
    }
    screen.writeText(" " + shortCount);
}

void toRedTable(GameState& game) {
    game.backgroundColour = 4;
    game.normalColumnAttr = 78;
    game.betColumnAttr = 30;
    game.cardBackColour = 1;
}

void toBlueTable(GameState& game) {
    game.backgroundColour = 1;
    game.normalColumnAttr = 30;
    game.betColumnAttr = 78;
    game.cardBackColour = 4;
}

Step handleFunctionKey(GameState& game, TextScreen& screen, int scanCode) {
    switch (scanCode) {
        case 59:  // F1
            toRedTable(game);
            returnStake(game);
            return Step::restartAtTable;
        case 60:  // F2
            toBlueTable(game);
            returnStake(game);
            return Step::restartAtTable;
        case 61:  // F3
            game.cardBackColour = (game.cardBackColour + 1) % 8;
            showCardBacks(game, screen);
            return Step::waiting;
        case 62:  // F4: same cards, other pay table, stake taken afresh
            game.highPoker = !game.highPoker;
            drawTableScreen(game, screen);
            showCardBacks(game, screen);
            returnStake(game);
            return Step::entry;
        case 63:  // F5
            // The pacing counts a pause as five times the speed in a signed
            // 16-bit count; the speed stops growing where that count is full.
            game.dealSpeed = std::min(game.dealSpeed + slowDownStep, maxDealSpeed);
            writeMessage(game, screen, "SLOW DOWN DEAL");
            return Step::waiting;
        case 64:  // F6
            game.dealSpeed = 1;
            writeMessage(game, screen, "FAST DEAL");
            return Step::waiting;
        case 65:  // F7
            game.freezeBet = !game.freezeBet;
            writeMessage(game, screen, game.freezeBet ? "FREEZE BET ON " : "FREEZE BET OFF");
            return Step::waiting;
        case 68:  // F10
            screen.selectPage(helpPage);
            return Step::waiting;
        default:  // F8, F9 and every other extended key: nothing
            return Step::waiting;
    }
}

Step handleCharacter(GameState& game, TextScreen& screen) {
    const std::string& key = game.lastKey;
    if (key == "S" || key == "s") {
        game.soundOn = !game.soundOn;
        writeMessage(game, screen, game.soundOn ? "SOUND ON " : "SOUND OFF");
        return Step::waiting;
    }
    if (key == "B" || key == "b") {
        switch (raiseBet(game, screen)) {
            case RaiseResult::keepBetting:
                return Step::waiting;
            case RaiseResult::dealNow:
                return Step::deal;
            case RaiseResult::overLimitRestart:
                return Step::restartAtCardArea;
        }
    }
    if (key == "C" || key == "c") {
        changeCoin(game, screen);
        return Step::status;
    }
    if (key == keys::enter) {
        return Step::deal;
    }
    if (key == keys::esc) {
        confirmQuit(game, screen);
        return Step::waiting;
    }
    return Step::waiting;
}

Step handleKey(GameState& game, TextScreen& screen) {
    game.lastKey = screen.waitKey();
    // The help page goes away with any key, and that key counts as well.
    screen.selectPage(tablePage);
    screen.placeCursor(messageLine, 2);
    screen.setColours(textColour, game.backgroundColour);
    screen.writeText(lineBlanks);

    if (game.lastKey.size() == 2) {
        game.lastKey = game.lastKey.substr(1);
        return handleFunctionKey(game, screen, static_cast<unsigned char>(game.lastKey[0]));
    }
    return handleCharacter(game, screen);
}

}  // namespace

void drawBettingStatus(const GameState& game, TextScreen& screen) {
    screen.placeCursor(16, 34);
    screen.setColours(textColour, game.backgroundColour);
    screen.writeText("PURSE");
    screen.placeCursor(17, 31);
    screen.setColours(brightColour, game.backgroundColour);
    screen.writeMoney("$$###.##", game.purse);

    screen.placeCursor(19, 34);
    screen.setColours(textColour, game.backgroundColour);
    screen.writeText("HANDS");
    writeHandCount(game, screen);

    screen.placeCursor(22, 34);
    screen.setColours(textColour, game.backgroundColour);
    screen.writeText("BIGGY");
    screen.placeCursor(23, 31);
    screen.setColours(brightColour, game.backgroundColour);
    screen.writeMoney("$$###.##", game.biggestWin);

    screen.placeCursor(messageLine, 3);
    screen.setColours(textColour, game.backgroundColour);
    screen.writeText("C=Change Coin B=Raise Bet F10=Help");
}

BettingOutcome runBettingPhase(GameState& game, TextScreen& screen) {
    Step step = Step::entry;
    for (;;) {
        switch (step) {
            case Step::entry:
                takeStake(game, screen);
                step = Step::status;
                break;
            case Step::status:
                drawBettingStatus(game, screen);
                step = Step::waiting;
                break;
            case Step::waiting:
                step = handleKey(game, screen);
                break;
            case Step::deal:
                screen.setColours(7, game.backgroundColour);
                screen.placeCursor(markLine, 2);
                screen.writeText(lineBlanks);
                return BettingOutcome::dealHand;
            case Step::restartAtTable:
                return BettingOutcome::restartAtTable;
            case Step::restartAtCardArea:
                return BettingOutcome::restartAtCardArea;
        }
    }
}
