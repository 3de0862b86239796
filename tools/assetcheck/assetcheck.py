#!/usr/bin/env python3
"""Checks that every asset the game names is in the assets folder.

Reads a list of expected names (expected.txt beside this script) and an assets
folder made by assetgen, and prints what is missing. A frame must be in one of
the sheets the game has loaded when it shows it; a sheet given with a trailing
"/" stands for every sheet under that folder.

Lines of the list, '#' starting a comment:
  file PATH                  a file the game opens
  optional PATH              a file the game opens only when it exists (reported, never a fault)
  frame NAME SHEET...        a sprite frame in one of the sheets
  frames PATTERN A-B SHEET...  numbered frames, PATTERN holding one {} or {:02d}
  key KEY                    a key of every string table

Names in known_gaps.txt (one a line) are known to be missing: they are reported but do not
fail the run, and a gap that has been filled fails it until it leaves the list.

Exit status: 0 when nothing unexpected is missing, 1 otherwise, 2 on bad input,
77 with --skip-if-absent when there is no assets folder.
"""

import argparse
import glob
import os
import plistlib
import re
import sys

SKIPPED = 77  # what CTest takes for a skipped test
HERE = os.path.dirname(os.path.abspath(__file__))


def load_sheets(assets):
    """Frame name -> list of sheets (paths relative to the assets folder) holding it."""
    frames = {}
    for path in glob.glob(os.path.join(assets, "**", "*.plist"), recursive=True):
        try:
            with open(path, "rb") as f:
                data = plistlib.load(f)
        except Exception:  # a garbled sheet counts as holding nothing
            continue
        if isinstance(data, dict) and isinstance(data.get("frames"), dict):
            sheet = os.path.relpath(path, assets).replace(os.sep, "/")
            for name in data["frames"]:
                frames.setdefault(name, []).append(sheet)
    return frames


def load_keys(assets):
    """The keys every string table has (a key missing from one language is missing)."""
    tables = sorted(glob.glob(os.path.join(assets, "Config", "strings-*.xml")))
    keys = None
    for path in tables:
        with open(path, encoding="utf-8") as f:
            found = set(re.findall(r"<key>([^<]*)</key>", f.read()))
        keys = found if keys is None else keys & found
    return keys or set()


def in_sheets(sheets, wanted):
    return any(s == w or (w.endswith("/") and s.startswith(w)) for s in sheets for w in wanted)


def expand(pattern, span):
    first, last = (int(n) for n in span.split("-"))
    return [pattern.format(i) for i in range(first, last + 1)]


def read_list(path):
    """(line number, kind, arguments) for each entry of a list file."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if words:
                entries.append((number, words[0], words[1:]))
    return entries


# Arguments each kind needs at least.
MIN_ARGS = {"file": 1, "optional": 1, "frame": 2, "frames": 3, "key": 1}


def check(assets, expected):
    """Returns (checked, missing, optional_absent): missing and absent are lists of (name, reason)."""
    frames = load_sheets(assets)
    keys = load_keys(assets)
    checked, missing, absent = 0, [], []
    for number, kind, args in read_list(expected):
        if len(args) < MIN_ARGS.get(kind, sys.maxsize):
            raise ValueError(f"{expected}:{number}: expected one of {sorted(MIN_ARGS)} with its arguments")
        if kind in ("file", "optional"):
            checked += 1
            if not os.path.isfile(os.path.join(assets, args[0])):
                (missing if kind == "file" else absent).append((args[0], "no such file"))
        elif kind in ("frame", "frames"):
            names, wanted = ([args[0]], args[1:]) if kind == "frame" else (expand(args[0], args[1]), args[2:])
            for name in names:
                checked += 1
                sheets = frames.get(name)
                if not sheets:
                    missing.append((name, "in no sheet"))
                elif not in_sheets(sheets, wanted):
                    missing.append((name, f"in {', '.join(sheets)}, not in {' or '.join(wanted)}"))
        elif kind == "key":
            checked += 1
            if args[0] not in keys:
                missing.append((args[0], "not a key of every string table"))
    return checked, missing, absent


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("assets", help="the folder assetgen wrote")
    parser.add_argument("--expected", default=os.path.join(HERE, "expected.txt"))
    parser.add_argument("--gaps", default=os.path.join(HERE, "known_gaps.txt"))
    parser.add_argument("--quiet", action="store_true", help="list only unexpected faults")
    parser.add_argument("--skip-if-absent", action="store_true",
                        help="exit with 77 (a skipped test) when the assets have not been made")
    opts = parser.parse_args()
    if not os.path.isdir(opts.assets):
        if opts.skip_if_absent:
            print(f"assetcheck: {opts.assets}: no assets made yet, nothing to check")
            return SKIPPED
        print(f"assetcheck: {opts.assets}: no such folder", file=sys.stderr)
        return 2
    try:
        checked, missing, absent = check(opts.assets, opts.expected)
        gaps = {kind for _, kind, _ in read_list(opts.gaps)} if os.path.isfile(opts.gaps) else set()
    except (OSError, ValueError) as error:
        print(f"assetcheck: {error}", file=sys.stderr)
        return 2

    unexpected = [(n, why) for n, why in missing if n not in gaps]
    known = [(n, why) for n, why in missing if n in gaps]
    filled = sorted(gaps - {n for n, _ in missing})
    if not opts.quiet:
        for name, why in known:
            print(f"known gap: {name}: {why}")
        for name, why in absent:
            print(f"optional, absent: {name}")
    for name, why in unexpected:
        print(f"MISSING: {name}: {why}")
    for name in filled:
        print(f"FILLED: {name} is present now; take it out of {os.path.basename(opts.gaps)}")
    print(f"assetcheck: {checked} names checked, {checked - len(missing) - len(absent)} present, "
          f"{len(missing)} missing ({len(known)} known), {len(absent)} optional absent")
    return 1 if unexpected or filled else 0


if __name__ == "__main__":
    sys.exit(main())
