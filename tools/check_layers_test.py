#!/usr/bin/env python3
"""check_layers.py against faults planted in a copy of the tree: each must
be named, and nothing else."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TABLE = check_layers.TABLE_FILE


def copy_tree(work):
    """The sources, the CMakeLists.txt files and the table: all the check reads."""
    def ignored(folder, names):
        return [n for n in names if n == "node_modules" or (
            os.path.isfile(os.path.join(folder, n))
            and not n.endswith(check_layers.SOURCE_ENDINGS) and n != "CMakeLists.txt")]
    for folder in check_layers.SOURCE_FOLDERS:
        shutil.copytree(os.path.join(ROOT, folder), os.path.join(work, folder), ignore=ignored)
    os.makedirs(os.path.join(work, "doc"))
    shutil.copy(os.path.join(ROOT, TABLE), os.path.join(work, TABLE))


def append(path, text):
    def plant(work):
        os.makedirs(os.path.dirname(os.path.join(work, path)), exist_ok=True)
        with open(os.path.join(work, path), "a", encoding="utf-8") as f:
            f.write(text)
    return plant


def replace(path, old, new):
    def plant(work):
        with open(os.path.join(work, path), encoding="utf-8") as f:
            text = f.read()
        if old not in text:
            raise AssertionError(f"{path} no longer holds {old!r}: renew the plant")
        with open(os.path.join(work, path), "w", encoding="utf-8") as f:
            f.write(text.replace(old, new, 1))
    return plant


def include(path, header):
    return append(path, f'#include "{header}"\n')


# What is planted, and the fault (its start, after the file name) the check must name.
PLANTS = [
    ("the cards include the game's record",
     include("src/cards/deck.cpp", "game/game_state.hpp"),
     "src/cards/deck.cpp:", '"game/game_state.hpp" is in game_state; cards may include '
                            "nothing outside itself"),
    ("the pacing includes a drawing it lies beneath",
     include("src/pacing/pacing.cpp", "screen/drawings/card_drawing.hpp"),
     "src/pacing/pacing.cpp:", '"screen/drawings/card_drawing.hpp" is in screen_drawing'),
    ("the odds include the machine",
     include("src/strategy/scoring.cpp", "screen/machine/text_screen.hpp"),
     "src/strategy/scoring.cpp:", '"screen/machine/text_screen.hpp" is in screen_services'),
    ("a header of the game's record includes the settlement above it",
     include("src/game/hand_observer.hpp", "input/settlement.hpp"),
     "src/game/hand_observer.hpp:", '"input/settlement.hpp" is in settlement'),
    ("an include of no file",
     include("src/coach/coach.cpp", "coach/no_such_file.hpp"),
     "src/coach/coach.cpp:", '"coach/no_such_file.hpp" is no file of the tree'),
    ("a folder with no row",
     append("src/stray/stray.cpp", ""),
     "src/stray/stray.cpp:", " in no room"),
    ("a row that lets a room include what its target does not link",
     replace(TABLE, "| `tools/chart_search/` | `strategy` |",
             "| `tools/chart_search/` | `strategy` `table_layout` |"),
     f"{TABLE}:", " chart_search may include table_layout, but the target chart_search does "
                  "not link it"),
    ("a circle of rooms",
     replace(TABLE, "| `cards` `screen_services` |", "| `cards` `screen_services` `coach` |"),
     f"{TABLE}:", " game_state may include itself through other rooms"),
]


class PlantedFaults(unittest.TestCase):
    def test_each_planted_fault_is_named(self):
        for what, plant, where, fault in PLANTS:
            with self.subTest(what), tempfile.TemporaryDirectory() as work:
                copy_tree(work)
                plant(work)
                faults = check_layers.check(work)[0]
                self.assertTrue(
                    any(f.startswith(where) and fault in f for f in faults),
                    f"{where}...{fault} not among:\n" + "\n".join(faults))
                # A circle names every room on it; any other plant, itself alone.
                if "circle" not in what:
                    self.assertEqual(len(faults), 1, "\n".join(faults))

    def test_the_tree_as_it_stands_has_no_fault(self):
        with tempfile.TemporaryDirectory() as work:
            copy_tree(work)
            self.assertEqual(check_layers.check(work)[0], [])


if __name__ == "__main__":
    unittest.main()
