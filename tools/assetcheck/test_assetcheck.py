"""Tests of assetcheck's check of the units the game calls up by name."""

import os
import plistlib
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetcheck  # noqa: E402

CLASSES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Classes")


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def unit(*entries):
    """A unit file: each entry (has a record, [frame names or (event, value)])."""
    out = ["<unit>"]
    for number, (record, frames) in enumerate(entries):
        out.append(f'<entry n="{number}">')
        if record:
            out.append('<data><i k="attackType">n_hit</i><i k="attackValue">1</i></data>')
        out.append("<frame>" + "".join(f"<f>{f}</f>" if isinstance(f, str) else f'<e k="{f[0]}">{f[1]}</e>'
                                       for f in frames) + "</frame>")
        out.append("</entry>")
    return "".join(out) + "</unit>"


def object_unit(frame, *events):
    """A summoned object with every entry it reads; its attack carries the events."""
    blank = (False, [])
    return unit((True, [frame]), (False, [frame]), blank, blank, blank, blank, (False, [frame]),
                (True, [frame, *events]))


class UnitsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.assets = os.path.join(self.dir.name, "assets")
        self.source = os.path.join(self.dir.name, "src")
        sheet = {"frames": {name: {} for name in ("Bug_01", "Bolt_01", "Hero_01")}}
        os.makedirs(os.path.join(self.assets, "Effects"))
        with open(os.path.join(self.assets, "Effects", "Skill.plist"), "wb") as f:
            plistlib.dump(sheet, f)
        write(self.source, "tables.cpp", 'constexpr Row kPlacements[] = {{.names = {"Bug", "Gnat"}}}; // "Moth"\n'
                                         'constexpr Row kBulletKinds[] = {{.names = {"Bolt"}}};\n'
                                         'constexpr Row kFighterClasses[] = {{.names = {"Hero"}}};\n'
                                         'constexpr const char* kTrap = "Snare";\n')
        self.sources = [("tables.cpp", assetcheck.table("kPlacements"), assetcheck.MON),
                        ("tables.cpp", assetcheck.table("kBulletKinds"), assetcheck.PROJECTILE),
                        ("tables.cpp", assetcheck.table("kFighterClasses"), assetcheck.FIGHTER)]
        self.traps = [("tables.cpp", assetcheck.pattern(r'kTrap = "(\w+)"'), assetcheck.MON)]

    def tearDown(self):
        self.dir.cleanup()

    def missing(self):
        _, missing = assetcheck.check_units(self.assets, self.source, self.sources, self.traps)
        return sorted(missing)

    def test_every_named_unit_must_be_present_and_whole(self):
        hero = unit((True, ["Hero_01", ("setMon", "Wasp")]), *[(True, ["Hero_01"])] * 12)
        write(self.assets, "Unit/Ninja/Hero/Hero.xml", unit((True, ["Hero_01", ("setMon", "Wasp")])))
        # The hero has too few entries, Gnat lacks its attack, Bolt lists a frame no sheet holds and
        # calls up a missing projectile, Wasp (named only by the hero's frames) is unreadable, and a
        # trap nothing lays.
        write(self.assets, "Unit/Mon/Bug.xml", object_unit("Bug_01", ("setTrap", "Snare"), ("setTrap", "Pit")))
        write(self.assets, "Unit/Mon/Gnat.xml", unit((True, ["Bug_01"])))
        write(self.assets, "Unit/Projectile/Bolt.xml", unit((False, ["Bolt_02"]), (False, []), (False, []),
                                                           (False, []), (False, []), (False, []), (False, []),
                                                           (True, ["Bolt_01", ("setBullet", "Spark")])))
        write(self.assets, "Unit/Mon/Wasp.xml", "<unit><entry>")
        self.assertEqual(self.missing(), [
            ("Bolt_02", "in no sheet (listed by Unit/Projectile/Bolt.xml)"),
            ("Unit/Mon/Gnat.xml", "entry 7 has no frames"),
            ("Unit/Mon/Gnat.xml", "entry 7 has no record"),
            ("Unit/Mon/Snare.xml", 'no unit file for the summoned object "Snare" (named by Unit/Mon/Bug.xml)'),
            ("Unit/Mon/Wasp.xml", "unreadable"),
            ("Unit/Ninja/Hero/Hero.xml", "holds 1 of the 13 entries a fighter needs"),
            ("Unit/Projectile/Spark.xml",
             'no unit file for the projectile "Spark" (named by Unit/Projectile/Bolt.xml)'),
            ("setTrap Pit", "nothing lays this trap (named by Unit/Mon/Bug.xml)"),
        ])
        # Mended, nothing is missing; the name in the comment was never asked for.
        write(self.assets, "Unit/Ninja/Hero/Hero.xml", hero)
        write(self.assets, "Unit/Mon/Bug.xml", object_unit("Bug_01", ("setTrap", "Snare")))
        for name in ("Gnat", "Wasp", "Snare"):
            write(self.assets, f"Unit/Mon/{name}.xml", object_unit("Bug_01"))
        write(self.assets, "Unit/Projectile/Bolt.xml", unit((False, ["Bolt_01"]), *[(False, [])] * 6,
                                                           (True, ["Bolt_01"])))
        self.assertEqual(self.missing(), [])

    def test_a_table_that_names_nothing_stops_the_check(self):
        self.sources.append(("tables.cpp", assetcheck.table("kGone"), assetcheck.MON))
        with self.assertRaises(ValueError):
            self.missing()

    def test_the_game_tables_name_the_units_it_calls_up(self):
        names = assetcheck.names_from(CLASSES, assetcheck.UNIT_SOURCES)
        for kind, name in [(assetcheck.MON, "Spider"), (assetcheck.MON, "Mouse"), (assetcheck.MON, "Traps"),
                           (assetcheck.MON, "PemsaBom"), (assetcheck.MON, "PemsaHand"),
                           (assetcheck.PROJECTILE, "Velmorix"), (assetcheck.PROJECTILE, "Velkhoma"),
                           (assetcheck.PROJECTILE, "Tower19"), (assetcheck.FIGHTER, "Parents"),
                           (assetcheck.FIGHTER, "Lobrenta"), (assetcheck.FIGHTER, "Centipede")]:
            self.assertIn((kind, name), names)


