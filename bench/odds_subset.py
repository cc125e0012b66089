#!/usr/bin/env python3
"""Whether every field of one JSON document (the floor's) is in another
(drawpoker-odds's) with the same value: fractions "N/D" and numbers are
compared as exact values, arrays item by item.

    python3 bench/odds_subset.py FLOOR.json ODDS.json
"""
import json
import sys
from decimal import Decimal
from fractions import Fraction


def value(v):
    if isinstance(v, str) and "/" in v:
        num, den = v.split("/")
        if num.isdigit() and den.isdigit():
            return Fraction(int(num), int(den))
    if isinstance(v, (int, float)) and not isinstance(v, bool):
        return v
    return v


def differences(floor, odds, where):
    if isinstance(floor, dict):
        if not isinstance(odds, dict):
            return [f"{where}: not an object"]
        out = []
        for key, item in floor.items():
            if key not in odds:
                out.append(f"{where}.{key}: missing")
            else:
                out += differences(item, odds[key], f"{where}.{key}")
        return out
    if isinstance(floor, list):
        if not isinstance(odds, list) or len(odds) != len(floor):
            return [f"{where}: {len(floor)} items against {len(odds) if isinstance(odds, list) else 'none'}"]
        out = []
        for i, (a, b) in enumerate(zip(floor, odds)):
            out += differences(a, b, f"{where}[{i}]")
        return out
    return [] if value(floor) == value(odds) else [f"{where}: {floor} against {odds}"]


def main():
    # Numbers as Decimal, so that a chance of 1e-680 keeps its digits.
    floor = json.load(open(sys.argv[1]), parse_float=Decimal)
    odds = json.load(open(sys.argv[2]), parse_float=Decimal)
    found = differences(floor, odds, "$")
    for line in found[:10]:
        print(line, file=sys.stderr)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
