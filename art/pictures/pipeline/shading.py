"""Shades an expanded drawing into palette pixels, with hard edges and light from the upper left.

The drawing is rasterised twice. The first pass learns how bright each pixel is:
every shape is painted the grey that encodes its step, and the tones (dim, lit,
patterns) darken or lighten what lies under them. The second pass learns which
shape owns each pixel: every shape gets a colour of its own. The owner's ramp and
the brightness then pick one palette colour, so shading can never leave the
palette. Effects named by class act on the owners of their subtree:

    steel3, team4 ...   ramp and step, 0 (ink) to 6 (glint); inherited
    ln / puff           stroke only / stroke and fill
    dim dim2 lit lit2   move whatever is underneath down or up its ramp
    formN               N px shade crescent at the lower right, a thinner highlight opposite
    castN               N px shadow on whatever is behind, down and a little right
    edge                1 px dark contour on whatever is behind
    glassN              see-through, N eighths opaque; inherited, and never outlined
    as-RAMP             everything inside in that ramp, each shape at its own step; the outermost wins
    outline             (on the root) a selective outline round the silhouette
A see-through shape does not mix with what it covers in the drawing: its pixels
simply let the game's backdrop show through, so it suits glows, ice and shadows
that lie over nothing else of their own picture.
Gradients are dithered: their stops carry the step classes.
"""
import io
import re
import subprocess
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image

from .errors import ArtError
from .palette import TEAM

SHAPES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"}
# Tones: an overlay colour and how many sixteenths of it, about one step each.
TONES = {"dim": ("#000", 1), "dim2": ("#000", 2), "lit": ("#fff", 1), "lit2": ("#fff", 2)}
PENS = {"ln", "puff"}
EFFECT = re.compile(r"edge|form[1-9]|cast[1-9]")
GLASS = re.compile(r"glass([1-7])")
RECOLOUR = re.compile(r"as-([a-z]+)")
OPAQUE = 255
ROOT_FLAGS = {"outline"}
# A step s is drawn as the grey 104 + 8 s, so that a sixteenth of black or white moves it about one step.
GREY_BASE, GREY_STEP = 104, 8
DITHER = np.array([[0.31, 0.56], [0.69, 0.44]])
CROSS = ((1, 0), (-1, 0), (0, 1), (0, -1))


def grey(step):
    """The grey that encodes a step in the brightness pass."""
    return "#" + f"{GREY_BASE + GREY_STEP * step:02x}" * 3


class Walk:
    """Collects a drawing's shapes and effects in drawing order, painting it for the brightness pass."""

    def __init__(self, palette, shown_as, paints):
        self.palette, self.shown_as, self.paints = palette, shown_as, paints
        self.owners = []  # (element, pen) of every shape that owns pixels; owner k + 1
        self.ramps = [0]  # ramp index per owner; 0 is "nobody"
        self.dithered = [False]
        self.alphas = [OPAQUE]  # opacity per owner, from glassN
        self.tones = []  # shapes that only shade
        self.effects = []  # (class, first owner, owner after the last)

    def classes(self, element):
        """The element's classes, with a clear error for any the pipeline does not know."""
        names = element.get("class", "").split()
        for name in names:
            known = self.palette.is_ink(name) or name in TONES or name in PENS or EFFECT.fullmatch(name)
            known = known or GLASS.fullmatch(name)
            recolour = RECOLOUR.fullmatch(name)
            if recolour and recolour[1] not in self.palette.ramps:
                raise ArtError(self.shown_as, f"class {name!r} names no ramp of the palette")
            known = known or recolour
            if not known and not (element.tag == "svg" and name in ROOT_FLAGS):
                raise ArtError(self.shown_as, f"unknown class {name!r} on <{element.tag}>")
        return names

    @staticmethod
    def paint(element, pen, colour):
        """Fills and strokes a shape as its pen says."""
        element.set("fill", "none" if pen == "ln" else colour)
        element.set("stroke", colour if pen else "none")

    def visit(self, element, ink="steel0", pen=None, alpha=OPAQUE, recolour=None):
        """Walks `element` and its subtree with the inherited ink, pen, opacity and recolouring."""
        names = self.classes(element)
        first = len(self.ramps)
        for name in names:
            if name in TONES or self.palette.is_ink(name):
                ink = name
            elif name in PENS:
                pen = name
            elif GLASS.fullmatch(name):
                alpha = round(OPAQUE * int(name[-1]) / 8)
            elif RECOLOUR.fullmatch(name):
                recolour = recolour or name[3:]  # the outermost wins: a greyed button greys all of it
        link = re.fullmatch(r"url\(#(.*)\)", element.get("fill", ""))
        if link and link[1] not in self.paints:
            raise ArtError(self.shown_as, f"fill {element.get('fill')} names no paint")
        if element.tag == "stop":
            step = int(ink[-1]) if ink not in TONES else 3
            element.set("stop-color", grey(step))
        elif element.tag in SHAPES:
            self.shape(element, ink, pen, link, alpha, recolour)
        for child in element:
            self.visit(child, ink, pen, alpha, recolour)
        self.effects.extend((name, first, len(self.ramps)) for name in names if EFFECT.fullmatch(name))

    def shape(self, element, ink, pen, link, alpha, recolour=None):
        """Sorts one shape into the owners or the tones."""
        paint = self.paints[link[1]] if link else None
        if (paint is not None and paint.tag == "pattern") or (element.get("filter") and ink not in TONES):
            self.tones.append(element)
        elif ink in TONES:
            colour, sixteenths = TONES[ink]
            self.paint(element, pen, colour)
            element.set("opacity", str(sixteenths / 16))
            self.tones.append(element)
        else:
            if paint is not None:
                stops = [stop for stop in paint if stop.tag == "stop"]
                ink = stops[0].get("class", ink).split()[0] if stops else ink
                if not self.palette.is_ink(ink):
                    raise ArtError(self.shown_as, f"gradient {link[1]} needs a step class on its first stop")
            else:
                self.paint(element, pen, grey(int(ink[-1])))
            self.owners.append((element, pen))
            self.ramps.append(self.palette.index(recolour or re.sub(r"\d$", "", ink)))
            self.dithered.append(paint is not None)
            self.alphas.append(alpha)


