/*
 * Fills the fixed tables of the game record: the 52 card pictures, stamped from thirteen rank
 * templates once for each suit, and the columns of the five bets. Both functions write into the
 * record they are given, so resetting it empties the tables and they must be filled again before
 * drawing.
 */
#include "game/game_state.hpp"

namespace {

// The rank templates of the card pictures: "X" marks a suit glyph.
constexpr std::array<std::array<const char*, 7>, 13> rankTemplates = {{
    {"A    ", "     ", "     ", "  X  ", "     ", "     ", "    A"},
    {"2    ", "     ", "  X  ", "     ", "     ", "  X  ", "    2"},
    {"3    ", " X   ", "     ", "  X  ", "     ", "   X ", "    3"},
    {"4    ", " X X ", "     ", "     ", "     ", " X X ", "    4"},
    {"5    ", " X X ", "     ", "  X  ", "     ", " X X ", "    5"},
    {"6    ", " X X ", "     ", " X X ", "     ", " X X ", "    6"},
    {"7    ", " X X ", "     ", " XXX ", "     ", " X X ", "    7"},
    {"8    ", " X X ", " X X ", " X X ", " X X ", " X X ", "    8"},
    {"9    ", " X X ", " X X ", " XXX ", " X X ", " X X ", "    9"},
    {"10   ", " X X ", " XXX ", " X X ", " XXX ", " X X ", "   10"},
    {"J    ", " XXX ", " X X ", " XJX ", " X X ", " XXX ", "    J"},
    {"Q    ", " XXX ", " X X ", " XQX ", " X X ", " XXX ", "    Q"},
    {"K    ", " XXX ", " X X ", " XKX ", " X X ", " XXX ", "    K"},
}};

}  // namespace

void buildCardFaces(GameState& game) {
    for (int suit = 0; suit < 4; ++suit) {
        // Code page 437 has the suit glyphs at 3 to 6, so suit 3 gives 6.
        const char glyph = static_cast<char>(3 + suit);  // heart, diamond, club, spade
        for (int rank = 1; rank <= 13; ++rank) {
            for (int row = 0; row < 7; ++row) {
                std::string line = rankTemplates[rank - 1][row];
                for (char& c : line) {
                    // The rank letters inside a picture stay: " XJX " becomes glyph, J, glyph.
                    if (c == 'X') {
                        c = glyph;
                    }
                }
                // Ranks start at 1 and the array at 0, as cardFace reads it.
                game.cardFaces[suit][rank - 1][row] = line;
            }
        }
    }
}

void loadBetColumnOffsets(GameState& game) {
    // Indexed by coins - 1, eight columns apart: three coins stand at 54.
    game.betColumnOffsets = {38, 46, 54, 62, 70};
}
