#include "input/prompts.hpp"

#include <string>
#include <string_view>

#include "game/hand_observer.hpp"
#include "screen/drawings/table_layout.hpp"
#include "screen/machine/text_screen.hpp"

namespace {

// Long enough to wipe either prompt: columns 2..29 of the message line.
constexpr std::string_view promptBlanks = "                            ";

// The prompt on the message line and one key for it. Keys typed ahead are
// kept: a key pressed before the prompt showed answers it.
void ask(GameState& game, TextScreen& screen, Prompt prompt, std::string_view question) {
    screen.placeCursor(messageLine, innerColumn);
    screen.setColours(brightColour, game.backgroundColour);
    screen.writeText(question);
    tellPrompt(game, prompt);
    game.lastKey = screen.waitKey();
}

// Only Y means yes; every other key, extended keys included, means no.
bool saidYes(const GameState& game) {
    return game.lastKey == "Y" || game.lastKey == "y";
}

void wipePrompt(TextScreen& screen) {
    screen.placeCursor(messageLine, innerColumn);
    screen.writeText(promptBlanks);
}

}  // namespace

void confirmQuit(GameState& game, TextScreen& screen) {
    ask(game, screen, Prompt::quit, "  QUIT?   ARE YOU SURE? Y/N");
    if (saidYes(game)) {
        endProgram(screen);
    }
    wipePrompt(screen);
}

void confirmOverLimit(GameState& game, TextScreen& screen) {
    ask(game, screen, Prompt::overLimit, "  OVER LIMIT  QUIT? Y/N");
    if (saidYes(game)) {
        endProgram(screen);
    }
    wipePrompt(screen);
    game.purse = freshPurse;
    game.coinsBet = 1;
}

void endProgram(TextScreen& screen) {
    // The prompt left bright white on the table colour: the page is wiped in it.
    screen.clearScreen();
    screen.stopSound();
    screen.closeTextScreen();
    throw ProgramEnded();
}
