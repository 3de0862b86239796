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

Besides the list, every unit the game can call up by name must be present: the summoned objects
("Unit/Mon/<name>.xml"), projectiles ("Unit/Projectile/<name>.xml") and fighters (forms, clones,
puppets, companions: "Unit/<folder>/<name>/<name>.xml") that the game's tables name (read from
the sources, see UNIT_SOURCES), and every one that a unit file's "setMon", "setBullet" or "setTrap"
event names. Such a unit file must be readable, hold the entries its class reads, and every frame
it lists must be in a sheet.

A fighter's forms (the form table) and the fighters it calls through its "setClone" event (its class's makers
of a named fighter), and theirs in turn, show their frames from the sheets loaded for the fighter that starts
the chain: its own two, its row of the load table, and the sheets every battle loads.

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
import xml.etree.ElementTree as ElementTree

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


# -- Units the game calls up by name -------------------------------------------------------------

MON, PROJECTILE, FIGHTER = "summoned object", "projectile", "fighter"

# The folders a fighter's unit file is searched in, in the game's order.
FIGHTER_FOLDERS = ("Ninja", "Brovanel", "Feldrim", "Guardian")

# Unit-file entries each kind reads, by entry number: "data" (a record) and "frames" (a frame list).
NEEDED_ENTRIES = {
    MON: {0: ("data", "frames"), 7: ("data", "frames")},
    PROJECTILE: {0: ("frames",), 7: ("data", "frames")},
}
# Projectiles that also play a death (their flames die down).
DYING_PROJECTILES = {"Velkhoma"}
# A fighter's unit file holds at least the entries up to its second ultimate.
FIGHTER_ENTRIES = 13


def initialiser(text, name):
    """The brace-enclosed initialiser of the table defined under the name, or "" when there is none."""
    found = re.search(r"\b" + name + r"\b(?:\[\])?\s*(?:=\s*)?\{", text)
    if not found:
        return ""
    depth = 0
    for j in range(found.end() - 1, len(text)):
        depth += {"{": 1, "}": -1}.get(text[j], 0)
        if depth == 0:
            return text[found.end() - 1:j + 1]
    return ""


def table(name):
    """Every string literal in the initialiser of the named table."""
    return lambda text: re.findall(r'"([^"]*)"', initialiser(text, name))


def field(name, key):
    """The values of one field (.key = "...") of the named table's rows."""
    return lambda text: re.findall(r"\." + key + r'\s*=\s*"([^"]*)"', initialiser(text, name))


def pattern(regex):
    return lambda text: re.findall(regex, text)


def made(text):
    """The names a fighter's maker calls (create...Hero<T>("Name"), summon::make<T>(*this, "Name")),
    a name given by a constant of the same file included."""
    names = re.findall(r'(?:create\w*Hero|make)<\w+>\((?:\*this,\s*)?"(\w+)"', text)
    for constant in re.findall(r'(?:create\w*Hero|make)<\w+>\((?:\*this,\s*)?(k\w+)\)', text):
        names += re.findall(constant + r'\s*=\s*"(\w+)"', text)
    return names


# Where the game names the units it calls up: (source files under Classes/, how the names are
# picked, their kind). A source that yields no name fails the run, so that a moved table is noticed.
UNIT_SOURCES = [
    ("fighter/CharacterBase_summons.cpp", table("kPlacements"), MON),
    ("fighter/CharacterBase_summons.cpp", field("kRepeatedSummons", "summon"), MON),
    ("fighter/Monster_ai.cpp", table("kMonsterBrains"), MON),
    ("fighter/CharacterBase_gear.cpp", pattern(r'kTrapName\s*=\s*"(\w+)"'), MON),
    ("roster/trap/TrapFighters.cpp", pattern(r'kTedrovinTrap\s*=\s*"(\w+)"'), MON),
    ("**/*.cpp", pattern(r'setMon\("(\w+)"\)'), MON),
    ("fighter/CharacterBase_bullets.cpp", table("kBulletKinds"), PROJECTILE),
    ("fighter/CharacterBase_bullets.cpp", pattern(r'trapName != "(\w+)"'), PROJECTILE),
    ("roster/trap/TrapFighters.cpp", pattern(r'kLusmereTrap\s*=\s*"(\w+)"'), PROJECTILE),
    ("battle/Provider.cpp", table("kFighterClasses"), FIGHTER),
    ("fighter/CharacterBase_clones.cpp", table("kTransforms"), FIGHTER),
    ("roster/**/*.cpp", made, FIGHTER),
]

