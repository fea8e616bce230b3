"""Loudness after ITU-R BS.1770: K-weighted power over 400 ms blocks with 75 % overlap.

`integrated` is the gated programme loudness used for music; `momentary_max`,
the loudest single block, is the figure effects are levelled by, since a
short effect is heard by its loudest moment rather than its average.
"""

import numpy as np

from audio import RATE

BLOCK = round(0.4 * RATE)
HOP = BLOCK // 4
ABSOLUTE_GATE = 10.0 ** ((-70.0 + 0.691) / 10.0)
RELATIVE_GATE = 0.1  # -10 LU

# The standard gives the K-weighting as two biquads at 48 kHz: a high shelf
# for the head and a high pass. Their frequency response is evaluated at our
# own rate's frequencies, which is exact enough for levelling.
_SHELF = ([1.53512486, -2.69169619, 1.19839281], [1.0, -1.69065929, 0.73248077])
_HIGHPASS = ([1.0, -2.0, 1.0], [1.0, -1.99004745, 0.99007225])


def _response(coefficients, z):
    numerator, denominator = coefficients
    evaluate = lambda c: c[0] + c[1] * z + c[2] * z * z
    return evaluate(numerator) / evaluate(denominator)


def k_weighted(samples):
    """Filters samples (frames, channels) with the K-weighting curve."""
    length = len(samples) + RATE  # room for the filters' ring
    z = np.exp(-2j * np.pi * np.fft.rfftfreq(length, 1.0 / RATE) / 48000.0)
    response = _response(_SHELF, z) * _response(_HIGHPASS, z)
    spectrum = np.fft.rfft(samples, length, axis=0) * response[:, None]
    return np.fft.irfft(spectrum, length, axis=0)[: len(samples)]


def block_powers(samples):
    """The mean K-weighted power, summed over channels, of every 400 ms block.

    A sound shorter than one block is measured as one block padded with silence.
    """
    if len(samples) < BLOCK:
        samples = np.pad(samples, ((0, BLOCK - len(samples)), (0, 0)))
    weighted = k_weighted(samples)
    energy = np.concatenate([[0.0], np.cumsum((weighted * weighted).sum(axis=1))])
    starts = np.arange(0, len(samples) - BLOCK + 1, HOP)
    return (energy[starts + BLOCK] - energy[starts]) / BLOCK


def _lufs(power):
    return -0.691 + 10.0 * np.log10(max(power, 1e-30))


def integrated(samples):
    """Gated integrated loudness in LUFS (absolute gate -70 LUFS, relative gate -10 LU)."""
    powers = block_powers(samples)
    powers = powers[powers > ABSOLUTE_GATE]
    if len(powers) == 0:
        return -np.inf
    powers = powers[powers > powers.mean() * RELATIVE_GATE]
    return _lufs(powers.mean())


def momentary_max(samples):
    """The loudness in LUFS of the loudest 400 ms block."""
    return _lufs(block_powers(samples).max())
