/*
 * Lets the player mark cards with the number keys until Enter, then draws replacements and shows
 * them. discardFlags carries the choice from the key loop to revealCards, and each hand starts
 * with it cleared.
 */
#include "input/hold_draw.hpp"

#include <string>

#include "cards/deck.hpp"
#include "game/hand_observer.hpp"
#include "pacing/pacing.hpp"
#include "screen/drawings/card_drawing.hpp"
#include "screen/drawings/table_screen.hpp"
#include "screen/machine/keys.hpp"
#include "screen/machine/text_screen.hpp"

void runHoldAndDraw(GameState& game, TextScreen& screen, RandomSource& random) {
    game.discardFlags.fill(false);
    drawHoldMarks(game, screen);

    for (;;) {
        tellPrompt(game, Prompt::hold);
        game.lastKey = screen.waitKey();
        const std::string& key = game.lastKey;
        if (key == keys::enter) {
            break;
        }
        // Only "1".."5" lie between "0" and "6"; an extended key starts with
        // code 0 and so falls below "0".
        if (key > "0" && key < "6") {
            const int k = key[0] - '0';
            bool& discard = game.discardFlags[static_cast<std::size_t>(k - 1)];
            // Key "3" gives k = 3 and flips flag 2; pressing it again restores the same card,
            // since handCards is untouched until the draw.
            discard = !discard;
            drawHoldMarks(game, screen);
            if (discard) {
                drawCardBack(game, screen, k);
            } else {
                drawCardFace(game, screen, k);
            }
        } else {
            // The wrong-key buzz sounds even with the sound switched off.
            screen.playTone(100, 1);
        }
    }

    clearHandLines(game, screen);

    // The new cards must be in handCards before revealCards slides in the flagged positions.
    drawReplacements(game, random);
    revealCards(game, screen);
}
