"""Reading, writing and encoding audio through sox and oggenc.

Samples are numpy arrays of shape (frames, channels) in floating point, full
scale at 1.0. Every sox call runs with -R so that noise, dither and reverb
repeat to the byte on every machine that has the same sox.
"""

import subprocess

import numpy as np

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


class AudioError(RuntimeError):
    """A tool failed, or it did something to the sound that we refuse to ship."""


def run(command, stdin=None):
    """Runs a tool and returns its standard output as bytes.

    sox reports clipping only as a warning; a clipped layer would ship as a
    harsh click, so it is treated as a failure here.
    """
    done = subprocess.run(command, input=stdin, capture_output=True, check=False)
    message = done.stderr.decode(errors="replace").strip()
    if done.returncode != 0:
        raise AudioError(f"{command[0]} failed ({done.returncode}): {message}\n  command: {' '.join(command)}")
    if "clipped" in message:
        raise AudioError(f"{command[0]} clipped: {message}\n  command: {' '.join(command)}")
    return done.stdout


def read(path, channels, *effects):
    """Reads any file sox knows, at RATE, as `channels` channels, through the sox `effects`."""
    raw = run(["sox", "-R", str(path), "-t", "f32", "-c", str(channels), "-r", str(RATE), "-", *effects])
    return np.frombuffer(raw, "<f4").reshape(-1, channels).astype(np.float64)


def write_wav(path, samples):
    """Writes samples as a 24-bit WAV file (values beyond full scale are an error)."""
    peak = np.abs(samples).max(initial=0.0)
    if peak > 1.0:
        raise AudioError(f"{path}: writing a peak of {peak:.3f}, above full scale")
    channels = samples.shape[1]
    run(
        ["sox", "-R", "-D", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-", "-b", "24", "-t", "wavpcm", str(path)],
        stdin=samples.astype("<f4").tobytes(),
    )


def encode_ogg(wav_path, ogg_path, quality):
    """Encodes a WAV file as Ogg Vorbis with a fixed stream serial, so equal input gives equal bytes."""
    run(["oggenc", "-Q", "-q", str(quality), "--serial", "1", "-o", str(ogg_path), str(wav_path)])


def seconds(samples):
    """The length of samples in seconds."""
    return len(samples) / RATE


def frames(duration):
    """The number of frames in `duration` seconds."""
    return round(duration * RATE)


def decibels(value):
    """A linear amplitude in dB, with silence floored at -240 dB."""
    return 20.0 * np.log10(max(value, 1e-12))


def amplitude(db):
    """A level in dB as a linear factor."""
    return 10.0 ** (db / 20.0)
