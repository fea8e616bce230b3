"""measure.py [DIR] [--only NAME ...]: measures the rendered sounds and draws a spectrogram of each.

For every sound of assets/sounds.tsv found in DIR (default: the project's
assets/sounds/) it prints the length, the peak, the loudness of the file and
the loudness as the game plays it (with the game's volume for that sound), when
its loudest moment comes (where a blow or a spell's beat lands), and for loops
how well the end meets the start. It then mixes the busiest moment of
the last level, to show that the mixer's sum stays below full scale, and draws
one spectrogram per sound into art/sound/out/spectrograms/.
"""

import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np

import audio
import catalog
import loudness
import mixdown
import music

SIZE_LIMIT = 3 * 1024 * 1024
PICTURES = catalog.SOUND_DIR / "out" / "spectrograms"


def channels_of(path):
    """The number of channels of an audio file."""
    return int(audio.run(["soxi", "-c", str(path)]).decode().strip())


def seam_jump(samples):
    """How far a loop's last frame jumps to its first, against the typical step between frames.

    About 1 for a seamless loop; a click across the seam reads tens or more.
    """
    steps = np.abs(np.diff(samples, axis=0)).max(axis=1)
    return float(np.abs(samples[0] - samples[-1]).max() / max(np.median(steps), 1e-9))


def loudest_moment(samples):
    """When, in seconds, the loudest 10 ms of a sound begin: where a blow or a spell's beat lands."""
    window = audio.frames(0.01)
    usable = len(samples) // window * window
    power = (samples[:usable] ** 2).sum(axis=1).reshape(-1, window).sum(axis=1)
    return int(np.argmax(power)) * window / audio.RATE


def spectrogram(path, picture, title):
    """Draws a spectrogram PNG of an audio file with sox."""
    audio.run(["sox", "-R", str(path), "-n", "remix", "-", "spectrogram", "-x", "600", "-y", "257", "-z", "90",
               "-t", title, "-o", str(picture)])


def measure(sound, path):
    """One row of the table for a sound: its figures as a dict."""
    samples = audio.read(path, channels_of(path))
    volume_db = audio.decibels(sound.volume)
    played = audio.decibels(np.abs(samples).max()) + volume_db + audio.decibels(mixdown.UNITY)
    row = {
        "name": sound.name,
        "seconds": audio.seconds(samples),
        "listed": sound.seconds,
        "volume": sound.volume,
        "peak": audio.decibels(np.abs(samples).max()),
        "played_peak": played,
        "loudest": loudness.momentary_max(samples),
        "heard": loudness.momentary_max(samples) + volume_db,
        "integrated": loudness.integrated(samples),
        "loudest_at": loudest_moment(samples),
        "seam": seam_jump(samples) if sound.is_music and music.render_mode(sound.source.read_text()) == "loop" else None,
        "bytes": path.stat().st_size,
    }
    return row


def print_table(rows):
    """Prints the figures as a Markdown table."""
    print("| sound | s (listed) | vol | peak dBFS | played peak | loudest LUFS | heard LUFS | integrated | loudest at | seam | KB |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        seam = f"{r['seam']:.1f}" if r["seam"] is not None else ""
        print(f"| {r['name']} | {r['seconds']:.2f} ({r['listed']:g}) | {r['volume']:g} | {r['peak']:.1f} | "
              f"{r['played_peak']:.1f} | {r['loudest']:.1f} | {r['heard']:.1f} | {r['integrated']:.1f} | {r['loudest_at']:.2f} | {seam} | "
              f"{r['bytes'] / 1024:.0f} |")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir", nargs="?", default=catalog.PROJECT / "assets" / "sounds", type=Path)
    parser.add_argument("--only", nargs="+", default=[], metavar="NAME", dest="names",
                        help="measure only these sounds, without the busiest mix")
    parser.add_argument("--pictures", default=PICTURES, type=Path, help="where the spectrograms go")
    options = parser.parse_args(argv)
    listed = catalog.sounds()
    chosen = [s for s in listed if not options.names or s.name in options.names]
    missing = [s.name for s in chosen if not (options.dir / f"{s.name}.ogg").exists()]
    if missing:
        sys.exit(f"measure: not rendered in {options.dir}: {', '.join(missing)}")
    options.pictures.mkdir(parents=True, exist_ok=True)
    rows = []
    for sound in chosen:
        path = options.dir / f"{sound.name}.ogg"
        rows.append(measure(sound, path))
        spectrogram(path, options.pictures / f"{sound.name}.png", f"{sound.name}: {sound.description}")
    print_table(rows)
    total = sum(r["bytes"] for r in rows)
    print(f"\ntotal {total / 1024 / 1024:.2f} MB of {SIZE_LIMIT / 1024 / 1024:.0f} MB")
    if options.names:
        return
    busiest = mixdown.busiest_battle(listed, options.dir)
    print(f"busiest battle moment: the mixer's sum peaks at {busiest['peak']:.1f} dBFS, {busiest['clipped']} frames "
          f"clipped, {busiest['limited']:.0%} of the time in the soft limit; music {busiest['music']:.1f} LUFS, "
          f"effects {busiest['effects']:.1f} LUFS (integrated, in the mixer)")
    audio.write_wav(options.pictures.parent / "busiest.wav", busiest["samples"])
    spectrogram(options.pictures.parent / "busiest.wav", options.pictures.parent / "busiest.png", "busiest battle moment")
    if total > SIZE_LIMIT or busiest["clipped"]:
        sys.exit("measure: over the size limit or clipping")


if __name__ == "__main__":
    main(sys.argv[1:])
