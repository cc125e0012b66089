// The game in a browser tab, with the coach beside it while the player has
// "Coach" ticked. A confirmed quit ends the game as on the PC; the page then
// offers another, which starts afresh from the help screen with a fresh
// coach.
#include <optional>
#include <string>

#include <cstdint>

#include "coach/coach.hpp"
#include "coach/review.hpp"
#include "game/hand_observer.hpp"
#include "game/main_cycle.hpp"
#include "input/prompts.hpp"
#include "screen/machine/text_screen.hpp"
#include "screen/web/announcer.hpp"
#include "screen/web/browser/browser_device.hpp"

namespace {

// The coach while "Coach" is ticked, and nothing of it otherwise: the
// cycle's notices come here and reach a coach only while there is one.
// Ticking the box makes a coach at the next wait for a key, which the page
// brings about at once when the game is already waiting; during a deal or
// a draw the panel fills when it ends. Its session counts the hands from
// then on. Ticked while the cards are up, the coach takes up that hand, as
// dealt and with the marks as they stand; ticked between a draw and the
// next deal, it shows the table until the cards come. Clearing the box
// drops the coach at the next present or wait for a key.
class SwitchedCoach : public HandObserver {
  public:
    SwitchedCoach(BrowserDevice& device, const GameState& game) : device_(device), game_(game) {}

    void holdPhaseBegins(const GameState& game) override {
        holding_ = true;
        if (coach_) {
            coach_->holdPhaseBegins(game);
        }
    }

    void handDrawn(const GameState& game) override {
        holding_ = false;
        if (coach_) {
            coach_->handDrawn(game);
        }
    }

    // Before every present: the panel as the record now stands.
    void beforePresent() {
        if (coach_ && !device_.coachTicked()) {
            stop();
        }
        if (coach_) {
            refresh();
        }
    }

    // Before every wait for a key: the coach as the box says.
    void followBox() {
        const bool ticked = device_.coachTicked();
        if (ticked && !coach_) {
            start();
        } else if (!ticked && coach_) {
            stop();
        }
    }

    std::optional<HoldVerdict> holdVerdict(const GameState& game) const {
        return coach_ ? coach_->holdVerdict(game) : std::nullopt;
    }

  private:
    void start() {
        // The first coach builds the draw tables, which keeps the page busy
        // for a moment: the screen is shown first.
        device_.showFrame();
        Coach::prepare();
        coach_.emplace(device_);
        reviewed_ = -1;
        if (holding_) {
            coach_->holdPhaseBegins(game_);
        }
        refresh();
    }

    void refresh() {
        coach_->refresh(game_);
        // The review changes only with a hand played.
        if (coach_->session().hands() != reviewed_) {
            reviewed_ = coach_->session().hands();
            device_.showCoachReview(sessionReview(coach_->session()));
        }
    }

    void stop() {
        coach_.reset();
        device_.showCoachPanel({});
    }

    BrowserDevice& device_;
    const GameState& game_;
    std::optional<Coach> coach_;
    bool holding_ = false;        // between the two notices of a hand
    std::int64_t reviewed_ = -1;  // the hands the page's review covers
};

// The cycle's notices to the coach and the announcer, which tells the
// coach's verdict after the hand's result; the game's other events are the
// announcer's alone.
class BesideTheMachine : public HandObserver {
  public:
    BesideTheMachine(SwitchedCoach& coach, Announcer& announcer)
        : coach_(coach), announcer_(announcer) {}

    void holdPhaseBegins(const GameState& game) override {
        coach_.holdPhaseBegins(game);
        announcer_.holdPhaseBegins(game);
    }

    void handDrawn(const GameState& game) override {
        coach_.handDrawn(game);
        announcer_.coachVerdict(coach_.holdVerdict(game));
        announcer_.handDrawn(game);
    }

    void handSettled(const GameState& game, HandCategory category, Money won) override {
        announcer_.handSettled(game, category, won);
    }
    void prompting(const GameState& game, Prompt prompt) override {
        announcer_.prompting(game, prompt);
    }
    void optionChanged(const GameState& game, Option option) override {
        announcer_.optionChanged(game, option);
    }

  private:
    SwitchedCoach& coach_;
    Announcer& announcer_;
};

void playOneGame(BrowserDevice& device) {
    TextScreen screen(device);
    GameState game;
    SwitchedCoach coach(device, game);
    Announcer announcer;
    BesideTheMachine beside(coach, announcer);
    screen.setBeforePresent([&] {
        coach.beforePresent();
        device.announce(announcer.take());
    });
    device.atKeyWaits([&] {
        coach.followBox();
        announcer.coachWhileMarking(coach.holdVerdict(game));
        device.announce(announcer.take());
        if (const std::optional<std::string> sentence = announcer.takeAfterPause()) {
            device.announceAfterPause(*sentence);
        }
    });
    try {
        startGame(game, screen, &beside);
        runMainCycle(game, screen, &beside);
    } catch (const ProgramEnded&) {
        // The game's end: over to the page's offer of another.
    }
    device.atKeyWaits(nullptr);
}

}  // namespace

int main() {
    static BrowserDevice device;
    for (;;) {
        playOneGame(device);
        device.offerPlayAgain();
    }
}
