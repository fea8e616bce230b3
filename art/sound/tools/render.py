"""render.py [OUTDIR] [--only NAME ...]: renders the game's music and effects as Ogg files.

Every sound listed in assets/sounds.tsv is made from its source under
art/sound/ (a tune in music/ or a recipe in effects/) and written to OUTDIR as
NAME.ogg; OUTDIR defaults to the project's assets/sounds/. `--only` renders
just the named sounds. The output repeats to the byte.
"""

import argparse
import sys
from multiprocessing import Pool
from pathlib import Path

import audio
import catalog
import effect
import midi
import music
import recipe

PROCESSES = 4


def render_one(job):
    """Renders one sound; returns a line for the log, or raises with the sound's name in the message."""
    sound, out_dir = job
    out = Path(out_dir) / f"{sound.name}.ogg"
    try:
        if sound.is_music:
            mode, length, tail = music.render(sound.source, out)
            return f"{sound.name:26} {mode} of {length:.2f} s ({tail:.2f} s of tail {'wrapped' if mode == 'loop' else 'cut'})"
        limited = effect.render(recipe.load(sound.source), sound.seconds, sound.volume, out)
        return f"{sound.name:26} {sound.seconds:.2f} s" + ("  (held below its loudness by the peak ceiling)" if limited else "")
    except (audio.AudioError, recipe.RecipeError, music.MusicError, midi.MidiError) as error:
        raise RuntimeError(f"{sound.name}: {error}") from None


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("outdir", nargs="?", default=catalog.PROJECT / "assets" / "sounds", type=Path)
    parser.add_argument("--only", nargs="+", default=[], metavar="NAME", dest="names", help="render only these sounds")
    options = parser.parse_args(argv)
    try:
        listed = catalog.sounds()
    except catalog.CatalogError as error:
        sys.exit(f"render: {error}")
    unknown = set(options.names) - {s.name for s in listed}
    if unknown:
        sys.exit(f"render: not in assets/sounds.tsv: {', '.join(sorted(unknown))}")
    chosen = [s for s in listed if not options.names or s.name in options.names]
    try:
        catalog.check_sources(chosen)
    except catalog.CatalogError as error:
        sys.exit(f"render: {error}")
    options.outdir.mkdir(parents=True, exist_ok=True)
    with Pool(PROCESSES) as pool:
        try:
            for line in pool.imap(render_one, [(s, options.outdir) for s in chosen]):
                print(line, flush=True)
        except RuntimeError as error:
            sys.exit(f"render: {error}")


if __name__ == "__main__":
    main(sys.argv[1:])
