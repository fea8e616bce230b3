"""The recipe format of a sound effect: a few layers of sound, placed in time and mixed.

A recipe is a text file named after its asset (`effects/SndMace.fx`):

    # Warrior's swing: a whoosh into a thud on armour at 0.25 s.
    loudness -16
    master   highpass 60 reverb 20 50 30

    whoosh  at 0     peak -8  synth .26 pinknoise | bandpass 700 1q fade q .2 .26 .04
    thud    at .25   peak 0   drum 36             | lowpass 700

`#` starts a comment. A line that begins with blanks continues the one above.

- `loudness DB`: how loud the effect is heard in the game, in LUFS of its
  loudest 400 ms once the game's own volume for it is applied.
- `master EFFECTS`: sox effects on the whole mix (optional).
- Every other line is a layer: a name, `at` one or more start times in seconds
  (comma separated), `peak` its peak in dB relative to the other layers, a
  source, and after `|` the sox effects applied to that layer alone.

Sources:
- `synth SECONDS WAVE ...`: sox's own synthesiser (`synth .3 sine 440-220 pinknoise`).
- `vibrato SECONDS RATE DEPTH WAVE FREQUENCY`: one wave whose pitch wavers RATE
  times a second, the wider the larger DEPTH (0.05 is a singer's, 0.3 a bleat);
  FREQUENCY may glide like synth's (`900-500`).
- `gm PROGRAM KEYS SECONDS [VELOCITY]`: General MIDI notes from the soundfont;
  KEYS is a comma-separated list of MIDI key numbers sounded together.
- `drum KEY [VELOCITY]`: one General MIDI percussion hit.
- `say VOICE PITCH SPEED TEXT`: a word from espeak-ng.
"""

from dataclasses import dataclass, field
from pathlib import Path


class RecipeError(ValueError):
    """A recipe that cannot be read; the message names the file and line."""


SOURCES = {"synth": 2, "vibrato": 5, "gm": 3, "drum": 1, "say": 4}  # the least number of arguments of each


@dataclass
class Layer:
    """One sound of a recipe, with where it starts and how loud it is against the others."""

    name: str
    starts: list
    peak_db: float
    source: str
    arguments: list
    effects: list


@dataclass
class Recipe:
    """A whole effect: its layers, the chain over their mix and its target loudness."""

    name: str
    loudness: float
    master: list = field(default_factory=list)
    layers: list = field(default_factory=list)


def _statements(text):
    """Yields (line number, words) for every statement, joining continuation lines."""
    current, number = None, 0
    for index, line in enumerate(text.splitlines(), start=1):
        line = line.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        if line[0].isspace():
            if current is None:
                raise RecipeError(f"line {index}: a continuation with nothing to continue")
            current += line.split()
            continue
        if current is not None:
            yield number, current
        current, number = line.split(), index
    if current is not None:
        yield number, current


def _number(word, what, line):
    try:
        return float(word)
    except ValueError:
        raise RecipeError(f"line {line}: {what} should be a number, not {word!r}") from None


def _layer(words, line):
    if len(words) < 6 or words[1] != "at" or words[3] != "peak":
        raise RecipeError(f"line {line}: a layer reads NAME at TIMES peak DB SOURCE ... [| EFFECTS]")
    name = words[0]
    starts = [_number(w, "a start time", line) for w in words[2].split(",")]
    if any(t < 0 for t in starts):
        raise RecipeError(f"line {line}: start times cannot be negative")
    peak_db = _number(words[4], "the peak", line)
    rest = words[5:]
    source_words, effects = (rest[: rest.index("|")], rest[rest.index("|") + 1 :]) if "|" in rest else (rest, [])
    source, arguments = source_words[0], source_words[1:]
    if source not in SOURCES:
        raise RecipeError(f"line {line}: unknown source {source!r} (known: {', '.join(SOURCES)})")
    if len(arguments) < SOURCES[source]:
        raise RecipeError(f"line {line}: {source} needs at least {SOURCES[source]} arguments")
    return Layer(name, starts, peak_db, source, arguments, effects)


def parse(text, name):
    """Reads a recipe from its text; `name` is the asset it makes."""
    loudness, master, layers = None, [], []
    for line, words in _statements(text):
        if words[0] == "loudness":
            if len(words) != 2:
                raise RecipeError(f"line {line}: loudness takes one number")
            loudness = _number(words[1], "the loudness", line)
        elif words[0] == "master":
            master = words[1:]
        else:
            layers.append(_layer(words, line))
    if loudness is None:
        raise RecipeError("no loudness line")
    if not layers:
        raise RecipeError("no layers")
    return Recipe(name, loudness, master, layers)


def load(path):
    """Reads the recipe file at `path`, naming the file in any error."""
    path = Path(path)
    try:
        return parse(path.read_text(encoding="utf-8"), path.stem)
    except RecipeError as error:
        raise RecipeError(f"{path}: {error}") from None
