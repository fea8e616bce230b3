"""Reads the length of a standard MIDI file: enough to know where a rendered loop ends."""

import struct


class MidiError(ValueError):
    """A MIDI file that cannot be read."""


def _number(data, at):
    """Reads a variable-length number; returns it and the position after it."""
    value = 0
    while True:
        if at >= len(data):
            raise MidiError("a variable-length number runs past the end")
        byte = data[at]
        at += 1
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value, at


def _track_events(data, at, end):
    """Yields (absolute tick, meta type or None, meta payload) for every event of one track."""
    tick, status = 0, 0
    while at < end:
        delta, at = _number(data, at)
        tick += delta
        byte = data[at]
        if byte == 0xFF:
            kind = data[at + 1]
            size, at = _number(data, at + 2)
            yield tick, kind, data[at : at + size]
            at += size
        elif byte in (0xF0, 0xF7):
            size, at = _number(data, at + 1)
            at += size
        else:
            if byte & 0x80:
                status, at = byte, at + 1
            elif status == 0:
                raise MidiError("running status before any status byte")
            at += 1 if status >> 4 in (0xC, 0xD) else 2
            yield tick, None, b""


def length(data):
    """Returns (beats, microseconds per beat) of the longest track.

    The file must keep one tempo throughout; the beat count is rounded to a whole
    beat, since abc2midi lets the last note ring a few ticks past the final bar line.
    """
    if data[:4] != b"MThd":
        raise MidiError("not a MIDI file")
    _, tracks, division = struct.unpack(">HHH", data[8:14])
    if division & 0x8000:
        raise MidiError("time code divisions are not supported")
    at, longest, tempos = 8 + struct.unpack(">I", data[4:8])[0], 0, set()
    for _ in range(tracks):
        if data[at : at + 4] != b"MTrk":
            raise MidiError("a track chunk is missing")
        end = at + 8 + struct.unpack(">I", data[at + 4 : at + 8])[0]
        for tick, kind, payload in _track_events(data, at + 8, end):
            longest = max(longest, tick)
            if kind == 0x51:
                tempos.add(int.from_bytes(payload, "big"))
        at = end
    if len(tempos) > 1:
        raise MidiError(f"the tempo changes ({len(tempos)} tempos)")
    return round(longest / division), tempos.pop() if tempos else 500000
