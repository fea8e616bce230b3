"""The numbers on the help cards agree with the game's balance.

The cards take their numbers from one table, art/pictures/parts/unitfacts.svg, where every
number is a lettering line tagged with data-fact. This reads that table and the game's own
tables (the unit prices in src/LevelDatas/LevelData.cpp, the kinds' stats under src/Units/ and
the turret under src/Buildings/) and fails, naming the card and the fact, where they differ.

Run with: /usr/bin/python3 -m unittest discover -s art/pictures/tests
"""
import re
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
FACTS = ROOT / "art" / "pictures" / "parts" / "unitfacts.svg"
CARDS = ROOT / "art" / "pictures" / "src" / "help"
LEVEL_DATA = ROOT / "src" / "LevelDatas" / "LevelData.cpp"

# Each card, the group of facts it shows, and where the game keeps that unit.
#   card                   facts group       price row in LevelData.cpp   stats header, its constant
UNITS = {
    "ImgTutorialWarriors": ("warrior", "warriorDefinition", "Warrior", "kWarrior"),
    "ImgTutorialArchers": ("archer", "archerDefinition", "Archer", "kArcher"),
    "ImgTutorialHorseRider": ("horse-rider", "horseRiderDefinition", "HorseRider", "kHorseRider"),
    "ImgTutorialCrossbow": ("crossbow-man", "crossbowManDefinition", "CrossbowMan", "kCrossbowMan"),
    "ImgTutorialBallista": ("ballista", "ballistaDefinition", "Ballista", "kBallista"),
    "ImgTutorialGolem": ("golem", "golemDefinition", "Golem", "kGolem"),
    "ImgTutorialElephant": ("elephant-rider", "elephantRiderDefinition", "ElephantRider", "kElephantRider"),
}
TURRET_CARD, TURRET_FACTS = "ImgTutorialTower", "turret"
RESOURCES = ("food", "wood", "mineral")


def read_facts():
    """{group id: {fact: lettering}} from the table of the help cards."""
    root = ET.parse(FACTS).getroot()
    groups = {}
    for group in root.iter("{http://www.w3.org/2000/svg}g"):
        texts = group.findall("{http://www.w3.org/2000/svg}text")
        if group.get("id") and texts:
            groups[group.get("id")] = {text.get("data-fact"): text.text.strip() for text in texts}
    return groups


def price_rows():
    """{definition: (population, food, wood, mineral)} from the unit rows of the balance table."""
    text = LEVEL_DATA.read_text(encoding="utf-8")
    rows = re.findall(r"(\w+Definition)\s*\{\"[^\"]+\",\s*(\d+),\s*[\d.]+,\s*(\d+),\s*(\d+),\s*(\d+)\}", text)
    return {name: tuple(int(value) for value in values) for name, *values in rows}


def turret_price():
    """The first turret's food, wood and mineral price."""
    text = LEVEL_DATA.read_text(encoding="utf-8")
    found = re.search(r"turret1Definition\s*\{\{(\d+)\},\s*\{(\d+)\},\s*\{(\d+)\}", text)
    return tuple(int(value) for value in found.groups())


def stat(path, constant, field):
    """A whole-number field of a constexpr stats record in a header, or None if it has none."""
    text = path.read_text(encoding="utf-8")
    body = re.search(rf"\b{constant}\s*\{{(.*?)\}};", text, re.S)
    found = re.search(rf"\.{field}\s*=\s*(\d+)\b", body[1] if body else "")
    return int(found[1]) if found else None


class HelpFactsTest(unittest.TestCase):
    def setUp(self):
        self.facts = read_facts()

    def test_each_card_shows_its_own_facts(self):
        for card, group in [*((card, row[0]) for card, row in UNITS.items()), (TURRET_CARD, TURRET_FACTS)]:
            with self.subTest(card=card):
                self.assertIn(f'href="unitfacts.svg#{group}"', (CARDS / f"{card}.svg").read_text(encoding="utf-8"))
                self.assertIn(group, self.facts)

    def test_prices_and_room_agree_with_the_balance_table(self):
        rows = price_rows()
        for card, (group, definition, _, _) in UNITS.items():
            with self.subTest(card=card):
                population, *prices = rows[definition]
                facts = self.facts[group]
                self.assertEqual(facts.get("population"), str(population))
                for resource, price in zip(RESOURCES, prices):
                    # A resource the unit does not cost is left off the card altogether.
                    self.assertEqual(facts.get(resource), str(price) if price else None, resource)
        with self.subTest(card=TURRET_CARD):
            facts = self.facts[TURRET_FACTS]
            self.assertEqual(tuple(facts.get(resource) for resource in RESOURCES), tuple(map(str, turret_price())))

    def test_health_and_damage_agree_with_the_unit_kinds(self):
        units = ROOT / "src" / "Units"
        if not units.is_dir():
            self.skipTest("the unit kinds are not in this tree")
        for card, (group, _, header, constant) in UNITS.items():
            with self.subTest(card=card):
                path = units / f"{header}.h"
                facts = self.facts[group]
                self.assertEqual(facts.get("health"), str(stat(path, constant, "maxHealth")))
                self.assertEqual(facts.get("damage"), str(stat(path, constant, "damage")))
        ballista = stat(units / "Ballista.h", "kBallistaShot", "castleDamageMult")
        self.assertEqual(self.facts["ballista"].get("castle-damage"), f"x{ballista}")

    def test_turret_damage_agrees_with_the_turret(self):
        header = ROOT / "src" / "Buildings" / "TurretBuilding.h"
        if not header.is_file():
            self.skipTest("the turret is not in this tree")
        self.assertEqual(self.facts[TURRET_FACTS].get("damage"), str(stat(header, "SHOOTER", "damage")))


if __name__ == "__main__":
    unittest.main()
