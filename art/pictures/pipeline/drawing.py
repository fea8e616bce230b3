"""Loads a drawing and everything it borrows, into one SVG tree ready to shade.

A drawing reaches shared parts with <use href="FILE#ID"/> (or "#ID" for its own
defs) and shared paints with fill="url(FILE#ID)". FILE is looked for beside the
drawing first, then in the stock of parts, art/pictures/parts/. A .px file is
read as character grids (see grids.py). Every <use> becomes a group holding a
copy of its part, so the tree that leaves here has no references but to the
paints gathered in its <defs>.

data-scatter="COUNT SEED WIDTH HEIGHT" on a <use> strews COUNT copies over a
WIDTH x HEIGHT area, the same way every time for the same SEED.

Lettering is set from the game's own glyphs: <text x="4" y="2" data-scale="2">PLAY</text>
becomes a path of squares (x, y is the top left; text-anchor="middle" centres the
line on x), which is then shaded like any other shape.
"""
import copy
import random
import re
import xml.etree.ElementTree as ET
from pathlib import Path

from .errors import ArtError
from .font import lettering_path
from .grids import grids_document, parse_grids

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
PAINTS = {"pattern", "filter", "linearGradient", "radialGradient"}
NOT_DRAWN = {"style", "defs", "title", "desc", "metadata"}
URL = re.compile(r"url\(\s*([^#)\s]*)#([^)\s]+)\s*\)")
PAINTED_ATTRIBUTES = ("fill", "stroke", "filter")


def strip_namespaces(root):
    """Drops the SVG namespace from every tag, so that the code can say "use" and "g"."""
    for element in root.iter():
        if isinstance(element.tag, str) and element.tag.startswith("{"):
            element.tag = element.tag.split("}", 1)[1]
        if XLINK_HREF in element.attrib:
            element.set("href", element.attrib.pop(XLINK_HREF))
    return root


