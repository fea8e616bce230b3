"""Turns one recipe layer into mono samples: synthesis, soundfont notes or speech."""

import struct
from pathlib import Path

import audio

# Waves that sox's synth makes; each needs a channel of its own, since a mono
# synth keeps only the first wave and silently drops the rest.
WAVES = {"sine", "square", "triangle", "sawtooth", "trapezium", "exp", "noise", "whitenoise",
         "tpdfnoise", "pinknoise", "brownnoise", "pluck"}
TICKS_PER_BEAT = 480
TICKS_PER_SECOND = 960  # at the default tempo of 120 beats a minute
DRUM_CHANNEL = 9
RING_OUT = 1.0  # seconds that a note is left to ring after it is released
# Pitch and time effects (bend, pitch, tempo) keep the input's length and so cut the
# sound they shift mid-wave, which clicks; every layer's last 10 ms are faded out.
END_FADE = ["fade", "0", "-0", "0.01"]


def _delta(seconds):
    """A MIDI delta time of up to about 16 s, as a two-byte variable-length number."""
    ticks = round(seconds * TICKS_PER_SECOND)
    if not 0 <= ticks < 1 << 14:
        raise audio.AudioError(f"a note of {seconds} s is too long for one layer")
    return bytes([0x80 | ticks >> 7, ticks & 0x7F])


def note_file(channel, program, keys, duration, velocity):
    """A one-track MIDI file that sounds `keys` together for `duration` seconds."""
    track = bytes([0, 0xC0 | channel, program])
    track += b"".join(bytes([0, 0x90 | channel, key, velocity]) for key in keys)
    track += _delta(duration) + bytes([0xB0 | channel, 123, 0])  # all notes off
    track += _delta(RING_OUT) + b"\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT)
    return header + b"MTrk" + struct.pack(">I", len(track)) + track


def _midi_keys(word):
    keys = [int(k) for k in word.split(",")]
    if not all(0 <= k <= 127 for k in keys):
        raise audio.AudioError(f"MIDI keys must lie in 0-127: {word}")
    return keys


def _synth(arguments, wav):
    waves = sum(word in WAVES for word in arguments[1:])
    if waves == 0:
        raise audio.AudioError(f"synth names no wave: {' '.join(arguments)}")
    audio.run(["sox", "-R", "-r", str(audio.RATE), "-c", str(waves), "-n", "-b", "24", str(wav),
               "synth", *arguments, "vol", "0.5"])


def _vibrato(arguments, folder, wav):
    """A wave whose pitch wavers: a slow sine frequency-modulates it, deeper as DEPTH grows."""
    duration, rate, depth, wave, frequency = arguments[:5]
    if wave not in WAVES:
        raise audio.AudioError(f"vibrato needs a wave, not {wave!r}")
    modulator = Path(folder) / "modulator.wav"
    audio.run(["sox", "-R", "-r", str(audio.RATE), "-n", "-b", "24", str(modulator),
               "synth", duration, "sine", rate, "vol", depth])
    audio.run(["sox", "-R", str(modulator), "-b", "24", str(wav), "synth", duration, wave, "fmod", frequency,
               "vol", "0.5"])


def _soundfont(midi_bytes, folder, wav):
    midi = Path(folder) / "notes.mid"
    midi.write_bytes(midi_bytes)
    audio.run(["fluidsynth", "-niq", "-R", "0", "-C", "0", "-r", str(audio.RATE), "-O", "float",
               "-o", "synth.dynamic-sample-loading=1", "-F", str(wav), audio.SOUNDFONT, str(midi)])


def _say(arguments, wav):
    voice, pitch, speed, *words = arguments
    audio.run(["espeak-ng", "-v", voice, "-p", pitch, "-s", speed, "-z", "-w", str(wav), " ".join(words)])


def render(layer, folder):
    """Renders `layer` in the scratch `folder` and returns it as mono samples.

    Each source is first brought to a peak of -12 dB, which leaves its own sox
    effects room to boost without clipping, and it ends in a short fade.
    """
    wav = Path(folder) / "layer.wav"
    arguments = layer.arguments
    if layer.source == "synth":
        _synth(arguments, wav)
    elif layer.source == "vibrato":
        _vibrato(arguments, folder, wav)
    elif layer.source == "gm":
        velocity = int(arguments[3]) if len(arguments) > 3 else 110
        notes = note_file(0, int(arguments[0]), _midi_keys(arguments[1]), float(arguments[2]), velocity)
        _soundfont(notes, folder, wav)
    elif layer.source == "drum":
        velocity = int(arguments[1]) if len(arguments) > 1 else 110
        _soundfont(note_file(DRUM_CHANNEL, 0, _midi_keys(arguments[0]), 0.5, velocity), folder, wav)
    else:
        _say(arguments, wav)
    try:
        return audio.read(wav, 1, "remix", "-", "gain", "-n", "-12", *layer.effects, *END_FADE)
    except audio.AudioError as error:
        raise audio.AudioError(f"layer {layer.name}: {error}") from None
