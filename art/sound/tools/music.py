"""Renders an ABC tune through abc2midi and fluidsynth to a stereo Ogg file.

A tune says how it is played with a line `%%render loop` or `%%render jingle`.
A loop is exactly as long as its notation; the reverb that rings past its end is
laid back over its start, so that the seam cannot be heard. A jingle is played
once and keeps its tail, cut where it has died away.
"""

import tempfile
from pathlib import Path

import numpy as np

import audio
import loudness
import midi

TARGET_LUFS = -20.0  # integrated; the game plays music at half volume under the effects
SYNTH_GAIN = 0.3
REVERB = ["-o", "synth.reverb.room-size=0.7", "-o", "synth.reverb.level=0.7"]
RUMBLE_CUT = ["highpass", "35"]  # below any note we write; keeps the mixer's headroom for effects
TAIL_FLOOR_DB = -40.0  # a jingle ends where it falls this far below its peak
TAIL_FADE = 0.4
QUALITY = 2  # Vorbis quality for music (stereo): about 80 kbit/s


class MusicError(RuntimeError):
    """A tune that does not render cleanly."""


def render_mode(abc_text):
    """Returns "loop" or "jingle" from the tune's `%%render` line."""
    modes = [line.split()[1] for line in abc_text.splitlines() if line.startswith("%%render ") and len(line.split()) > 1]
    if len(modes) != 1 or modes[0] not in ("loop", "jingle"):
        raise MusicError("a tune needs exactly one line `%%render loop` or `%%render jingle`")
    return modes[0]


def to_midi(abc_path, midi_path):
    """Converts ABC to MIDI, refusing any warning, since a warning is a bar of the wrong length."""
    log = audio.run(["abc2midi", str(abc_path), "-o", str(midi_path)]).decode(errors="replace")
    problems = [line for line in log.splitlines() if "Error" in line or "Warning" in line]
    if problems:
        raise MusicError(f"{abc_path}: abc2midi says:\n  " + "\n  ".join(problems))


def synthesise(midi_path, wav_path):
    """Plays the MIDI file through the soundfont with reverb and no chorus."""
    audio.run(["fluidsynth", "-niq", "-g", str(SYNTH_GAIN), "-r", str(audio.RATE), "-C", "0", "-O", "float",
               *REVERB, "-F", str(wav_path), audio.SOUNDFONT, str(midi_path)])


def wrap(samples, length):
    """Folds everything past `length` frames back onto the start, round after round."""
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, samples.shape[1]).sum(axis=0)


def trim_tail(samples):
    """Cuts a jingle where it has fallen TAIL_FLOOR_DB below its peak and fades the cut."""
    loud = np.nonzero(np.abs(samples).max(axis=1) > np.abs(samples).max() * audio.amplitude(TAIL_FLOOR_DB))[0]
    samples = samples[: loud[-1] + 1].copy()
    fade = min(audio.frames(TAIL_FADE), len(samples))
    samples[-fade:] *= np.linspace(1.0, 0.0, fade)[:, None]
    return samples


def render(abc_path, out_path):
    """Renders one tune. Returns (mode, seconds, seconds of reverb wrapped or trimmed off)."""
    abc_path = Path(abc_path)
    mode = render_mode(abc_path.read_text(encoding="utf-8"))
    with tempfile.TemporaryDirectory() as folder:
        midi_path, raw_wav, out_wav = (Path(folder) / name for name in ("tune.mid", "raw.wav", "out.wav"))
        to_midi(abc_path, midi_path)
        beats, tempo = midi.length(midi_path.read_bytes())
        synthesise(midi_path, raw_wav)
        rendered = audio.read(raw_wav, 2, *RUMBLE_CUT)
        if mode == "loop":
            length = audio.frames(beats * tempo / 1e6)
            if len(rendered) < length:
                rendered = np.pad(rendered, ((0, length - len(rendered)), (0, 0)))
            samples = wrap(rendered, length)
        else:
            samples = trim_tail(rendered)
        samples = samples * audio.amplitude(TARGET_LUFS - loudness.integrated(samples))
        audio.write_wav(out_wav, samples)
        audio.encode_ogg(out_wav, out_path, QUALITY)
    return mode, audio.seconds(samples), audio.seconds(rendered) - audio.seconds(samples)
