"""The list of sounds the game ships (assets/sounds.tsv) and where each one's source lies."""

import csv
from dataclasses import dataclass
from pathlib import Path

SOUND_DIR = Path(__file__).resolve().parent.parent
PROJECT = SOUND_DIR.parent.parent
SOUNDS_TSV = PROJECT / "assets" / "sounds.tsv"
MUSIC_DIR = SOUND_DIR / "music"
EFFECTS_DIR = SOUND_DIR / "effects"


class CatalogError(ValueError):
    """The list of sounds and the sources do not match."""


@dataclass
class Sound:
    """One row of the list: an asset, its length, the game's volume for it and its source file."""

    name: str
    seconds: float
    volume: float
    description: str
    source: Path

    @property
    def is_music(self):
        return self.source.suffix == ".abc"


def _source(name):
    tune, recipe = MUSIC_DIR / f"{name}.abc", EFFECTS_DIR / f"{name}.fx"
    if tune.exists() and recipe.exists():
        raise CatalogError(f"{name} has both a tune and a recipe")
    return tune if tune.exists() else recipe


def check_sources(chosen):
    """Fails when one of the `chosen` sounds has no source yet."""
    missing = [s.name for s in chosen if not s.source.exists()]
    if missing:
        raise CatalogError(f"no tune in music/ or recipe in effects/ for: {', '.join(missing)}")


def sounds(tsv=SOUNDS_TSV):
    """Every sound of the list, in its order; fails on a row without a source or a source without a row."""
    with open(tsv, encoding="utf-8", newline="") as file:
        rows = list(csv.DictReader(file, delimiter="\t"))
    listed = [Sound(r["name"], float(r["seconds"]), float(r["volume"]), r["sounds like"], _source(r["name"])) for r in rows]
    names = {sound.name for sound in listed}
    orphans = sorted(p.name for d in (MUSIC_DIR, EFFECTS_DIR) for p in d.iterdir() if p.stem not in names)
    if orphans:
        raise CatalogError(f"sources of sounds that are not listed: {', '.join(orphans)}")
    return listed