# What a "setTrap" name lays: the flame trap and the two fighters' own traps.
TRAP_SOURCES = [
    ("fighter/CharacterBase_bullets.cpp", pattern(r'trapName != "(\w+)"'), PROJECTILE),
    ("roster/trap/TrapFighters.cpp", pattern(r'kLusmereTrap\s*=\s*"(\w+)"'), PROJECTILE),
    ("roster/trap/TrapFighters.cpp", pattern(r'kTedrovinTrap\s*=\s*"(\w+)"'), MON),
]


def without_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def names_from(source, sources):
    """{(kind, name)} that the sources name; raises ValueError for a source that names nothing."""
    found = set()
    for files, pick, kind in sources:
        paths = sorted(glob.glob(os.path.join(source, files), recursive=True))
        names = set()
        for path in paths:
            with open(path, encoding="utf-8") as f:
                names.update(n for n in pick(without_comments(f.read())) if re.fullmatch(r"[A-Za-z]\w*", n))
        if not names:
            raise ValueError(f"{os.path.join(source, files)}: names no unit any more; update UNIT_SOURCES")
        found.update((kind, n) for n in names)
    return found


def unit_path(assets, kind, name):
    """The unit file the game reads for a name (relative), or None when a fighter has none."""
    if kind == MON:
        return f"Unit/Mon/{name}.xml"
    if kind == PROJECTILE:
        return f"Unit/Projectile/{name}.xml"
    for folder in FIGHTER_FOLDERS:
        path = f"Unit/{folder}/{name}/{name}.xml"
        if os.path.isfile(os.path.join(assets, path)):
            return path
    return None


def read_unit(path):
    """[(data present, [(key, value)] of the frame list)] by entry, or None when unreadable."""
    try:
        root = ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError):
        return None
    entries = []
    for entry in root:
        frames = [(r.tag if r.tag == "f" else r.get("k", ""), (r.text or "").strip())
                  for lst in entry.findall("frame") for r in lst]
        entries.append((entry.find("data") is not None, frames))
    return entries


def check_units(assets, source, sources=None, trap_sources=None):
    """Returns (checked, missing): every unit the tables and the unit files call up, present and whole."""
    frames = load_sheets(assets)
    traps = {name: kind for kind, name in names_from(source, trap_sources or TRAP_SOURCES)}
    wanted = sorted(names_from(source, sources or UNIT_SOURCES))
    # The unit files' own calls, and theirs in turn.
    for path in sorted(glob.glob(os.path.join(assets, "Unit", "**", "*.xml"), recursive=True)):
        if os.path.basename(os.path.dirname(path)) == "Tower":
            continue
        wanted.extend(calls_of(path, traps, os.path.relpath(path, assets)))
    checked, missing, seen = 0, [], set()
    while wanted:
        kind, name, *caller = wanted.pop(0)
        if (kind, name) in seen:
            continue
        seen.add((kind, name))
        checked += 1
        by = f" (named by {caller[0]})" if caller else ""
        if kind == "trap":
            missing.append((f"setTrap {name}", f"nothing lays this trap{by}"))
            continue
        rel = unit_path(assets, kind, name)
        if rel is None or not os.path.isfile(os.path.join(assets, rel)):
            shown = rel or f"Unit/<{'|'.join(FIGHTER_FOLDERS)}>/{name}/{name}.xml"
            missing.append((shown, f"no unit file for the {kind} \"{name}\"{by}"))
            continue
        entries = read_unit(os.path.join(assets, rel))
        if entries is None:
            missing.append((rel, "unreadable"))
            continue
        if kind == FIGHTER and len(entries) < FIGHTER_ENTRIES:
            missing.append((rel, f"holds {len(entries)} of the {FIGHTER_ENTRIES} entries a fighter needs"))
        needed = dict(NEEDED_ENTRIES.get(kind, {}))
        if kind == PROJECTILE and name in DYING_PROJECTILES:
            needed[6] = ("frames",)
        for number, parts in sorted(needed.items()):
            has_data, listed = entries[number] if number < len(entries) else (False, [])
            if "data" in parts and not has_data:
                missing.append((rel, f"entry {number} has no record"))
            if "frames" in parts and not any(k == "f" for k, _ in listed):
                missing.append((rel, f"entry {number} has no frames"))
        if kind != FIGHTER:
            for frame in sorted({v for e in entries for k, v in e[1] if k == "f" and v}):
                if frame not in frames:
                    missing.append((frame, f"in no sheet (listed by {rel})"))
            wanted.extend(calls_of(os.path.join(assets, rel), traps, rel))
    return checked, missing


