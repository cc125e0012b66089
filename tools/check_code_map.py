#!/usr/bin/env python3
"""Every file of the project stands in the code map of doc/ARCHITECTURE.md.

    python3 tools/check_code_map.py [project folder]

The map's rows name files by path, with {hpp,cpp}-style alternatives and
*-globs ("tests/cards/*_test.cpp"). A tracked file that no row names fails
the check, and so does a row that names no file, so the map follows every
file that is added, moved or removed.
"""
import fnmatch
import itertools
import re
import subprocess
import sys

# What the map must name: the code, its tests and tools, and their builds.
MAPPED = ("src/", "web/", "tools/", "bench/", "fuzz/", "packaging/", "tests/", "doc/", ".ci/")
# Data beside the code that the rows of its folder speak for.
UNMAPPED = ("*/golden/*", "fuzz/corpus/*", "fuzz/regressions/*", "doc/images/*", "*.md",
            "*CMakeLists.txt", "doc/*.md")


def expand(name):
    """ "a.{hpp,cpp}" -> ["a.hpp", "a.cpp"] """
    parts = re.split(r"\{([^}]*)\}", name)
    choices = [[p] if i % 2 == 0 else p.split(",") for i, p in enumerate(parts)]
    return ["".join(c) for c in itertools.product(*choices)]


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else "."
    listed = subprocess.run(["git", "-C", top, "ls-files"], capture_output=True, text=True)
    if listed.returncode != 0:
        print("not a git checkout: no list of the project's files to check")
        return 77  # ctest's skip
    files = listed.stdout.split()
    wanted = [f for f in files if f.startswith(MAPPED)
              and not any(fnmatch.fnmatch(f, p) for p in UNMAPPED)]
    with open(f"{top}/doc/ARCHITECTURE.md", encoding="utf-8") as doc:
        rows = [line for line in doc if line.startswith("| `")]
    patterns = []
    for row in rows:
        first = row.split("|")[1]
        folder = ""
        for name in re.findall(r"`([^`]+)`", first):
            # "`tests/web/harness.js`, `png.js`": a bare name is in the
            # folder of the row's first name; "golden/" is a whole folder.
            if "/" in name.rstrip("/"):
                folder = name[: name.rfind("/") + 1]
            else:
                name = folder + name
            if name.endswith("/"):
                name += "*"
            patterns.extend(expand(name))
    missing = [f for f in wanted if not any(fnmatch.fnmatch(f, p) for p in patterns)]
    stale = [p for p in patterns if not any(fnmatch.fnmatch(f, p) for f in files)]
    for f in missing:
        print(f"doc/ARCHITECTURE.md: the code map has no line for {f}")
    for p in stale:
        print(f"doc/ARCHITECTURE.md: the code map names {p}, which is not in the project")
    return 1 if missing or stale else 0


if __name__ == "__main__":
    sys.exit(main())
