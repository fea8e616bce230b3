"""Tests of the picture pipeline, run on a small scratch project with a list of its own.

Run with: /usr/bin/python3 -m unittest discover -s art/pictures/tests
"""
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

ART = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ART))

from pipeline.errors import ArtError  # noqa: E402
from pipeline.font import CHARACTERS, load_glyphs  # noqa: E402

LIST = """name\tgroup\twidth\theight\tframes\tsize\tanchor\tshows
ImgFontPressStart2PWhite\tfonts\t9\t10\t95\tfixed\t\tlettering
ImgFontPressStart2PNoSpaceWhite\tfonts\t7\t8\t95\tfixed\t\tlettering
ImgFigure\tunits\t6\t5\t2\tfixed\t\ta drawn figure
ImgFigureClothes\tunits\t6\t5\t2\tfixed\t\tits team layer
ImgGem\tmarks\t3\t2\t2\tfixed\t\ta pixel grid
ImgPlaque\thud\t60\t20\t1\tfitted\t\ta plain plaque
"""
FIGURE = """<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="5" data-mask="ImgFigureClothes">
<rect class="stone3 edge" x="1" y="1" width="3" height="3"/><rect class="team3" x="7" y="1" width="3" height="3"/>
</svg>"""
PLAQUE = '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="20"><rect class="wood2" width="60" height="20"/></svg>'
GEM = """a=gold4 b=red3

0   1
ab. .ba
.a. .b.
"""


def read(path):
    """The pixels of a PNG file."""
    with Image.open(path) as image:
        return np.array(image.convert("RGBA"))


class ScratchProject(unittest.TestCase):
    """A project holding the pipeline, its palette, font and parts, and the list above."""

    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        art = self.root / "art" / "pictures"
        shutil.copytree(ART, art, ignore=shutil.ignore_patterns("src", "tests", "__pycache__"))
        (self.root / "assets").mkdir()
        (self.root / "assets" / "pictures.tsv").write_text(LIST)
        self.draw("units/ImgFigure.svg", FIGURE.format(width=12))
        self.draw("marks/ImgGem.px", GEM)
        self.draw("hud/ImgPlaque.svg", PLAQUE)

    def draw(self, name, text):
        """Writes a source under art/pictures/src/."""
        path = self.root / "art" / "pictures" / "src" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))

    def render(self, *arguments):
        """Runs the project's render tool; returns its exit status and what it printed."""
        result = subprocess.run(
            ["/usr/bin/python3", str(self.root / "art" / "pictures" / "render"), *arguments],
            capture_output=True, text=True, check=False,
        )
        return result.returncode, result.stdout + result.stderr

    def asset(self, name):
        """The path of a rendered file under assets/."""
        return self.root / "assets" / name


