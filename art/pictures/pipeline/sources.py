"""Decides where each listed picture comes from, and renders it.

In order: a glyph sheet comes from the font source; a picture with a drawing,
src/GROUP/NAME.svg or src/GROUP/NAME.px, is rendered from it; a team-colour
layer comes from the drawing that names it with data-mask. A listed picture with
none of these is a fault, and every drawing must be the listed size of its picture.
"""
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from . import font
from .drawing import Library
from .errors import ArtError
from .grids import grid_size, parse_grids, part_element
from .palette import TEAM
from .shading import shade

DRAWING_SUFFIXES = (".svg", ".px")


@dataclass(frozen=True)
class Job:
    """One thing to render: a picture from a source, and the team layer it may also give."""

    picture: object
    kind: str  # "font" or "drawing"
    source: Path | None = None
    mask: object = None  # the listed picture that receives the team layer


class Workshop:
    """What every job needs: the project's folders, the palette and the glyphs."""

    def __init__(self, root, palette, glyphs):
        self.root = root
        self.art = root / "art" / "pictures"
        self.palette, self.glyphs = palette, glyphs
        self.library = Library(root, self.art / "parts", glyphs)

    def shown(self, path):
        """A path as messages show it, from the project's root."""
        return self.library.shown(path)


def drawing_mask(path, shown_as):
    """The picture an SVG drawing names for its team layer with data-mask, or None."""
    if path.suffix != ".svg":
        return None
    try:
        return ET.parse(path).getroot().get("data-mask")
    except ET.ParseError as error:
        raise ArtError(shown_as, f"is not well-formed SVG: {error}") from None


def find_drawings(by_name, workshop):
    """The drawing of each picture that has one, {name: path}, and the faults of misplaced files."""
    drawings, faults = {}, []
    for path in sorted((workshop.art / "src").glob("*/*")):
        if path.suffix not in DRAWING_SUFFIXES:
            continue
        shown, picture = workshop.shown(path), by_name.get(path.stem)
        if picture is None:
            faults.append(ArtError(shown, f"no picture {path.stem} in assets/pictures.tsv"))
        elif picture.name in font.SHEETS:
            faults.append(ArtError(shown, f"{path.stem} is a glyph sheet, drawn in art/pictures/font.txt"))
        elif picture.group != path.parent.name:
            faults.append(ArtError(shown, f"{path.stem} belongs in src/{picture.group}/"))
        elif picture.name in drawings:
            faults.append(ArtError(shown, f"{path.stem} is drawn twice"))
        else:
            drawings[picture.name] = path
    return drawings, faults


def find_masks(drawings, by_name, workshop):
    """The team layer each drawing names, {drawing's name: listed picture}, and the faults."""
    masks, faults = {}, []
    for name, path in drawings.items():
        shown = workshop.shown(path)
        try:
            target = drawing_mask(path, shown)
        except ArtError as fault:
            faults.append(fault)
            continue
        if target is None:
            continue
        if target not in by_name:
            faults.append(ArtError(shown, f"data-mask names {target}, which is not listed"))
        elif target in drawings or target in (mask.name for mask in masks.values()):
            faults.append(ArtError(shown, f"data-mask names {target}, which has another source"))
        elif by_name[target].size_text() != by_name[name].size_text():
            faults.append(ArtError(shown, f"data-mask names {target}, which is listed at another size"))
        else:
            masks[name] = by_name[target]
    return masks, faults


def plan(pictures, workshop):
    """The jobs that render every picture in `pictures`, and the faults found on the way."""
    by_name = {picture.name: picture for picture in pictures}
    drawings, faults = find_drawings(by_name, workshop)
    masks, mask_faults = find_masks(drawings, by_name, workshop)
    layers = {mask.name for mask in masks.values()}
    jobs = []
    for picture in pictures:
        if picture.name in font.SHEETS:
            jobs.append(Job(picture, "font", workshop.art / "font.txt"))
        elif picture.name in drawings:
            jobs.append(Job(picture, "drawing", drawings[picture.name], masks.get(picture.name)))
        elif picture.name not in layers:
            faults.append(ArtError(picture.name, f"no source in art/pictures/src/{picture.group}/"))
    return jobs, faults + mask_faults