def rasterise(root, shown_as):
    """Rasterises an SVG tree with rsvg-convert; returns RGBA as a signed array."""
    result = subprocess.run(["rsvg-convert"], input=ET.tostring(root), capture_output=True, check=False)
    if result.returncode:
        raise ArtError(shown_as, f"rsvg-convert failed: {result.stderr.decode(errors='replace').strip()}")
    with Image.open(io.BytesIO(result.stdout)) as image:
        return np.array(image.convert("RGBA")).astype(int)


def shift(values, dx, dy):
    """`values` moved by dx, dy, repeating the border into the gap."""
    n = max(abs(dx), abs(dy))
    height, width = values.shape
    return np.pad(values, n, mode="edge")[n - dy : n - dy + height, n - dx : n - dx + width]


def apply_effects(effects, owner, level):
    """Applies edge, form and cast to the brightness; returns it with the contour mask and the shade."""
    shade = np.zeros_like(level)
    contour = np.zeros(owner.shape, bool)
    for effect, first, after in effects:
        inside, behind = (owner >= first) & (owner < after), owner < first
        if effect == "edge":
            contour |= behind & np.any([shift(inside, *d) for d in CROSS], 0)
            continue
        n = int(effect[-1])
        if effect.startswith("cast"):
            shade[behind & np.any([shift(inside, k // 2, k) for k in range(1, n + 1)], 0)] = 1
        else:
            dark = inside & (shift(behind, -n, -(n + 1) // 2) | shift(behind, -(n // 3), -n))
            lit = inside & ~dark & shift(behind, (n + 2) // 3, (n + 1) // 2)
            level = level + lit.astype(int) - dark
    return level, contour, shade


def shade(root, palette, shown_as, painted=None):
    """Renders an expanded drawing; returns (RGBA pixels, team mask).

    With `painted`, a ramp's name, the team shapes are painted in that ramp at the
    steps they were drawn with, instead of being left clear for the tinted layer.
    """
    defs = root.find("defs")
    paints = {paint.get("id"): paint for paint in (defs if defs is not None else [])}
    walk = Walk(palette, shown_as, paints)
    walk.visit(root)
    if len(walk.owners) >= 1 << 16:
        raise ArtError(shown_as, "has more than 65535 shapes")
    root.attrib.update({"xmlns": "http://www.w3.org/2000/svg", "shape-rendering": "crispEdges"})
    root.attrib.setdefault("stroke-linecap", "round")
    root.attrib.setdefault("stroke-linejoin", "round")

    level = (rasterise(root, shown_as)[..., 0] - GREY_BASE) / GREY_STEP
    for element in walk.tones:
        element.set("display", "none")
    for k, (element, pen) in enumerate(walk.owners, 1):
        Walk.paint(element, pen, f"#{k:06x}")
    pixels = rasterise(root, shown_as)
    owner = np.where(pixels[..., 3] > 127, pixels[..., 1] << 8 | pixels[..., 2], 0)
    solid = owner > 0
    height, width = owner.shape
    screen = np.tile(DITHER, (height // 2 + 1, width // 2 + 1))[:height, :width]
    level = np.floor(level + np.where(np.array(walk.dithered)[owner], screen, 0.5)).astype(int)

    level, contour, cast = apply_effects(walk.effects, owner, level)
    level = np.clip(level - cast, 0, 6)
    level[contour] = np.clip(level[contour] - 2, 0, 1)
    ramp = np.array(walk.ramps)[owner]
    team = solid & (ramp == palette.index(TEAM))
    if painted is not None:
        ramp = np.where(team, palette.index(painted), ramp)
    body = palette.table[ramp, level] * solid[..., None]
    alpha = np.array(walk.alphas)[owner]
    body[..., 3] = body[..., 3] * alpha // OPAQUE
    if "outline" in root.get("class", "").split():
        outline(body, solid & (alpha == OPAQUE), ramp, level, team, palette)
    return body.astype(np.uint8), team


def outline(body, solid, ramp, level, team, palette):
    """Rings the solid silhouette in the darkest step of whatever it wraps, softer above bright tops.

    See-through pixels count as outside, so a shadow or glow is neither ringed nor rings.
    """
    inked = np.where(team, palette.index("steel"), ramp)
    for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
        rim = ~solid & shift(solid, dx, dy)
        step = (shift(level, dx, dy) >= 5) & (dy < 0)
        body[rim] = palette.table[shift(inked, dx, dy), step.astype(int)][rim]