class RenderTest(ScratchProject):
    def test_each_source_reaches_its_picture(self):
        status, said = self.render()
        self.assertEqual(status, 0, said)
        self.assertIn("2 glyph sheets and 3 drawings", said)
        self.assertEqual(read(self.asset("fonts/ImgFontPressStart2PWhite.png")).shape, (10, 855, 4))
        figure, team = read(self.asset("units/ImgFigure.png")), read(self.asset("units/ImgFigureClothes.png"))
        self.assertEqual(figure.shape, team.shape)
        self.assertTrue((team[2, 8] == 255).all(), "the team shape is white in its layer")
        self.assertEqual(team[2, 2, 3], 0, "the stone is not in the team layer")
        gem = read(self.asset("marks/ImgGem.png"))
        self.assertEqual(gem.shape, (2, 6, 4))
        self.assertEqual([gem[0, 0, 3], gem[0, 2, 3], gem[1, 1, 3]], [255, 0, 255])
        self.assertEqual(read(self.asset("hud/ImgPlaque.png")).shape, (20, 60, 4))

    def test_a_listed_picture_without_a_source_fails_and_is_named(self):
        (self.root / "art" / "pictures" / "src" / "hud" / "ImgPlaque.svg").unlink()
        for arguments in ((), ("ImgGem",), ("--check",)):
            with self.subTest(arguments=arguments):
                status, said = self.render(*arguments)
                self.assertEqual(status, 1)
                self.assertIn("ImgPlaque: no source in art/pictures/src/hud/", said)
        self.assertFalse(self.asset("hud/ImgPlaque.png").exists(), "nothing is made in its place")

    def test_rendering_again_gives_the_same_bytes(self):
        self.render()
        first = {path: path.read_bytes() for path in (self.root / "assets").rglob("*.png")}
        shutil.rmtree(self.root / "assets" / "units")
        self.render()
        self.assertEqual(first, {path: path.read_bytes() for path in (self.root / "assets").rglob("*.png")})

    def test_a_drawing_of_the_wrong_size_names_its_file_and_the_listed_size(self):
        self.draw("units/ImgFigure.svg", FIGURE.format(width=11))
        self.draw("marks/ImgGem.px", GEM.replace("ab. .ba", "ab.. .ba"))
        status, said = self.render()
        self.assertEqual(status, 1)
        self.assertIn("art/pictures/src/units/ImgFigure.svg: is 11x5, but assets/pictures.tsv lists ImgFigure as "
                      "2 frames of 6x5 (12x5)", said)
        self.assertIn("art/pictures/src/marks/ImgGem.px: frame 0 is 4x2", said)

    def test_faults_in_a_source_are_named(self):
        cases = {
            "units/ImgFigure.svg": (FIGURE.format(width=12).replace("stone3", "stone9"), "unknown class 'stone9'"),
            "hud/ImgPlaque.svg": ('<svg width="60" height="20"><use href="trim.px#nothing"/></svg>',
                                  "art/pictures/parts/trim.px: has no part called nothing"),
            "hud/ImgPlaqe.svg": ('<svg width="60" height="20"/>', "no picture ImgPlaqe in assets/pictures.tsv"),
            "marks/ImgPlaque.svg": ('<svg width="60" height="20"/>', "ImgPlaque belongs in src/hud/"),
        }
        for name, (text, message) in cases.items():
            with self.subTest(name=name):
                self.setUp()
                self.draw(name, text)
                status, said = self.render()
                self.assertEqual(status, 1)
                self.assertIn(message, said)

    def test_lettering_is_set_from_the_game_glyphs(self):
        self.draw("hud/ImgPlaque.svg", """<svg width="60" height="20">
            <text class="steel6" x="30" y="2" data-scale="2" text-anchor="middle">HH</text></svg>""")
        self.assertEqual(self.render("ImgPlaque")[0], 0)
        rows, columns = np.nonzero(read(self.asset("hud/ImgPlaque.png"))[..., 3])
        # Two glyphs 7 px apart, less the last clear column, at twice the size: 26 px centred on 30.
        self.assertEqual((columns.min(), columns.max(), rows.min()), (17, 42, 2))

    def test_see_through_shapes_keep_their_opacity_and_stay_out_of_the_outline(self):
        self.draw("marks/ImgGem.svg", """<svg width="6" height="2" class="outline">
            <rect class="steel0 glass3" x="0" y="0" width="3" height="2"/>
            <rect class="gold4 glass7" x="3" y="0" width="1" height="2"/></svg>""")
        (self.root / "art" / "pictures" / "src" / "marks" / "ImgGem.px").unlink()
        self.assertEqual(self.render("ImgGem")[0], 0)
        alpha = read(self.asset("marks/ImgGem.png"))[..., 3]
        # Three eighths and seven eighths of 255, and no ring round either shape.
        self.assertEqual(alpha[0].tolist(), [96, 96, 96, 223, 0, 0])

    def test_team_shapes_can_be_painted_or_drawn_as_a_layer_of_their_own(self):
        # Painted: the figure is complete in blue and its layer is still written.
        self.draw("units/ImgFigure.svg", FIGURE.format(width=12).replace("<svg ", '<svg data-team="blue" '))
        self.assertEqual(self.render()[0], 0)
        figure, team = read(self.asset("units/ImgFigure.png")), read(self.asset("units/ImgFigureClothes.png"))
        self.assertEqual(tuple(figure[2, 8]), (0x34, 0x70, 0xCC, 255), "blue3 where team3 was drawn")
        self.assertTrue((team[2, 8] == 255).all())
        # A layer of its own: white where the team shows, clear where stone hides it.
        self.draw("hud/ImgPlaque.svg", """<svg width="60" height="20" data-team="layer">
            <rect class="team3" width="20" height="20"/><rect class="stone3" x="10" width="20" height="20"/></svg>""")
        self.assertEqual(self.render("ImgPlaque")[0], 0)
        plaque = read(self.asset("hud/ImgPlaque.png"))
        self.assertEqual([plaque[5, 5, 3], plaque[5, 15, 3], plaque[5, 40, 3]], [255, 0, 0])
        self.assertTrue((plaque[5, 5] == 255).all())
        self.draw("units/ImgFigure.svg", FIGURE.format(width=12).replace("<svg ", '<svg data-team="teal" '))
        status, said = self.render()
        self.assertEqual(status, 1)
        self.assertIn('data-team="teal" is neither "layer" nor a ramp of the palette', said)

    def test_a_recoloured_group_keeps_the_steps_of_its_shapes(self):
        # The greyed state of a button: the same drawing, every shape moved into one ramp.
        self.draw("hud/ImgPlaque.svg", """<svg width="60" height="20">
            <rect class="gold4" width="10" height="20"/>
            <g class="as-stone"><rect class="gold4" x="10" width="10" height="20"/>
            <g class="as-blue"><rect class="red2" x="20" width="10" height="20"/></g></g></svg>""")
        self.assertEqual(self.render("ImgPlaque")[0], 0)
        plaque = read(self.asset("hud/ImgPlaque.png"))
        self.assertEqual([tuple(plaque[5, x, :3]) for x in (5, 15, 25)],
                         [(0xF6, 0xC8, 0x3C), (0xB3, 0xA9, 0xA2), (0x66, 0x5C, 0x70)], "gold4, stone4, and stone2 inside a nested as-blue")
        self.draw("hud/ImgPlaque.svg", '<svg width="60" height="20"><g class="as-teal"/></svg>')
        status, said = self.render("ImgPlaque")
        self.assertEqual(status, 1)
        self.assertIn("class 'as-teal' names no ramp of the palette", said)

    def test_team_colour_needs_a_layer_to_go_to(self):
        self.draw("units/ImgFigure.svg", FIGURE.format(width=12).replace(' data-mask="ImgFigureClothes"', ""))
        status, said = self.render()
        self.assertEqual(status, 1)
        self.assertIn("uses the team ramp but names no team layer with data-mask", said)


