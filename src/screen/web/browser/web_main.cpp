// The game in a browser tab, with the coach beside it (the page shows its
// panel when the player ticks "Coach"). A confirmed quit ends the game as on
// the PC; the page then offers another, which starts afresh from the help
// screen with a fresh coach.
#include <optional>

#include "coach/coach.hpp"
#include "game/main_cycle.hpp"
#include "input/prompts.hpp"
#include "screen/text_screen.hpp"
#include "screen/web/browser/browser_device.hpp"

namespace {

void playOneGame(BrowserDevice& device) {
    TextScreen screen(device);
    GameState game;
    // The first coach builds the draw tables, which keeps the page busy for
    // a moment: it is made once the help screen is up and waits for a key.
    std::optional<Coach> coach;
    screen.setBeforePresent([&] {
        if (coach) {
            coach->refresh(game);
        }
    });
    device.atNextKeyWait([&] {
        coach.emplace(device);
        coach->refresh(game);
    });
    try {
        startGame(game, screen);
        if (!coach) {
            coach.emplace(device);
        }
        runMainCycle(game, screen, &*coach);
    } catch (const ProgramEnded&) {
        device.atNextKeyWait(nullptr);
    }
}

}  // namespace

int main() {
    static BrowserDevice device;
    for (;;) {
        playOneGame(device);
        device.offerPlayAgain();
    }
}