def check_size(picture, width, height, shown_as):
    """Raises ArtError unless a drawing is the listed size of its picture."""
    if (width, height) != (picture.width, picture.height):
        raise ArtError(
            shown_as, f"is {width}x{height}, but assets/pictures.tsv lists {picture.name} as {picture.size_text()}"
        )


def svg_size(root, shown_as):
    """The whole-pixel width and height of an SVG drawing."""
    sizes = []
    for attribute in ("width", "height"):
        text = root.get(attribute, "").removesuffix("px")
        if not text.isdigit():
            raise ArtError(shown_as, f"needs a {attribute} in whole pixels on <svg>, not {root.get(attribute)!r}")
        sizes.append(int(text))
    return sizes


def grid_drawing(path, picture, shown_as):
    """Builds the SVG of a .px picture: part "0" is frame 0, part "1" frame 1, and so on."""
    grids = parse_grids(path.read_text(encoding="utf-8"), shown_as)
    root = ET.Element("svg", width=str(picture.width), height=str(picture.height))
    if "outline" in grids.flags:
        root.set("class", "outline")
    for frame in range(picture.frames):
        rows = grids.parts.get(str(frame))
        if rows is None:
            raise ArtError(shown_as, f"has no grid for frame {frame} ({picture.frames} are listed)")
        width, height = grid_size(rows)
        if (width, height) != (picture.frame_width, picture.frame_height):
            raise ArtError(
                shown_as,
                f"frame {frame} is {width}x{height}, but assets/pictures.tsv lists {picture.name} as "
                f"{picture.size_text()}",
            )
        group = ET.SubElement(root, "g", transform=f"translate({frame * picture.frame_width} 0)")
        group.append(part_element(str(frame), rows, grids.key))
    extra = set(grids.parts) - {str(frame) for frame in range(picture.frames)}
    if extra:
        raise ArtError(shown_as, f"has grids {', '.join(sorted(extra))} beyond the listed frames")
    ET.SubElement(root, "defs")
    return root


def team_treatment(root, palette, shown_as):
    """What the drawing's root asks of its team shapes with data-team.

    None leaves them clear over the tinted layer; "layer" makes the picture itself a
    team layer, white where they show; a ramp's name paints them in that ramp.
    """
    value = root.get("data-team")
    if value is not None and value != "layer" and (value == TEAM or value not in palette.ramps):
        raise ArtError(shown_as, f'data-team="{value}" is neither "layer" nor a ramp of the palette')
    return value


def white(team):
    """The flat white layer of a team mask."""
    return np.uint8(team[..., None] * np.full(4, 255))


def render_job(job, workshop):
    """Renders one job; returns {picture: RGBA array}."""
    picture = job.picture
    if job.kind == "font":
        return {picture: font.render_sheet(picture, workshop.glyphs, workshop.palette, workshop.shown(job.source))}
    shown_as = workshop.shown(job.source)
    if job.source.suffix == ".px":
        root = grid_drawing(job.source, picture, shown_as)
    else:
        root = workshop.library.load(job.source)
        check_size(picture, *svg_size(root, shown_as), shown_as)
    treatment = team_treatment(root, workshop.palette, shown_as)
    painted = treatment if treatment not in (None, "layer") else None
    body, team = shade(root, workshop.palette, shown_as, painted)
    if treatment == "layer":
        if job.mask is not None:
            raise ArtError(shown_as, 'is a team layer itself (data-team="layer"), so it names no other with data-mask')
        return {picture: white(team)}
    rendered = {picture: body}
    if job.mask is not None:
        rendered[job.mask] = white(team)
    elif team.any() and painted is None:
        raise ArtError(shown_as, "uses the team ramp but names no team layer with data-mask")
    return rendered
