#include "coach/coach.hpp"

#include <cstdint>
#include <utility>

#include "coach/chart_names.hpp"
#include "coach/hold_names.hpp"
#include "coach/verdict.hpp"

Coach::Coach(Device& device, CoachMode mode) : device_(device) {
    options_.mode = mode;
}

void Coach::prepare() {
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
    hand.chart = strategyChart(hand.mode, hand.coins).play(game.handCards);
    hand.held = keepMaskOf(game.discardFlags);
    hand_ = hand;
    handNumber_ = game.handsDealt;
    chartPage_ = 0;
}

bool Coach::keyWhileMarking(const GameState& game, const std::string& key) {
    if (!hand_ || hand_->drawn) {
        return false;
    }
    if (key == "L" || key == "l") {
        CoachedHand marked = *hand_;
        marked.held = keepMaskOf(game.discardFlags);
        const int pages = chartPanelPages(marked, panelColumns());
        chartPage_ = chartPage_ >= pages ? 0 : chartPage_ + 1;
        return true;
    }
    if (options_.mode != CoachMode::quiz || key != "?") {
        return false;
    }
    hand_->hinted = true;
    return true;
}

int Coach::panelColumns() const {
    const int columns = device_.coachPanelColumns();
    return columns > 0 ? columns : coachPanelWidth;
}

void Coach::handDrawn(const GameState& game) {
    if (!hand_ || hand_->drawn) {
        return;
    }
    hand_->held = keepMaskOf(game.discardFlags);
    hand_->drawn = true;
    chartPage_ = 0;
    // What the final hand pays, by the odds' own scoring of the mode.
    const HandCategory category = drawCounts(hand_->mode).scoring().category(game.handCards);
    const std::int64_t won =
        std::int64_t{paysFor(hand_->mode, hand_->coins)[static_cast<std::size_t>(category)]} *
        hand_->coins;
    PlayedHand played;
    played.mode = hand_->mode;
    played.coins = hand_->coins;
    played.cards = hand_->cards;
    played.held = hand_->held;
    played.best = hand_->odds[0].keep;
    played.chart = hand_->chart.keep;
    played.chartLine = hand_->chart.line;
    played.heldValue = oddsOfHold(hand_->odds, hand_->held).ev;
    played.bestValue = hand_->odds[0].ev;
    played.chartValue = oddsOfHold(hand_->odds, hand_->chart.keep).ev;
    played.hinted = hand_->hinted;
    session_.record(played, won);
    if (played_) {
        played.number = session_.hands();
        played_(played);
    }
}

void Coach::refresh(const GameState& game) {
    std::vector<std::string> now = lines(game);
    // A panel always has lines, so the first one differs from none sent.
    if (now == sent_) {
        return;
    }
    device_.showCoachPanel(now);
    sent_ = std::move(now);
}

std::vector<std::string> Coach::lines(const GameState& game) const {
    std::optional<CoachedHand> shown = hand_;
    if (shown && !shown->drawn) {
        shown->held = keepMaskOf(game.discardFlags);
    }
    if (shown) {
        shown->past = game.handsDealt != handNumber_;
    }
    if (shown && !shown->drawn && chartPage_ > 0) {
        // The best line only where the coach shows the best hold anyway.
        const bool showBest = options_.mode == CoachMode::coach || shown->hinted;
        return chartPanelLines(*shown, showBest, chartPage_, panelColumns());
    }
    PanelOptions options = options_;
    options.width = panelColumns();
    return coachPanelLines(shown, session_, playModeOf(game), game.coinsBet, options);
}

std::string Coach::verdict() const {
    if (!hand_ || !hand_->drawn) {
        return {};
    }
    const HoldOdds& best = hand_->odds[0];
    const Fraction& held = oddsOfHold(hand_->odds, hand_->held).ev;
    std::string bestHold = holdHeading(best.keep);
    if (bestHold.ends_with(':')) {
        bestHold.pop_back();
    }
    // The quiz says why, as its panel does.
    const std::string why =
        options_.mode == CoachMode::quiz ? " " + holdReason(*hand_) + "." : std::string();
    switch (holdKindOf(*hand_)) {
        case HoldKind::best:
            return "Coach: your hold was best.";
        case HoldKind::chartException:
            return "Coach: you kept the chart's hold, line " +
                   std::to_string(hand_->chart.line + 1) + ", but " + bestHold +
                   " was best on this deal." + why;
        case HoldKind::mistake:
            break;
    }
    // To the panel's four places.
    return "Coach: " + bestHold + " was best; yours gave up " +
           (best.ev - held).scaled(hand_->coins).decimal(4) + " coins on average." + why;
}

std::string Coach::hint() const {
    if (!hand_ || hand_->drawn || !hand_->hinted) {
        return {};
    }
    const std::string line = hintLine(*hand_);
    return line.empty() ? "Hint: the best hold is on no line of the chart."
                        : "Hint: the best hold is on the chart's line " + line + ".";
}

std::optional<HoldVerdict> Coach::holdVerdict(const GameState& game) const {
    if (!hand_ || (options_.mode == CoachMode::quiz && !hand_->drawn)) {
        return std::nullopt;
    }
    HoldVerdict verdict;
    verdict.cards = hand_->cards;
    verdict.drawn = hand_->drawn;
    verdict.held = hand_->drawn ? hand_->held : keepMaskOf(game.discardFlags);
    verdict.best = hand_->odds[0].keep;
    const Fraction& held = oddsOfHold(hand_->odds, verdict.held).ev;
    if (held != hand_->odds[0].ev) {
        verdict.cost = (hand_->odds[0].ev - held).decimal(4);
    }
    CoachedHand marked = *hand_;
    marked.held = verdict.held;
    verdict.chartException = holdKindOf(marked) == HoldKind::chartException;
    if (options_.mode == CoachMode::quiz) {
        verdict.why = holdReason(marked);
    }
    return verdict;
}

PlayMode playModeOf(const GameState& game) {
    return game.highPoker ? PlayMode::high : PlayMode::lowball;
}
