/*
 * Turns each hand the coach reports into a record, adds it to the history in memory and appends it
 * to the store; in a drill it also chooses the cards to deal. Construction reads the store first,
 * because the drill is built from the hands found there. From then on the game's notices pass
 * straight to the coach, which calls back into keep() for a played hand. Appending happens while
 * writing_ is set, and problem_ holds the reason that afterword() tells the player.
 */
#include "trainer/trainer.hpp"

#include "coach/chart_names.hpp"

namespace {

RecordedHold recorded(const PlayedHand& played, unsigned keep, const Fraction& value) {
    return {keep, value, chartLineOf(played.cards, played.mode, played.coins, keep)};
}

// The mistake case leaves the switch for the final return, so a value outside the enumerators also
// counts as a mistake.
Judged judgedOf(HoldKind kind) {
    switch (kind) {
        case HoldKind::best:
            return Judged::best;
        case HoldKind::chartException:
            return Judged::chartException;
        case HoldKind::mistake:
            break;
    }
    return Judged::mistake;
}

}  // namespace

HandRecord handRecordOf(const PlayedHand& played, TrainerMode mode, const Stamp& time) {
    HandRecord hand;
    hand.time = time;
    hand.mode = mode;
    hand.game = played.mode;
    hand.coins = played.coins;
    hand.cards = played.cards;
    hand.judged = judgedOf(played.kind());
    hand.hinted = played.hinted;
    hand.kept = recorded(played, played.held, played.heldValue);
    hand.best = recorded(played, played.best, played.bestValue);
    hand.chart = recorded(played, played.chart, played.chartValue);
    return hand;
}

// open() must come before the drill is made, since the drill takes its hands from history_. The
// callback captures this trainer's address, so the coach must not report a hand once the trainer
// is gone.
Trainer::Trainer(Coach& coach, TrainerMode mode, TrainerSetup setup)
    : coach_(coach), mode_(mode), setup_(std::move(setup)) {
    open();
    coach_.onHandPlayed([this](const PlayedHand& played) { keep(played); });
    if (mode_ == TrainerMode::drill) {
        drill_.emplace(history_.hands, setup_.drillSeed);
        coach_.setIntro(drill_->fromRecord()
                            ? std::vector<std::string>{"Your mistakes come", "back until right",
                                                       "twice in a row;", "hard hands between."}
                            : std::vector<std::string>{"No mistakes kept", "yet: the drill",
                                                       "deals hard hands."});
        showDrill();
    }
}

// Each early return leaves writing_ false, so a file that failed to load or has a newer version is
// never appended to. With keep off the history is still read, which gives the drill its hands.
void Trainer::open() {
    if (setup_.store == nullptr) {
        return;
    }
    const std::optional<std::string> text = setup_.store->load();
    if (!text) {
        problem_ = setup_.store->problem();
        return;
    }
    history_ = readHistory(*text);
    if (history_.newerVersion) {
        problem_ = "the progress file is of version " + std::to_string(*history_.newerVersion) +
                   ", newer than this drawpoker's; it was left as it is";
        return;
    }
    if (!setup_.keep) {
        return;
    }
    writing_ = true;
    // Both debts are paid by the first append in keep(), not here.
    headerDue_ = history_.fresh;
    newlineDue_ = history_.tornEnd;
    if (needsCompaction(history_, setup_.limits)) {
        History shorter = compacted(history_, setup_.limits);
        // The shorter history replaces the one in memory after the store has accepted it, so a
        // refused rewrite leaves history_ and both due flags matching the old file.
        if (setup_.store->replace(historyText(shorter))) {
            shorter.skipped = 0;
            history_ = std::move(shorter);
            headerDue_ = false;
            newlineDue_ = false;
        }
        // Else the file stays as it was, and the hands go on after it.
    }
}

std::optional<std::array<Card, 5>> Trainer::cardsToShow(const GameState& game) {
    if (!drill_) {
        return std::nullopt;
    }
    return drill_->deal(playModeOf(game), game.coinsBet);
}

void Trainer::holdPhaseBegins(const GameState& game) {
    coach_.holdPhaseBegins(game);
}

bool Trainer::keyWhileMarking(const GameState& game, const std::string& key) {
    return coach_.keyWhileMarking(game, key);
}

void Trainer::handDrawn(const GameState& game) {
    coach_.handDrawn(game);
}

// The hand reaches the history and the drill before any write, so the drill goes on when nothing
// can be kept. Without a clock the stamp is the default, 1970-01-01 00:00:00.
void Trainer::keep(const PlayedHand& played) {
    const HandRecord hand = handRecordOf(played, mode_, setup_.clock ? setup_.clock() : Stamp{});
    history_.hands.push_back(hand);
    if (drill_) {
        drill_->answered(hand);
        showDrill();
    }
    if (!writing_) {
        return;
    }
    // The newline goes first to end a torn last line, which would otherwise swallow what follows.
    std::string text =
        (newlineDue_ ? "\n" : "") + (headerDue_ ? progressHeader() : "") + recordLine(hand);
    if (!setup_.store->append(text)) {
        writing_ = false;
        problem_ = setup_.store->problem();
        return;
    }
    headerDue_ = false;
    newlineDue_ = false;
    ++kept_;
}

// One-digit counts are padded to keep the banner's width: 9 gives "DRILL  9 LEFT" and 12 gives
// "DRILL 12 LEFT", 13 characters each.
void Trainer::showDrill() {
    const int left = drill_->left();
    coach_.setBanner(left == 0 ? "DRILL: ROUND DONE"
                               : "DRILL " + std::string(left < 10 ? " " : "") +
                                     std::to_string(left) + " LEFT");
}

// If the fourth append fails, kept_ stays at 3 and the text says progress was kept for 3 hands,
// then no more.
std::string Trainer::afterword() const {
    if (problem_.empty()) {
        return {};
    }
    const std::string why = problem_;
    if (kept_ > 0) {
        return "drawpoker: progress was kept for " + std::to_string(kept_) +
               (kept_ == 1 ? " hand" : " hands") + " of this game, then no more: " + why + ".\n";
    }
    return "drawpoker: no progress was kept: " + why + ".\n";
}
