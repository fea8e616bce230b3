"""Reads the list of the game's pictures, assets/pictures.tsv.

The list is the one record of every picture the game ships: its name, its group
(the folder it lives in) and its size as frames of one horizontal strip. The
build, the archive and this pipeline all read it; nothing else names a size.
"""
import csv
from dataclasses import dataclass
from pathlib import Path

from .errors import ArtError

COLUMNS = ("name", "group", "width", "height", "frames")


@dataclass(frozen=True)
class Picture:
    """One row of the list: a strip of `frames` frames of `frame_width` x `frame_height`."""

    name: str
    group: str
    frame_width: int
    frame_height: int
    frames: int

    @property
    def width(self):
        """The width of the whole strip."""
        return self.frame_width * self.frames

    @property
    def height(self):
        """The height of the strip, which is one frame's."""
        return self.frame_height

    @property
    def path(self):
        """Where the picture lives under assets/ and in the archive."""
        return Path(self.group) / f"{self.name}.png"

    def size_text(self):
        """The listed size in words, for error messages."""
        if self.frames == 1:
            return f"{self.width}x{self.height}"
        return f"{self.frames} frames of {self.frame_width}x{self.frame_height} ({self.width}x{self.height})"


def read_pictures(path, shown_as=None):
    """Returns the pictures of the list at `path`, in its order.

    `shown_as` is how errors name the file (its path from the project's root).
    Raises ArtError for a missing column, a size that is not a positive whole
    number or a name listed twice.
    """
    shown_as = shown_as or path
    with open(path, newline="", encoding="utf-8") as file:
        rows = list(csv.reader(file, delimiter="\t"))
    if not rows:
        raise ArtError(shown_as, "is empty")
    header = rows[0]
    missing = [column for column in COLUMNS if column not in header]
    if missing:
        raise ArtError(shown_as, f"has no column {', '.join(missing)}")
    at = {column: header.index(column) for column in COLUMNS}
    pictures, seen = [], set()
    for line, row in enumerate(rows[1:], start=2):
        if not row:
            continue
        if len(row) <= max(at.values()):
            raise ArtError(f"{shown_as}:{line}", "has too few columns")
        name, group = row[at["name"]], row[at["group"]]
        numbers = {}
        for column in ("width", "height", "frames"):
            text = row[at[column]]
            if not text.isdigit() or int(text) == 0:
                raise ArtError(f"{shown_as}:{line}", f"{name}: {column} {text!r} is not a positive whole number")
            numbers[column] = int(text)
        if name in seen:
            raise ArtError(f"{shown_as}:{line}", f"{name} is listed twice")
        seen.add(name)
        pictures.append(Picture(name, group, numbers["width"], numbers["height"], numbers["frames"]))
    return pictures
