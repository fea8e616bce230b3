"""Character grids (.px files): small parts drawn pixel by pixel.

Eyes, teeth, studs and anything under about 12 pixels read better drawn by hand
than shaded from shapes. A grid file starts with a key line that gives each
character a class, such as `g=gold2`; words without `=` are flags for a grid
that is a whole picture (`outline`). Blocks follow, one blank line apart. A
block's first line names its parts; each row below holds one row of every part,
in the same order, separated by spaces. `.` is clear.

    a=stone1 i=gold4

    stud   slit
    .aa.   .a.
    aiia   a.a

Drawings use a part with <use href="trim.px#slit"/>; each character becomes
unit squares of its class, so the part is shaded like any other shape.
"""
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

from .errors import ArtError

CLEAR = "."


@dataclass
class GridFile:
    """The parsed grid file: its key, its flags and its parts as rows of characters."""

    key: dict
    flags: set
    parts: dict = field(default_factory=dict)


def parse_grids(text, shown_as):
    """Parses the text of a grid file; errors name `shown_as`."""
    head, *blocks = [block for block in text.strip("\n").split("\n\n") if block.strip()]
    key, flags = {}, set()
    for word in head.split():
        if "=" in word:
            char, ink = word.split("=", 1)
            if len(char) != 1 or char == CLEAR:
                raise ArtError(shown_as, f"key {word!r} must give one character other than '.' a class")
            key[char] = ink
        else:
            flags.add(word)
    grids = GridFile(key, flags)
    for block in blocks:
        names, *rows = [line.split() for line in block.splitlines()]
        for k, name in enumerate(names):
            if name in grids.parts:
                raise ArtError(shown_as, f"part {name} is drawn twice")
            part = [row[k] if k < len(row) else "" for row in rows]
            unknown = {char for row in part for char in row if char != CLEAR and char not in key}
            if unknown:
                raise ArtError(shown_as, f"part {name} uses {''.join(sorted(unknown))!r}, which the key does not give")
            grids.parts[name] = part
    return grids


def grid_size(rows):
    """The width and height of a part's rows."""
    return max((len(row) for row in rows), default=0), len(rows)


def part_element(name, rows, key):
    """Draws a part as an SVG group of unit squares, one path per class."""
    runs = {}
    for y, row in enumerate(rows):
        for x, char in enumerate(row):
            if char != CLEAR:
                runs.setdefault(char, []).append(f"M{x} {y}h1v1h-1z")
    group = ET.Element("g", id=name)
    for char, squares in runs.items():
        ET.SubElement(group, "path", {"class": key[char], "d": "".join(squares)})
    return group


def grids_document(grids):
    """Turns a grid file into an SVG document whose parts can be used by id."""
    root = ET.Element("svg")
    defs = ET.SubElement(root, "defs")
    for name, rows in grids.parts.items():
        defs.append(part_element(name, rows, grids.key))
    return root