class Library:
    """Finds and caches the documents that drawings borrow from.

    `root` is the project's root (errors name files from there); `stock` is the
    folder of shared parts.
    """

    def __init__(self, root, stock, glyphs):
        self.root, self.stock, self.glyphs = root, stock, glyphs
        self.documents = {}
        self.paints = {}  # (file, id) -> the id of its copy in the rendered tree
        self.paint_origins = {}  # the other way round

    def shown(self, path):
        """A path as errors show it."""
        try:
            return str(path.relative_to(self.root))
        except ValueError:
            return str(path)

    def find(self, name, home):
        """The file `name` as seen from the drawing or part file `home`."""
        for folder in (home.parent, self.stock):
            if (folder / name).is_file():
                return (folder / name).resolve()
        raise ArtError(self.shown(home), f"no file {name} beside it or in {self.shown(self.stock)}")

    def document(self, path):
        """The parsed document at `path`, with its references made absolute."""
        if path not in self.documents:
            try:
                text = path.read_text(encoding="utf-8")
                if path.suffix == ".px":
                    root = grids_document(parse_grids(text, self.shown(path)))
                else:
                    root = strip_namespaces(ET.fromstring(text))
            except ET.ParseError as error:
                raise ArtError(self.shown(path), f"is not well-formed SVG: {error}") from None
            self.localise(root, path)
            self.documents[path] = root
        return self.documents[path]

    def localise(self, root, home):
        """Rewrites the references in a document read from `home` so they no longer depend on it.

        A part's href becomes "ABSOLUTE PATH#ID"; a paint's url() becomes the id
        of a copy gathered in `paints`, unique across all files.
        """
        for element in root.iter():
            href = element.get("href")
            if element.tag == "use" and href is not None:
                file, _, ident = href.partition("#")
                if not ident:
                    raise ArtError(self.shown(home), f"<use href={href!r}> names no part (FILE#ID)")
                element.set("href", f"{self.find(file, home) if file else home}#{ident}")
            for attribute in PAINTED_ATTRIBUTES:
                value = element.get(attribute)
                if value and "url(" in value:
                    element.set(attribute, URL.sub(lambda m: self.paint_reference(m, home), value))

    def paint_reference(self, match, home):
        """Registers the paint that a url() points at and returns the url() of its copy."""
        path = self.find(match[1], home) if match[1] else home
        key = (path, match[2])
        if key not in self.paints:
            self.paints[key] = f"paint{len(self.paints)}"
            self.paint_origins[self.paints[key]] = key
        return f"url(#{self.paints[key]})"

    def paint(self, ident):
        """A fresh copy of the paint element registered under `ident`."""
        path, original = self.paint_origins[ident]
        element = self.document(path).find(f".//*[@id='{original}']")
        if element is None or element.tag not in PAINTS:
            raise ArtError(self.shown(path), f"has no pattern, gradient or filter called {original}")
        element = copy.deepcopy(element)
        element.set("id", ident)
        return element

    def part(self, reference, user):
        """A fresh copy of the part that an absolute href points at."""
        file, _, ident = reference.rpartition("#")
        found = self.document(Path(file)).find(f".//*[@id='{ident}']")
        if found is None:
            raise ArtError(self.shown(Path(file)), f"has no part called {ident} (used by {user})")
        found = copy.deepcopy(found)
        found.attrib.pop("id")
        return found

    def expand(self, element, user):
        """Replaces every <use> under `element` with a group of copies of its part."""
        for child in list(element):
            if child.tag == "use":
                self.expand_use(child, user)
            elif child.tag == "text":
                self.set_lettering(child, user)
            self.expand(child, user)

    def set_lettering(self, text, user):
        """Turns a <text> into the path of its glyphs, keeping its class and transform."""
        try:
            x, y = float(text.attrib.pop("x", 0)), float(text.attrib.pop("y", 0))
            scale = int(text.attrib.pop("data-scale", 1))
        except ValueError:
            raise ArtError(user, "<text> needs numbers for x and y and a whole data-scale") from None
        anchor = text.attrib.pop("text-anchor", "start")
        if anchor not in ("start", "middle", "end") or len(text):
            raise ArtError(user, "<text> holds one plain line; text-anchor is start, middle or end")
        line = (text.text or "").strip()
        text.tag, text.text = "path", None
        text.set("d", lettering_path(line, self.glyphs, x, y, scale, anchor) if line else "M0 0")

    def expand_use(self, use, user):
        """Turns one <use> into a group, keeping its class and transform."""
        part = self.part(use.attrib.pop("href"), user)
        try:
            count, seed, width, height = map(int, use.attrib.pop("data-scatter", "1 0 0 0").split())
        except ValueError:
            raise ArtError(user, 'data-scatter needs "COUNT SEED WIDTH HEIGHT"') from None
        x, y = float(use.attrib.pop("x", 0)), float(use.attrib.pop("y", 0))
        use.tag = "g"
        rng = random.Random(seed)
        # Copies further down are drawn later, so they overlap the ones above.
        for dy, dx in sorted((rng.randint(0, height), rng.randint(0, width)) for _ in range(count)):
            ET.SubElement(use, "g", transform=f"translate({x + dx} {y + dy})").append(copy.deepcopy(part))

    def load(self, path):
        """The drawing at `path` with its parts expanded and the paints it uses in its <defs>."""
        source = copy.deepcopy(self.document(path.resolve()))
        root = ET.Element("svg", {k: v for k, v in source.attrib.items()})
        root.extend(element for element in source if element.tag not in NOT_DRAWN)
        self.expand(root, self.shown(path))
        defs = ET.SubElement(root, "defs")
        # In a fixed order, so that the tree is the same in every run.
        wanted, gathered = sorted(self.used_paints(root)), set()
        while wanted:
            ident = wanted.pop(0)
            if ident in gathered:
                continue
            gathered.add(ident)
            paint = self.paint(ident)
            self.expand(paint, self.shown(path))
            defs.append(paint)
            wanted.extend(sorted(self.used_paints(paint) - gathered))
        return root

    @staticmethod
    def used_paints(element):
        """The ids of the paints that `element` and its descendants point at."""
        found = set()
        for child in element.iter():
            for attribute in PAINTED_ATTRIBUTES:
                found.update(re.findall(r"url\(#([^)]+)\)", child.get(attribute, "")))
        return found
