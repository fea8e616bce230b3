"""A look-ahead peak limiter: it turns peaks down to a ceiling without clipping them.

Speech and blows have peaks far above their body; limiting the few loudest
milliseconds lets an effect be as loud as the others without a higher peak.
"""

import numpy as np

import audio

LOOKAHEAD = 0.0015  # seconds the gain starts to fall before a peak
RELEASE = 0.06  # seconds for the gain to recover most of the way


def _window_min(values, reach):
    """The least value within `reach` samples on either side of every sample."""
    padded = np.pad(values, reach, constant_values=1.0)
    return np.min(np.lib.stride_tricks.sliding_window_view(padded, 2 * reach + 1), axis=1)


def _moving_mean(values, width):
    kernel = np.ones(width) / width
    padded = np.pad(values, (width // 2, width - 1 - width // 2), mode="edge")
    return np.convolve(padded, kernel, mode="valid")


def _release(gain, seconds):
    """Lets the gain rise again no faster than the release time allows; falls stay instant."""
    step = 1.0 - np.exp(-1.0 / (seconds * audio.RATE))
    out = np.empty_like(gain)
    current = 1.0
    for index, wanted in enumerate(gain):
        current = wanted if wanted < current else current + (wanted - current) * step
        out[index] = current
    return out


def limit(samples, ceiling):
    """Returns samples (frames, channels) whose peak stays at or below `ceiling` (linear)."""
    level = np.abs(samples).max(axis=1)
    if level.max(initial=0.0) <= ceiling:
        return samples
    reach = max(1, audio.frames(LOOKAHEAD))
    needed = np.minimum(1.0, ceiling / np.maximum(level, 1e-12))
    gain = _moving_mean(_window_min(needed, reach), reach)
    gain = np.minimum(_release(gain, RELEASE), needed)  # the last guard: never above the ceiling
    return samples * gain[:, None]
