#!/usr/bin/env python3
"""Holds every #include "..." of the C++ sources to the table of rooms in
doc/ARCHITECTURE.md ("What each room may include").

Every library shares one include root, so an include that crosses a layer
the wrong way still compiles; this check is what fails instead. It also
holds the table itself to the build: the rooms may not include each other
in a circle, and a room named after a CMake target must link every target
room it may include.

    tools/check_layers.py [--root DIR]

Exit status 0 when every include keeps to the table, 1 when one does not
(each fault on a line of its own), 2 when the table cannot be read.
"""

import argparse
import fnmatch
import os
import re
import sys

HEADING = "## What each room may include"
TABLE_FILE = "doc/ARCHITECTURE.md"
SOURCE_FOLDERS = ("src", "tools", "tests", "bench", "fuzz")
SOURCE_ENDINGS = (".cpp", ".hpp", ".h")
# Where a quoted include is looked for after the including file's folder.
INCLUDE_ROOTS = ("src", "tests")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
NAME = re.compile(r"`([^`]+)`")


class TableError(Exception):
    pass


def read_table(root):
    """The rooms in table order: name -> (file patterns, rooms it may include)."""
    path = os.path.join(root, TABLE_FILE)
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        raise TableError(f"{TABLE_FILE}: {e.strerror}") from e
    if HEADING not in lines:
        raise TableError(f'{TABLE_FILE}: no heading "{HEADING}"')
    rooms = {}
    for line in lines[lines.index(HEADING) + 1:]:
        if line.startswith("#"):
            break
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if not line.lstrip().startswith("|") or len(cells) != 3:
            continue
        names = [NAME.findall(c) for c in cells]
        if not names[1]:
            continue  # the header row and the rule under it
        room = cells[0].strip("`")
        if not re.fullmatch(r"\w+", room):
            raise TableError(f"{TABLE_FILE}: {cells[0]!r} is no room's name")
        if room in rooms:
            raise TableError(f"{TABLE_FILE}: room {room} stands twice")
        rooms[room] = (names[1], names[2])
    if not rooms:
        raise TableError(f"{TABLE_FILE}: no rooms under \"{HEADING}\"")
    for room, (_, below) in rooms.items():
        for other in below:
            if other not in rooms:
                raise TableError(f"{TABLE_FILE}: {room} may include {other}, which is no room")
    return rooms


def closure(graph, start):
    """Every name reachable from start through graph, start left out."""
    seen, todo = set(), list(graph.get(start, ()))
    while todo:
        name = todo.pop()
        if name not in seen:
            seen.add(name)
            todo.extend(graph.get(name, ()))
    return seen


def circles(rooms):
    below = {room: set(b) for room, (_, b) in rooms.items()}
    return sorted(room for room in rooms if room in closure(below, room))


def room_of(path, rooms):
    """The room whose pattern names the file most closely: a file by name,
    then a pattern with *, then the deepest folder (a pattern ending in /)."""
    best, best_key = None, None
    for room, (patterns, _) in rooms.items():
        for pattern in patterns:
            if pattern.endswith("/"):
                key = (0, len(pattern)) if path.startswith(pattern) else None
            elif "*" in pattern:
                key = (1, len(pattern)) if fnmatch.fnmatchcase(path, pattern) else None
            else:
                key = (2, len(pattern)) if path == pattern else None
            if key is not None and (best_key is None or key > best_key):
                best, best_key = room, key
    return best


def cmake_links(root):
    """Each CMake target's links, and the set of targets, read from the text
    of every CMakeLists.txt (keywords, imported targets and variables left out)."""
    links, targets = {}, set()
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build")) and d != "node_modules"]
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            text = re.sub(r"#.*", "", f.read())
        for kind, body in re.findall(r"\b(add_library|add_executable|target_link_libraries|"
                                     r"drawpoker_test_folder)\(([^)]*)\)", text):
            words = body.split()
            if not words:
                continue
            if kind in ("add_library", "add_executable"):
                targets.add(words[0])
                continue
            target, linked = words[0], words[1:]
            if kind == "drawpoker_test_folder":  # tests/CMakeLists.txt: <folder>_tests
                target, linked = target + "_tests", ["test_support"] + linked
                targets.add(target)
            links.setdefault(target, set()).update(
                w for w in linked
                if w not in ("PUBLIC", "PRIVATE", "INTERFACE") and "::" not in w and "$" not in w)
    return links, targets


def source_files(root):
    for top in SOURCE_FOLDERS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d != "node_modules")
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def resolve(root, path, included):
    for base in (os.path.dirname(path),) + INCLUDE_ROOTS:
        candidate = os.path.normpath(os.path.join(base, included)).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(root):
    rooms = read_table(root)
    faults = []
    for room in circles(rooms):
        faults.append(f"{TABLE_FILE}: {room} may include itself through other rooms")

    below = {room: set(b) for room, (_, b) in rooms.items()}
    links, targets = cmake_links(root)
    for room in rooms:
        if room not in targets:
            continue
        linked = closure(links, room)
        for other in sorted(closure(below, room)):
            if other in targets and other not in linked:
                faults.append(f"{TABLE_FILE}: {room} may include {other}, "
                              f"but the target {room} does not link it")

    files = includes = 0
    for path in source_files(root):
        files += 1
        room = room_of(path, rooms)
        if room is None:
            faults.append(f"{path}: in no room of {TABLE_FILE}")
            continue
        allowed = closure(below, room) | {room}
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                includes += 1
                target = resolve(root, path, match.group(1))
                if target is None:
                    faults.append(f'{path}:{number}: "{match.group(1)}" is no file of the tree')
                    continue
                owner = room_of(target, rooms)
                if owner not in allowed:
                    may = ", ".join(sorted(rooms[room][1])) or "nothing outside itself"
                    faults.append(f'{path}:{number}: "{match.group(1)}" is in {owner}; '
                                  f"{room} may include {may}")
    return faults, files, includes, len(rooms)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."),
                        help="the source tree (default: the one this script is in)")
    root = parser.parse_args().root
    try:
        faults, files, includes, rooms = check(root)
    except TableError as e:
        print(f"check_layers: {e}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} faults against the rooms of {TABLE_FILE}")
        return 1
    print(f"check_layers: {includes} includes in {files} files keep to the {rooms} rooms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
