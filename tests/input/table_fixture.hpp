#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "game/game_state.hpp"
#include "screen/drawings/table_screen.hpp"
#include "screen/machine/text_screen.hpp"
#include "support/screen_dump.hpp"
#include "support/scripted_device.hpp"

inline void PrintTo(Money m, std::ostream* os) {
    const std::int64_t c = m.inCents();
    const std::int64_t a = c < 0 ? -c : c;
    *os << (c < 0 ? "-" : "") << a / 100 << "." << (a % 100 < 10 ? "0" : "") << a % 100;
}

// The table page as the game shows it between hands: fixed tables loaded,
// the screen open and the table drawn in the state's colours.
struct TableFixture {
    ScriptedDevice device;
    TextScreen screen{device};
    GameState game;

    TableFixture() {
        buildCardFaces(game);
        loadBetColumnOffsets(game);
        screen.openTextScreen();
        drawTableScreen(game, screen);
    }

    std::string row(int r, int from = 1, int to = 40) const {
        return rowText(screen.video(), tablePage, r, from, to);
    }
    int attr(int r, int c) const { return screen.video().attrAt(tablePage, r, c); }
    int ch(int r, int c) const { return screen.video().charAt(tablePage, r, c); }

    // Every cell of columns from..to on row r has attribute a.
    bool rowAttrs(int r, int from, int to, int a) const {
        for (int c = from; c <= to; ++c) {
            if (attr(r, c) != a) {
                return false;
            }
        }
        return true;
    }

    // The one pay column (1..5 coins) in the bet colour on rows 2..11, with
    // every other column in the normal colour; 0 when the panel is not so.
    int highlightedColumn() const {
        int found = 0;
        for (int n = 1; n <= 5; ++n) {
            const int first = 16 + 4 * n;
            bool bet = true;
            bool normal = true;
            for (int r = 2; r <= 11; ++r) {
                bet = bet && rowAttrs(r, first, first + 2, game.betColumnAttr);
                normal = normal && rowAttrs(r, first, first + 2, game.normalColumnAttr);
            }
            if (bet && found == 0) {
                found = n;
            } else if (!normal) {
                return 0;
            }
        }
        return found;
    }

    // The purse as the status shows it.
    std::string pursePlace() const { return row(17, 31, 38); }
};

// The characters of a row as last presented to the player.
inline std::string shownRow(const ScriptedDevice& device, int r, int from = 1, int to = 40) {
    std::string out;
    for (int c = from; c <= to; ++c) {
        out += static_cast<char>(
            device.lastFrame[static_cast<std::size_t>(80 * (r - 1) + 2 * (c - 1))]);
    }
    return out;
}

inline int shownAttr(const ScriptedDevice& device, int r, int c) {
    return device.lastFrame[static_cast<std::size_t>(80 * (r - 1) + 2 * (c - 1) + 1)];
}
