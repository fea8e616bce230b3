"""capture.py RAW TRACK [VOLUME]: checks a recording of the game's own output against a music track.

Record the game with SDL's disk driver, which writes what the mixer really
plays (16-bit stereo at 44.1 kHz) to a file:

    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw build/debug/vornholm

For every second of the recording the report says whether it is silent, and
otherwise which moment of the track it is and at what level. Moments that run
on through a silence show that muting left playback going; a run from the
track's end into its start shows that it loops, seam included; a jump back to
0 is a restart.
"""

import argparse
import sys
from pathlib import Path

import numpy as np

import audio
import catalog
import mixdown

SILENT = audio.amplitude(-70.0)  # a stretch this quiet counts as silence
STEP = 1.0  # seconds per line of the report
MATCHED_DB = -25.0  # a residual this far below the recording counts as the track itself


def read_raw(path):
    """Reads a 16-bit little-endian stereo recording as float samples."""
    data = np.fromfile(path, dtype="<i2")
    return data[: len(data) // 2 * 2].reshape(-1, 2).astype(np.float64) / 32768.0


class Locator:
    """Finds where in a looping track a stretch of recording comes from."""

    def __init__(self, track, chunk):
        mono = track.mean(axis=1)
        self.looped = np.concatenate([mono, mono[:chunk]])  # a stretch may straddle the loop's seam
        self.length = len(mono)
        self.size = 1 << int(np.ceil(np.log2(len(self.looped) + chunk)))
        self.spectrum = np.fft.rfft(self.looped, self.size)

    def locate(self, stretch):
        """The offset into the track that matches `stretch` best, the relative residual there in dB
        and the level of the stretch against the track."""
        heard = stretch.mean(axis=1)
        correlation = np.fft.irfft(np.conj(np.fft.rfft(heard, self.size)) * self.spectrum, self.size)
        offset = int(np.argmax(np.abs(correlation[: self.length])))
        wanted = self.looped[offset : offset + len(heard)]
        scale = np.dot(heard, wanted) / max(np.dot(wanted, wanted), 1e-12)
        residual = np.sqrt(np.mean((heard - scale * wanted) ** 2)) / max(np.sqrt(np.mean(heard**2)), 1e-12)
        return offset, audio.decibels(residual), scale


def report(recording, track, gain):
    """Yields one line per STEP seconds: silence, or where in the track it comes from and how loud."""
    step = audio.frames(STEP)
    locator = Locator(track, step)
    yield f"the track is {len(track) / audio.RATE:.2f} s long; it should be heard at {audio.decibels(gain):.1f} dB"
    for at in range(0, len(recording) - step + 1, step):
        stretch = recording[at : at + step]
        moment = f"{at / audio.RATE:6.1f} s"
        if np.abs(stretch).max() < SILENT:
            yield f"{moment}  silent"
            continue
        offset, residual, scale = locator.locate(stretch)
        if residual > MATCHED_DB:
            yield f"{moment}  sound that is not the track (residual {residual:.0f} dB)"
            continue
        yield f"{moment}  the track at {offset / audio.RATE:6.2f} s, {audio.decibels(scale):5.1f} dB (residual {residual:.0f} dB)"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("raw", type=Path, help="the disk driver's recording")
    parser.add_argument("track", help="the music asset, e.g. SndMusicMenu")
    parser.add_argument("volume", nargs="?", type=float, default=0.5, help="the game's volume for it")
    options = parser.parse_args(argv)
    track = audio.read(catalog.PROJECT / "assets" / "sounds" / f"{options.track}.ogg", 2)
    gain = options.volume * mixdown.UNITY * mixdown.POST_GAIN
    for line in report(read_raw(options.raw), track, gain):
        print(line)


if __name__ == "__main__":
    main(sys.argv[1:])