class FormsTest(unittest.TestCase):
    """Forms and called fighters are shown from the sheets loaded for the fighter that takes or calls them."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.assets = os.path.join(self.dir.name, "assets")
        self.source = os.path.join(self.dir.name, "src")
        write(self.source, assetcheck.TRANSFORMS, "constexpr std::array<TransformRow, 3> kTransforms{{\n"
              '    {.from = "Sage", .to = "Elder"}, {.from = "Elder", .to = "Ghost"},\n'
              '    {.from = "Rock", .to = "Stone"}, {.from = "Stone", .to = "Rock"},\n}};\n')
        write(self.source, assetcheck.CLASSES, "const Row kFighterClasses[] = {\n"
              '    {.names = {"Caller", "Mute"}, .make = makeFighter<Caller>},\n};\n')
        write(self.source, "roster/Caller.cpp",
              'Hero* Caller::createClone(int) { return summon::make<Pet>(*this, "Pet"); }\n')
        write(self.source, assetcheck.SHEET_TABLE, "inline constexpr Row kLoadRows[] = {\n"
              '    {{"Sage"}, {sheet("Unit/Ninja/Elder/Elder.plist"), sounds("Elder")}},\n};\n')
        self.sheets = {}
        for name in ("Sage", "Elder", "Ghost", "Rock", "Stone", "Caller", "Mute", "Pet"):
            events = [("setClone", "3")] if name == "Caller" else []
            write(self.assets, f"Unit/Ninja/{name}/{name}.xml", unit((True, [f"{name}_01", *events])))
            self.sheet(f"Unit/Ninja/{name}/{name}.plist", f"{name}_01")

    def tearDown(self):
        self.dir.cleanup()

    def sheet(self, path, *frames):
        os.makedirs(os.path.dirname(os.path.join(self.assets, path)), exist_ok=True)
        with open(os.path.join(self.assets, path), "wb") as f:
            plistlib.dump({"frames": {name: {} for name in frames}}, f)

    def missing(self):
        _, missing = assetcheck.check_forms(self.assets, self.source)
        return sorted((frame, why.split(",")[0]) for frame, why in missing)

    def test_every_form_and_called_fighter_is_in_a_sheet_of_the_chain_start(self):
        # Sage loads Elder's sheet through its row, not Ghost's; Rock and Stone turn into each other, and the
        # ring starts at Rock; Caller calls its Pet, Mute (of the same class) has no "setClone" and calls nothing.
        self.assertEqual(self.missing(), [
            ("Ghost_01", "Sage can come to show it (Ghost)"),
            ("Pet_01", "Caller can come to show it (Pet)"),
            ("Stone_01", "Rock can come to show it (Stone)"),
        ])
        self.sheet("Unit/Ninja/Sage/Sage_Skill.plist", "Ghost_01")
        self.sheet("Unit/Ninja/Rock/Rock_Skill.plist", "Stone_01")
        self.sheet("Effects/SkillEffect.plist", "Pet_01")
        self.assertEqual(self.missing(), [])

    def test_the_game_tables_are_read(self):
        def source(path):
            return assetcheck.read_source(CLASSES, path)
        tazmel = ["Unit/Ninja/ZelvaneTazmel/ZelvaneTazmel.plist", "Unit/Ninja/SageTazmel/SageTazmel.plist",
                  "Unit/Brovanel/Oslevant/Oslevant.plist"]
        self.assertIn((["Tazmel"], tazmel), assetcheck.load_rows(source(assetcheck.SHEET_TABLE)[0]))
        classes = assetcheck.fighter_classes(source(assetcheck.CLASSES)[0])
        made = assetcheck.makers_of(source(assetcheck.MAKERS), classes)
        for maker, called in [("Elvondra", "Centipede"), ("Osve", "DremotClone"), ("Dubrasse", "DogWall")]:
            self.assertIn(called, made.get(maker, []))
        _, missing = assetcheck.check_forms(self.assets, CLASSES)
        self.assertEqual(missing, [], "none of the game's units is in these assets")

if __name__ == "__main__":
    unittest.main()
