"""The game's one palette: named ramps of seven steps, from ink (0) to glint (6).

Every pixel a drawing renders is a step of some ramp, so shading can never leave
the palette. The ramps come from art/pictures/palette.txt, one per line: a name
and seven hex colours. One more ramp, `team`, is not a colour at all: it is the
see-through shading laid over the team-colour layer, which the game tints blue
or red under the picture.
"""
import re

import numpy as np

from .errors import ArtError

STEPS = 7
TEAM = "team"
# Dark translucent shades, clear, then pale translucent highlights.
TEAM_RAMP = [(16, 10, 32, alpha) for alpha in (225, 150, 80, 0)] + [
    (215, 235, 255, 48),
    (235, 240, 245, 100),
    (255, 250, 235, 170),
]
INK_CLASS = re.compile(r"([a-z]+)([0-6])")


class Palette:
    """The ramps by name, with the index each has in the lookup table."""

    def __init__(self, ramps):
        self.ramps = dict(ramps)
        self.names = list(self.ramps)
        self.table = np.array([self.ramps[name] for name in self.names], np.uint8)

    def index(self, ramp):
        """The row of `ramp` in `table`."""
        return self.names.index(ramp)

    def colour(self, ink):
        """The RGBA colour of a class such as "steel3"; raises KeyError if there is no such ink."""
        match = INK_CLASS.fullmatch(ink)
        if not match or match[1] not in self.ramps:
            raise KeyError(ink)
        return self.ramps[match[1]][int(match[2])]

    def is_ink(self, name):
        """Whether `name` is a ramp and a step, such as "gold4"."""
        match = INK_CLASS.fullmatch(name)
        return bool(match) and match[1] in self.ramps


def load_palette(path, shown_as=None):
    """Reads the ramps of the palette file at `path` and adds the team ramp."""
    shown_as = shown_as or path
    ramps = {}
    for line, text in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not text.strip() or text.startswith("#"):
            continue
        name, *colours = text.split()
        if not re.fullmatch(r"[a-z]+", name) or name == TEAM:
            raise ArtError(f"{shown_as}:{line}", f"{name!r} cannot name a ramp (lower-case letters, not 'team')")
        if len(colours) != STEPS or not all(re.fullmatch(r"[0-9a-fA-F]{6}", c) for c in colours):
            raise ArtError(f"{shown_as}:{line}", f"ramp {name} needs {STEPS} colours as rrggbb")
        if name in ramps:
            raise ArtError(f"{shown_as}:{line}", f"ramp {name} is defined twice")
        ramps[name] = [(*bytes.fromhex(c), 255) for c in colours]
    ramps[TEAM] = TEAM_RAMP
    return Palette(ramps)