# -- Forms and called fighters, shown from the sheets of the fighter that takes or calls them ------------------

# The sheets every battle loads (the start-up script's and the battle layer's), besides each fighter's own.
EVERY_BATTLE = ("UI.plist", "Map.plist", "Effects/SkillEffect.plist", "Effects/DamageEffect.plist",
                "Effects/FontEffect.plist", "Effects/Shadows.plist", "UI/hpBar/hpBar.plist")

# Where the game says which fighter becomes or calls which: the form table, the fighter factory's classes, the
# fighters' makers, and the sheet table that loads a fighter's extra sheets.
TRANSFORMS = "fighter/CharacterBase_clones.cpp"
CLASSES = "battle/Provider.cpp"
MAKERS = "roster/**/*.cpp"
SHEET_TABLE = "screens/FighterSheetTables.h"


def load_rows(text):
    """[(names, sheets)] of the load table, in its order."""
    rows = []
    for names, steps in re.findall(r"\{\{([^{}]*)\},\s*\{([^{}]*)\}\}", initialiser(text, "kLoadRows")):
        rows.append((re.findall(r'"(\w+)"', names), re.findall(r'sheet\("([^"]+)"\)', steps)))
    return rows


def fighter_classes(text):
    """{class: [names]} of the fighter factory's table."""
    classes = {}
    for names, cls in re.findall(r"\.names\s*=\s*\{([^}]*)\},\s*\.make\s*=\s*makeFighter<(\w+)>", text):
        classes.setdefault(cls, []).extend(re.findall(r'"(\w+)"', names))
    return classes


def makers_of(texts, classes):
    """{maker name: [called fighter]}: a fighter class's member that makes a fighter of a written name
    (summon::make<T>(*this, "Name"), create...Hero<T>("Name")) may make it for every name of the class."""
    made = {}
    header = re.compile(r"\b(\w+)::\w+\([^;{}]*\)\s*(?:const\s*)?\{")
    call = re.compile(r'(?:create\w*Hero|make)<\w+>\((?:\*this,\s*)?"(\w+)"\)')
    for text in texts:
        for found in call.finditer(text):
            owner = None
            for h in header.finditer(text, 0, found.start()):
                owner = h.group(1)
            for name in classes.get(owner, []):
                made.setdefault(name, []).append(found.group(1))
    return made


def read_source(source, files):
    texts = []
    for path in sorted(glob.glob(os.path.join(source, files), recursive=True)):
        with open(path, encoding="utf-8") as f:
            texts.append(without_comments(f.read()))
    if not texts:
        raise ValueError(f"{os.path.join(source, files)}: no such source; update the form check's sources")
    return texts


