#include "game/main_cycle.hpp"
#include "input/prompts.hpp"
#include "screen/linux/terminal_device.hpp"
#include "screen/text_screen.hpp"

int main() {
    auto device = openTerminalDevice();
    TextScreen screen(*device);
    try {
        runGame(screen);
    } catch (const ProgramEnded&) {
        return 0;
    }
}
