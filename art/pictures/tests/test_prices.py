"""The training buttons letter each unit's price; those numbers must be the game's balance."""
import re
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
PRICES = ROOT / "art" / "pictures" / "parts" / "prices.svg"
BALANCE = ROOT / "src" / "LevelDatas" / "LevelData.cpp"
SVG = "{http://www.w3.org/2000/svg}"
# A row of the unit table: name, population, cooldown, food, wood, mineral.
ROW = re.compile(r'(\w+)Definition\s*\{"[^"]*",\s*(\d+),\s*[\d.]+,\s*(\d+),\s*(\d+),\s*(\d+)\}')
SYMBOLS = {"food": "food", "wood": "wood", "mineral": "mineral", "people": "population"}


def balance():
    """{unit: {resource: amount}} from the balance table, leaving out what costs nothing."""
    units = {}
    for name, population, food, wood, mineral in ROW.findall(BALANCE.read_text(encoding="utf-8")):
        amounts = {"population": population, "food": food, "wood": wood, "mineral": mineral}
        units[name.lower()] = {key: int(value) for key, value in amounts.items() if int(value)}
    return units


def lettered():
    """{unit: {resource: amount}} as the buttons letter them: each symbol with the number beside it."""
    units = {}
    for unit in ET.parse(PRICES).getroot().iter(f"{SVG}g"):
        if unit.get("id") is None:
            continue
        prices = {}
        for entry in unit.findall(f"{SVG}g"):
            symbol = entry.find(f"{SVG}use").get("href").rpartition("#")[2]
            prices[SYMBOLS[symbol]] = int(entry.find(f"{SVG}text").text)
        units[unit.get("id")] = prices
    return units


class PricesTest(unittest.TestCase):
    def test_buttons_letter_the_balance(self):
        table = balance()
        self.assertEqual(len(table), 8, "the unit table of the balance was not found whole")
        self.assertEqual(lettered(), table)


if __name__ == "__main__":
    unittest.main()
