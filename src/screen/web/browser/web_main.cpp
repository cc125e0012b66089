// The game in a browser tab. A confirmed quit ends the game as on the PC;
// the page then offers another, which starts afresh from the help screen.
#include "game/main_cycle.hpp"
#include "input/prompts.hpp"
#include "screen/text_screen.hpp"
#include "screen/web/browser/browser_device.hpp"

int main() {
    static BrowserDevice device;
    for (;;) {
        TextScreen screen(device);
        try {
            runGame(screen);
        } catch (const ProgramEnded&) {
            device.offerPlayAgain();
        }
    }
}
