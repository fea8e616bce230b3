"""A model of the game's mixer, to check the sum of many sounds against full scale.

Like the game, it gives every effect one voice (a new start cuts the running
one), scales each sound by its volume times UNITY and adds them. That sum is
where the mixer clamps hard, so it is what must stay below full scale. The
game then doubles it and rounds off whatever exceeds SOFT_KNEE; `played` shows
what comes out.
"""

import numpy as np

import audio
import loudness

# The mixer's volume for a sound of volume 1, as a share of its maximum: SDL_mixer
# tops out at 128, and 1 is mapped to 64 so that Meteor Storm's 1.5 still fits.
UNITY = 64 / 128
POST_GAIN = 2.0  # the game's post-mix stage restores the halved level
SOFT_KNEE = 0.7  # and rounds off peaks above this share of full scale
SCENE_SECONDS = 8.0
SEED = 8

# The last level at its busiest: its hero casts both spells, and the player, as
# the hero whose power spell is Meteor Storm, answers with both of theirs, so that
# the four spells' loudest blows land together at 3 s over some eighty units.
SPELLS = {"SndSpellCharging": 0.0, "SndSpellArmaggedon": 0.0, "SndSpellBlackHole": 0.4,
          "SndSpellMeteorStorm": 2.1, "SndSpellBarbarialand": 1.58}
# Unit sounds and how often each is asked for, in requests a second.
FIGHTING = {"SndSword1": 6, "SndSword2": 6, "SndSword3": 6, "SndMace": 6, "SndPunch1": 3, "SndHeadbutt": 2,
            "SndArrow1": 8, "SndArrow2": 6, "SndArrowBallista": 2, "SndDodge1": 2, "SndDodge2": 2,
            "SndCritical": 2, "SndDeath1": 2, "SndDeath2": 2, "SndDeath3": 2, "SndDeath4": 2, "SndItem": 6,
            "SndVoice5": 0.5, "SndVoice8": 0.5, "SndGolem2": 0.3, "SndElephant": 0.3, "SndBallista": 0.3}


def _voice(samples, starts, length):
    """One voice playing `samples` from each start in turn, each start cutting the one before."""
    out = np.zeros(length)
    starts = sorted(starts)
    for start, following in zip(starts, starts[1:] + [length]):
        piece = samples[: max(0, min(len(samples), following - start, length - start))]
        out[start : start + len(piece)] += piece
    return out


def _mono(path):
    return audio.read(path, 1)[:, 0]


def busiest_battle(listed, folder):
    """Mixes the busiest moment of the last level from the sounds in `folder`.

    Returns the mix and its peak, its count of frames beyond full scale and the
    integrated loudness of its music and of its effects, each as played.
    """
    volumes = {s.name: s.volume for s in listed}
    length = audio.frames(SCENE_SECONDS)
    random = np.random.default_rng(SEED)
    effects = np.zeros(length)
    for name, start in SPELLS.items():
        effects += volumes[name] * UNITY * _voice(_mono(folder / f"{name}.ogg"), [audio.frames(start)], length)
    for name, rate in FIGHTING.items():
        count = random.poisson(rate * SCENE_SECONDS)
        starts = list(random.integers(0, length, count))
        effects += volumes[name] * UNITY * _voice(_mono(folder / f"{name}.ogg"), starts, length)
    music = audio.read(folder / "SndMusicInGame.ogg", 2)
    loudest = int(np.argmax(np.convolve(np.abs(music).max(axis=1), np.ones(audio.RATE), "valid")[: len(music) - length]))
    music = volumes["SndMusicInGame"] * UNITY * music[loudest : loudest + length]
    mix = music + effects[:, None]
    return {
        "samples": played(mix),
        "peak": audio.decibels(np.abs(mix).max()),
        "clipped": int((np.abs(mix) > 1.0).any(axis=1).sum()),
        "limited": float((np.abs(mix) * POST_GAIN > SOFT_KNEE).any(axis=1).mean()),
        "music": loudness.integrated(music),
        "effects": loudness.integrated(effects[:, None]),
    }


def played(mix):
    """What the game's post-mix stage makes of the mixer's sum: clamped, doubled, soft-limited."""
    doubled = np.clip(mix, -1.0, 1.0) * POST_GAIN
    over = np.maximum(np.abs(doubled) - SOFT_KNEE, 0.0)
    rounded = SOFT_KNEE + (1.0 - SOFT_KNEE) * np.tanh(over / (1.0 - SOFT_KNEE))
    return np.where(over > 0.0, np.sign(doubled) * rounded, doubled) * 0.999
