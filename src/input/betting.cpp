#include "input/betting.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/hand_observer.hpp"
#include "input/bet_rules.hpp"
#include "input/prompts.hpp"
#include "pacing/pacing.hpp"
#include "screen/drawings/box_glyphs.hpp"
#include "screen/drawings/card_drawing.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/drawings/table_screen.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

constexpr std::int64_t handsBorderThreshold = 99;

// The steps of one betting phase. F4 goes back to the entry and "C" to the
// status, inside the same loop, so a long run of option keys never deepens
// the stack.
enum class Step { entry, status, waiting, deal, restartAtTable, restartAtCardArea };

// A label, hint or message in yellow.
void writeAt(const GameState& game, TextScreen& screen, int row, int column,
             std::string_view text) {
    screen.placeCursor(row, column);
    screen.setColours(textColour, game.backgroundColour);
    screen.writeText(text);
}

void writeMessage(const GameState& game, TextScreen& screen, std::string_view text) {
    writeAt(game, screen, messageLine, optionColumn, text);
}

// The hand count has three cells (36..38) between its leading blank and the
// frame border. Up to 999 it is the plain number; from 1,000 on it is
// shortened to thousands with a "K" so it neither runs into the border nor
// shows a wrong count without a mark, and from 100,000 on "++K" says it is
// past what fits.
void writeHandCount(const GameState& game, TextScreen& screen) {
    screen.placeCursor(handCountRow, handCountColumn);
    screen.setColours(brightColour, game.backgroundColour);
    const std::int64_t hands = game.handsDealt;
    if (hands < 1000) {
        screen.writeNumber(hands);
        if (hands > handsBorderThreshold) {
            // A three-digit count ends with its blank on the border: put it back.
            screen.placeCursor(handCountRow, rightFrameColumn);
            screen.writeText(std::string(1, box::vertical));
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

void setTableColours(GameState& game, const TableColours& colours) {
    game.backgroundColour = colours.background;
    game.normalColumnAttr = colours.normalColumnAttr;
    game.betColumnAttr = colours.betColumnAttr;
    game.cardBackColour = colours.cardBack;
}

Step handleFunctionKey(GameState& game, TextScreen& screen, int scanCode) {
    switch (scanCode) {
        case 59:  // F1
            setTableColours(game, redTable);
            returnStake(game);
            tellOption(game, Option::redTable);
            return Step::restartAtTable;
        case 60:  // F2
            setTableColours(game, blueTable);
            returnStake(game);
            tellOption(game, Option::blueTable);
            return Step::restartAtTable;
        case 61:  // F3
            game.cardBackColour = (game.cardBackColour + 1) % 8;
            showCardBacks(game, screen);
            tellOption(game, Option::cardBacks);
            return Step::waiting;
        case 62:  // F4: same cards, other pay table, stake taken afresh
            game.highPoker = !game.highPoker;
            drawTableScreen(game, screen);
            showCardBacks(game, screen);
            returnStake(game);
            tellOption(game, Option::mode);
            return Step::entry;
        case 63:  // F5
            // The pacing counts a pause as five times the speed in a signed
            // 16-bit count; the speed stops growing where that count is full.
            game.dealSpeed = std::min(game.dealSpeed + slowDownStep, maxDealSpeed);
            writeMessage(game, screen, "SLOW DOWN DEAL");
            tellOption(game, Option::slower);
            return Step::waiting;
        case 64:  // F6
            game.dealSpeed = 1;
            writeMessage(game, screen, "FAST DEAL");
            tellOption(game, Option::fastDeal);
            return Step::waiting;
        case 65:  // F7
            game.freezeBet = !game.freezeBet;
            writeMessage(game, screen, game.freezeBet ? "FREEZE BET ON " : "FREEZE BET OFF");
            tellOption(game, Option::freezeBet);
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
        tellOption(game, Option::sound);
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
        tellOption(game, Option::coin);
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
    tellPrompt(game, screen.video().shownPage() == helpPage ? Prompt::help : Prompt::bet);
    game.lastKey = screen.waitKey();
    // The help page goes away with any key, and that key counts as well.
    screen.selectPage(tablePage);
    screen.placeCursor(messageLine, innerColumn);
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
    writeAt(game, screen, purseLabelRow, statusLabelColumn, "PURSE");
    drawPurse(game, screen);
    writeAt(game, screen, handsLabelRow, statusLabelColumn, "HANDS");
    writeHandCount(game, screen);
    writeAt(game, screen, biggestWinLabelRow, statusLabelColumn, "BIGGY");
    drawBiggestWin(game, screen);
    writeAt(game, screen, messageLine, hintColumn, "C=Change Coin B=Raise Bet F10=Help");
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
                screen.setColours(lightGrey, game.backgroundColour);
                screen.placeCursor(markLine, innerColumn);
                screen.writeText(lineBlanks);
                return BettingOutcome::dealHand;
            case Step::restartAtTable:
                return BettingOutcome::restartAtTable;
            case Step::restartAtCardArea:
                return BettingOutcome::restartAtCardArea;
        }
    }
}
