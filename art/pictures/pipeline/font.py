"""The game's pixel lettering: one source, art/pictures/font.txt, and six glyph sheets.

A sheet is one strip of equal cells, one per character from 32 (space) to 126.
Glyphs are 7 x 8 (the seventh column always clear). The outlined sheets place
each glyph at 1,1 of a 9 x 10 cell, so a one-pixel outline fits round it; the
plain sheets use the glyph's own 7 x 8 as the cell. The list gives each sheet's
cell size, and the style table below its colours.
"""
from dataclasses import dataclass

import numpy as np

from .errors import ArtError

FIRST_CODE, LAST_CODE = 32, 126
CHARACTERS = [chr(code) for code in range(FIRST_CODE, LAST_CODE + 1)]
DRAWN_COLUMNS = 6
GLYPH_WIDTH, GLYPH_HEIGHT = 7, 8
# The lower half of a glyph sits one step down its ramp: the letters catch the
# light from above, as everything in the game does.
SHADE_FROM_ROW = 4
NEIGHBOURS = [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy]


@dataclass(frozen=True)
class Lettering:
    """The colours of one sheet: face and shade classes, and an outline class or None."""

    face: str
    shade: str
    outline: str | None


SHEETS = {
    "ImgFontPressStart2PWhite": Lettering("steel6", "steel5", "steel0"),
    "ImgFontPressStart2PBlack": Lettering("steel0", "steel0", None),
    "ImgFontPressStart2PRed": Lettering("red4", "red3", "red0"),
    "ImgFontPressStart2PGreen": Lettering("leaf5", "leaf4", "leaf0"),
    "ImgFontPressStart2PBlue": Lettering("blue3", "blue2", "blue0"),
    # Tinted flat by the game, so it is pure white with nothing round it.
    "ImgFontPressStart2PNoSpaceWhite": Lettering("steel6", "steel6", None),
}


def load_glyphs(path, shown_as=None):
    """Reads the font source and returns {character: bool array of GLYPH_HEIGHT x GLYPH_WIDTH}.

    Raises ArtError, naming the line, for a glyph of the wrong size, a stray
    character, a character drawn twice, and for any printable character missing.
    """
    shown_as = shown_as or path
    lines = path.read_text(encoding="utf-8").splitlines()
    glyphs, at = {}, 0
    while at < len(lines):
        text = lines[at]
        if not text.strip() or text == "#" or text.startswith("# "):
            at += 1
            continue
        names = ["\x20" if word == "space" else word for word in text.split()]
        rows = [line.split() for line in lines[at + 1 : at + 1 + GLYPH_HEIGHT]]
        for number, row in enumerate(rows, start=at + 2):
            if len(row) != len(names) or any(len(cell) != DRAWN_COLUMNS or set(cell) - set(".#") for cell in row):
                raise ArtError(
                    f"{shown_as}:{number}", f"needs {len(names)} glyph rows of {DRAWN_COLUMNS} of '.' and '#'"
                )
        if len(rows) != GLYPH_HEIGHT:
            raise ArtError(f"{shown_as}:{at + 1}", f"each glyph needs {GLYPH_HEIGHT} rows")
        for k, name in enumerate(names):
            if len(name) != 1 or name not in CHARACTERS:
                raise ArtError(f"{shown_as}:{at + 1}", f"{name!r} is not one printable character (or 'space')")
            if name in glyphs:
                raise ArtError(f"{shown_as}:{at + 1}", f"{name!r} is drawn twice")
            glyph = np.zeros((GLYPH_HEIGHT, GLYPH_WIDTH), bool)
            glyph[:, :DRAWN_COLUMNS] = [[cell == "#" for cell in row[k]] for row in rows]
            glyphs[name] = glyph
        at += 1 + GLYPH_HEIGHT
    missing = [c for c in CHARACTERS if c not in glyphs]
    if missing:
        raise ArtError(shown_as, f"has no glyph for {''.join(missing)!r}")
    if glyphs["\x20"].any():
        raise ArtError(shown_as, "the space must stay blank")
    return glyphs


def cell_margin(picture, shown_as):
    """The clear margin round each glyph that the listed cell size leaves: 0 or 1."""
    extra_x, extra_y = picture.frame_width - GLYPH_WIDTH, picture.frame_height - GLYPH_HEIGHT
    if extra_x != extra_y or extra_x not in (0, 2) or picture.frames != len(CHARACTERS):
        raise ArtError(
            shown_as,
            f"{picture.name} is listed as {picture.size_text()}; a glyph sheet has {len(CHARACTERS)} cells "
            f"of {GLYPH_WIDTH}x{GLYPH_HEIGHT} or {GLYPH_WIDTH + 2}x{GLYPH_HEIGHT + 2}",
        )
    return extra_x // 2


def grow(mask):
    """The pixels next to `mask`, diagonals included, that are not in it."""
    padded = np.pad(mask, 1)
    around = np.zeros_like(mask)
    height, width = mask.shape
    for dx, dy in NEIGHBOURS:
        around |= padded[1 + dy : 1 + dy + height, 1 + dx : 1 + dx + width]
    return around & ~mask


def render_sheet(picture, glyphs, palette, shown_as):
    """Draws the glyph sheet `picture` in its style; returns an RGBA array of the listed size."""
    style = SHEETS[picture.name]
    margin = cell_margin(picture, shown_as)
    if style.outline and not margin:
        raise ArtError(shown_as, f"{picture.name} has an outline, which needs cells of 9x10")
    ink = np.zeros((picture.height, picture.width), bool)
    for k, character in enumerate(CHARACTERS):
        x = k * picture.frame_width + margin
        ink[margin : margin + GLYPH_HEIGHT, x : x + GLYPH_WIDTH] = glyphs[character]
    sheet = np.zeros((picture.height, picture.width, 4), np.uint8)
    if style.outline:
        sheet[grow(ink)] = palette.colour(style.outline)
    lower = np.zeros_like(ink)
    lower[margin + SHADE_FROM_ROW :] = True
    sheet[ink & ~lower] = palette.colour(style.face)
    sheet[ink & lower] = palette.colour(style.shade)
    return sheet


def set_text(lines, glyphs):
    """Sets lines of text in the glyphs, 7 pixels a character and 9 a line; returns a bool mask.

    A character without a glyph shows as "?".
    """
    longest = max(len(line) for line in lines)
    mask = np.zeros((len(lines) * (GLYPH_HEIGHT + 1) - 1, longest * GLYPH_WIDTH), bool)
    for row, line in enumerate(lines):
        for column, character in enumerate(line):
            y, x = row * (GLYPH_HEIGHT + 1), column * GLYPH_WIDTH
            mask[y : y + GLYPH_HEIGHT, x : x + GLYPH_WIDTH] = glyphs.get(character, glyphs["?"])
    return mask


def lettering_path(text, glyphs, x, y, scale=1, anchor="start"):
    """The path data of a line of text set in the glyphs, scale x scale squares a pixel.

    `x`, `y` is the top left of the first glyph, or the top centre of the line
    with `anchor` "middle", or its top right with "end".
    """
    mask = set_text([text], glyphs)
    width = mask.shape[1] - 1  # the last glyph's clear column is no part of the line
    x -= {"start": 0, "middle": width * scale / 2, "end": width * scale}[anchor]
    return "".join(
        f"M{x + column * scale:g} {y + row * scale:g}h{scale}v{scale}h-{scale}z" for row, column in np.argwhere(mask)
    )