class CheckTest(ScratchProject):
    def test_check_names_stale_missing_and_unlisted_files(self):
        self.render()
        self.assertEqual(self.render("--check")[0], 0)
        self.draw("marks/ImgGem.px", GEM.replace("b=red3", "b=blue3"))
        self.asset("hud/ImgPlaque.png").unlink()
        self.asset("hud/ImgOld.png").write_bytes(b"")
        status, said = self.render("--check")
        self.assertEqual(status, 1)
        self.assertIn("assets/marks/ImgGem.png: stale", said)
        self.assertIn("assets/hud/ImgPlaque.png: missing", said)
        self.assertIn("assets/hud/ImgOld.png: not in assets/pictures.tsv", said)
        self.assertNotIn("ImgFigure", said)


class FontTest(unittest.TestCase):
    def test_the_source_covers_every_printable_character_and_keeps_column_6_clear(self):
        glyphs = load_glyphs(ART / "font.txt")
        self.assertEqual(sorted(glyphs), sorted(CHARACTERS))
        self.assertFalse(any(glyph[:, 6].any() for glyph in glyphs.values()))
        self.assertTrue(all(glyphs[c].any() for c in CHARACTERS if c != " "))

    def test_a_missing_glyph_is_named(self):
        with tempfile.TemporaryDirectory() as scratch:
            source = Path(scratch) / "font.txt"
            lines = (ART / "font.txt").read_text().rstrip("\n").splitlines()
            # Drop the last glyph of the last block, the tilde.
            lines[-9:] = [line.rsplit(" ", 1)[0] for line in lines[-9:]]
            source.write_text("\n".join(lines))
            with self.assertRaisesRegex(ArtError, "has no glyph for '~'"):
                load_glyphs(source)

if __name__ == "__main__":
    unittest.main()