def check_forms(assets, source):
    """Returns (checked, missing): every frame of a form a fighter takes, or of a fighter it calls (and theirs in
    turn), lies in a sheet the game loads for the fighter that starts the chain: its own two, its row of the load
    table, or one that every battle loads. A chain starts at a fighter that no other turns into (or, in a ring of
    forms, at its first name in the form table)."""
    transforms = re.findall(r'\.from\s*=\s*"(\w+)",\s*\.to\s*=\s*"(\w+)"',
                            initialiser(read_source(source, TRANSFORMS)[0], "kTransforms"))
    classes = fighter_classes(read_source(source, CLASSES)[0])
    rows = load_rows(read_source(source, SHEET_TABLE)[0])
    if not transforms or not classes or not rows:
        raise ValueError(f"{source}: the form table, the fighter classes or the load table name nothing any more; "
                         "update the form check")
    next_of = {}
    for old, new in transforms:
        next_of.setdefault(old, []).append(new)
    # A fighter calls another through its "setClone" event: only the names whose unit file has one call.
    for maker, called in makers_of(read_source(source, MAKERS), classes).items():
        rel = unit_path(assets, FIGHTER, maker)
        entries = read_unit(os.path.join(assets, rel)) if rel else None
        if any(k == "setClone" for _, listed in entries or [] for k, _ in listed):
            next_of.setdefault(maker, []).extend(called)

    def reach(start):
        seen, todo = [], list(next_of.get(start, []))
        while todo:
            name = todo.pop(0)
            if name != start and name not in seen:
                seen.append(name)
                todo.extend(next_of.get(name, []))
        return seen

    targets = {new for _, new in transforms}
    starts = [old for old, _ in transforms if old not in targets]
    starts += [m for m in next_of if m not in targets and m not in starts]
    reached = {n for s in starts for n in [s, *reach(s)]}
    for old, _ in transforms:  # a ring of forms that no chain leads into
        if old not in reached:
            starts.append(old)
            reached.update([old, *reach(old)])

    frames = load_sheets(assets)
    checked, missing = 0, []
    for start in starts:
        row = next((sheets for names, sheets in rows if start in names), [])
        loaded = [f"Unit/Ninja/{start}/{start}_Skill.plist", f"Unit/Ninja/{start}/{start}.plist", *row,
                  *EVERY_BATTLE]
        for name in reach(start):
            rel = unit_path(assets, FIGHTER, name)
            if rel is None:
                continue  # reported by the unit check when the game names it
            for frame in sorted({v for e in read_unit(os.path.join(assets, rel)) or [] for k, v in e[1]
                                 if k == "f" and v}):
                checked += 1
                if not in_sheets(frames.get(frame, []), loaded):
                    missing.append((frame, f"{start} can come to show it ({name}), and no sheet loaded for "
                                           f"{start} holds it"))
    return checked, missing


def calls_of(path, traps, rel):
    """(kind, name, caller) for every unit a unit file's events call up."""
    entries = read_unit(path) or []
    calls = []
    for _, listed in entries:
        for key, value in listed:
            if key == "setMon" and value:
                calls.append((MON, value, rel))
            elif key == "setBullet" and value:
                calls.append((PROJECTILE, value, rel))
            elif key == "setTrap" and value:
                calls.append((traps[value], value, rel) if value in traps else ("trap", value, rel))
    return calls


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("assets", help="the folder assetgen wrote")
    parser.add_argument("--expected", default=os.path.join(HERE, "expected.txt"))
    parser.add_argument("--gaps", default=os.path.join(HERE, "known_gaps.txt"))
    parser.add_argument("--source", default=os.path.join(HERE, "..", "..", "Classes"),
                        help="the game's sources, whose tables name the units it calls up")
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
        unit_checked, unit_missing = check_units(opts.assets, opts.source)
        checked += unit_checked
        missing += unit_missing
        form_checked, form_missing = check_forms(opts.assets, opts.source)
        checked += form_checked
        missing += form_missing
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
