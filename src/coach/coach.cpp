/*
 * Follows one hand at a time from deal to draw and turns it into panel lines, a spoken verdict and
 * a session record. The hold phase stores the dealt cards with the odds of their holds, and the
 * draw then fixes the player's hold and records the result. Until the draw, the marks are read
 * afresh from the game, so panel and verdicts follow them as they change.
 */
#include "coach/coach.hpp"

#include <cstdint>
#include <utility>

#include "coach/chart_names.hpp"
#include "coach/hold_names.hpp"

Coach::Coach(Device& device) : device_(device) {}

void Coach::prepare() {
    // The results are dropped: the calls are made so that the tables exist before a hand needs
    // them.
    drawCounts(PlayMode::high);
    drawCounts(PlayMode::lowball);
    prepareCharts();
}

void Coach::holdPhaseBegins(const GameState& game) {
    CoachedHand hand;
    hand.mode = playModeOf(game);
    hand.coins = game.coinsBet;
    hand.cards = game.handCards;
    hand.odds = analyseHand(game.handCards, hand.mode, hand.coins);
    hand.finals = finalHands(game.handCards, hand.mode);
    hand.held = keepMaskOf(game.discardFlags);
    // Stored only once complete, replacing the previous hand.
    hand_ = hand;
    // Compared with the game's count in lines(), which marks the hand as past once they differ.
    handNumber_ = game.handsDealt;
}

void Coach::handDrawn(const GameState& game) {
    // A draw with no hand begun, or a second notice for the same hand, is ignored, so the session
    // counts a hand once.
    if (!hand_ || hand_->drawn) {
        return;
    }
    hand_->held = keepMaskOf(game.discardFlags);
    hand_->drawn = true;
    // What the final hand pays, by the odds' own scoring of the mode.
    const HandCategory category = drawCounts(hand_->mode).scoring().category(game.handCards);
    // Coins for the whole bet: a category paying 11 with 3 coins bet wins 33.
    const std::int64_t won =
        std::int64_t{paysFor(hand_->mode, hand_->coins)[static_cast<std::size_t>(category)]} *
        hand_->coins;
    PlayedHand played;
    played.mode = hand_->mode;
    played.coins = hand_->coins;
    played.cards = hand_->cards;
    played.held = hand_->held;
    played.best = hand_->odds[0].keep;
    played.heldValue = oddsOfHold(hand_->odds, hand_->held).ev;
    played.bestValue = hand_->odds[0].ev;
    session_.record(played, won);
}

void Coach::refresh(const GameState& game) {
    std::vector<std::string> now = lines(game);
    // A panel always has lines, so the first one differs from none sent.
    if (now == sent_) {
        return;
    }
    device_.showCoachPanel(now);
    // Moved from only after the device has been given the lines.
    sent_ = std::move(now);
}

std::vector<std::string> Coach::lines(const GameState& game) const {
    std::optional<CoachedHand> shown = hand_;
    if (shown && !shown->drawn) {
        // Marks go into the copy, leaving the stored hand untouched.
        shown->held = keepMaskOf(game.discardFlags);
    }
    if (shown) {
        shown->past = game.handsDealt != handNumber_;
    }
    return coachPanelLines(shown, session_, playModeOf(game), game.coinsBet);
}

std::string Coach::verdict() const {
    if (!hand_ || !hand_->drawn) {
        return {};
    }
    const HoldOdds& best = hand_->odds[0];
    const Fraction& held = oddsOfHold(hand_->odds, hand_->held).ev;
    // Values are compared, not masks, so a different hold of equal worth also counts as best.
    if (held == best.ev) {
        return "Coach: your hold was best.";
    }
    std::string bestHold = holdHeading(best.keep);
    // Drops the heading's colon so the name reads on within the sentence.
    if (bestHold.ends_with(':')) {
        bestHold.pop_back();
    }
    // To the panel's four places.
    return "Coach: " + bestHold + " was best; yours gave up " +
           (best.ev - held).scaled(hand_->coins).decimal(4) + " coins on average.";
}

std::optional<HoldVerdict> Coach::holdVerdict(const GameState& game) const {
    if (!hand_) {
        return std::nullopt;
    }
    HoldVerdict verdict;
    verdict.cards = hand_->cards;
    verdict.drawn = hand_->drawn;
    verdict.held = hand_->drawn ? hand_->held : keepMaskOf(game.discardFlags);
    verdict.best = hand_->odds[0].keep;
    const Fraction& held = oddsOfHold(hand_->odds, verdict.held).ev;
    // On a tie the cost stays empty. Otherwise it is per coin bet, while verdict() scales its
    // figure by the coins.
    if (held != hand_->odds[0].ev) {
        verdict.cost = (hand_->odds[0].ev - held).decimal(4);
    }
    return verdict;
}

PlayMode playModeOf(const GameState& game) {
    return game.highPoker ? PlayMode::high : PlayMode::lowball;
}
