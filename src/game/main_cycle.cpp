#include "game/main_cycle.hpp"

#include "cards/deck.hpp"
#include "cards/evaluate.hpp"
#include "game/hand_observer.hpp"
#include "game/machine_random.hpp"
#include "input/betting.hpp"
#include "input/hold_draw.hpp"
#include "input/settlement.hpp"
#include "pacing/pacing.hpp"
#include "screen/drawings/card_drawing.hpp"
#include "screen/drawings/help_screen.hpp"
#include "screen/drawings/table_screen.hpp"
#include "screen/machine/text_screen.hpp"

void startGame(GameState& game, TextScreen& screen, HandObserver* observer) {
    game = GameState{};
    game.observer = observer;
    buildCardFaces(game);
    screen.hideKeyLabels();
    loadBetColumnOffsets(game);
    screen.clearScreen();
    screen.openTextScreen();
    // The new text mode brings the label line back; switch it off again.
    screen.hideKeyLabels();
    // The help screen waits for its key.
    tellPrompt(game, Prompt::help);
    drawHelpScreen(screen);
    drawTableScreen(game, screen);
}

void runMainCycle(GameState& game, TextScreen& screen, HandObserver* observer,
                  RandomSource* deals) {
    MachineRandom machineRandom(screen);
    RandomSource* random = deals != nullptr ? deals : &machineRandom;
    game.observer = observer;
    // One loop for every hand: the restarts of the betting phase go back to
    // its top instead of calling in again, so a long session never nests.
    for (;;) {
        showCardBacks(game, screen);
        newDeckAndDeal(game, *random, screen.timeOfDay());
        const BettingOutcome outcome = runBettingPhase(game, screen);
        if (outcome == BettingOutcome::restartAtTable) {
            drawTableScreen(game, screen);
            continue;
        }
        if (outcome == BettingOutcome::restartAtCardArea) {
            continue;
        }
        revealCards(game, screen);
        if (observer != nullptr) {
            observer->holdPhaseBegins(game);
        }
        runHoldAndDraw(game, screen, *random);
        if (observer != nullptr) {
            observer->handDrawn(game);
        }
        evaluateHand(game);
        settleHand(game, screen);
    }
}
