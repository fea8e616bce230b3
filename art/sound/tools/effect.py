"""Renders a sound effect from its recipe to a mono Ogg file of the listed length."""

import tempfile
from pathlib import Path

import numpy as np

import audio
import limiter
import loudness
import sources

# Every effect's peak, once the game's volume for it is applied, stays this far
# below full scale, so that a handful of them starting together do not clip.
CEILING_DB = -6.0
FILE_CEILING_DB = -1.0  # and a quiet effect played at a low volume still fits its own file
MOST_LIMITING_DB = 6.0  # the limiter may take this much off the loudest peaks, and no more
SETTLING_ROUNDS = 6
SETTLED_DB = 0.2
MIX_PEAK_DB = -12.0  # the mix goes into the master chain this low, leaving reverb and drive room
END_FADE = 0.012  # seconds: the last moment is faded out so that a cut tail never clicks
QUALITY = 2  # Vorbis quality for effects (mono)


def mix_layers(recipe, folder):
    """Places every layer at its start times at its relative peak and sums them."""
    placed = []
    for layer in recipe.layers:
        samples = sources.render(layer, folder)
        peak = np.abs(samples).max(initial=0.0)
        if peak == 0.0:
            raise audio.AudioError(f"layer {layer.name} is silent")
        samples = samples * (audio.amplitude(layer.peak_db) / peak)
        placed += [(audio.frames(start), samples) for start in layer.starts]
    mix = np.zeros((max(at + len(s) for at, s in placed), 1))
    for at, samples in placed:
        mix[at : at + len(samples)] += samples
    return mix * (audio.amplitude(MIX_PEAK_DB) / np.abs(mix).max())


def fit_length(samples, duration):
    """Cuts or pads samples to exactly `duration` seconds and fades out the very end."""
    length = audio.frames(duration)
    samples = np.pad(samples, ((0, max(0, length - len(samples))), (0, 0)))[:length].copy()
    fade = audio.frames(END_FADE)
    samples[-fade:] *= np.linspace(1.0, 0.0, fade)[:, None]
    return samples


def level(samples, heard_lufs, volume):
    """Scales an effect so that, played at the game's `volume`, its loudest moment reads
    `heard_lufs`. Peaks above CEILING_DB as played, or FILE_CEILING_DB in the file,
    are limited, by at most MOST_LIMITING_DB; beyond that the effect stays quieter.

    Returns the levelled samples and whether the ceiling kept them below the target.
    """
    volume_db = audio.decibels(volume)
    ceiling_db = min(CEILING_DB - volume_db, FILE_CEILING_DB)
    most_gain_db = ceiling_db + MOST_LIMITING_DB - audio.decibels(np.abs(samples).max())
    gain_db = heard_lufs - (loudness.momentary_max(samples) + volume_db)
    for _ in range(SETTLING_ROUNDS):  # limiting takes a little loudness away; make it up
        held = gain_db >= most_gain_db
        gain_db = min(gain_db, most_gain_db)
        levelled = limiter.limit(samples * audio.amplitude(gain_db), audio.amplitude(ceiling_db))
        shortfall = heard_lufs - (loudness.momentary_max(levelled) + volume_db)
        if held or abs(shortfall) < SETTLED_DB:
            break
        gain_db += shortfall
    return levelled, held


def render(recipe, duration, volume, out_path):
    """Renders `recipe` as an effect of `duration` seconds played at `volume` into `out_path`.

    Returns True when the peak ceiling kept the effect below its target loudness.
    """
    with tempfile.TemporaryDirectory() as folder:
        mix_wav = Path(folder) / "mix.wav"
        audio.write_wav(mix_wav, mix_layers(recipe, folder))
        mixed = audio.read(mix_wav, 1, *recipe.master)
        samples, limited = level(fit_length(mixed, duration), recipe.loudness, volume)
        out_wav = Path(folder) / "out.wav"
        audio.write_wav(out_wav, samples)
        audio.encode_ogg(out_wav, out_path, QUALITY)
    return limited
