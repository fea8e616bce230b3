"""Tests of the sound tools that need no audio programs: measuring, limiting, looping and reading."""

import struct
import unittest

import numpy as np

import audio
import capture
import catalog
import effect
import limiter
import loudness
import midi
import mixdown
import music
import recipe
import sources


def tone(seconds, amplitude, frequency=997.0, channels=1):
    """A sine of the given peak amplitude, copied to every channel."""
    t = np.arange(audio.frames(seconds)) / audio.RATE
    return np.repeat((amplitude * np.sin(2 * np.pi * frequency * t))[:, None], channels, axis=1)


class LoudnessTest(unittest.TestCase):
    def test_a_full_scale_sine_in_one_channel_reads_minus_three(self):
        # The standard's own calibration point: 997 Hz at 0 dBFS in one channel is -3.01 LUFS.
        self.assertAlmostEqual(loudness.integrated(tone(3, 1.0)), -3.01, delta=0.1)
        self.assertAlmostEqual(loudness.momentary_max(tone(3, 0.1)), -23.01, delta=0.1)

    def test_silence_and_quiet_passages_are_gated_out(self):
        loud = tone(8, 0.5)
        padded = np.concatenate([np.zeros((audio.frames(4), 1)), loud, tone(4, 0.005)])
        self.assertAlmostEqual(loudness.integrated(padded), loudness.integrated(loud), delta=0.3)
        self.assertEqual(loudness.integrated(np.zeros((audio.RATE, 1))), -np.inf)

    def test_a_sound_shorter_than_a_block_is_measured_padded(self):
        short = tone(0.1, 0.5)
        self.assertLess(loudness.momentary_max(short), loudness.momentary_max(tone(0.4, 0.5)) - 5)


class LimiterTest(unittest.TestCase):
    def test_peaks_stay_under_the_ceiling_and_the_body_is_kept(self):
        body = tone(1, 0.2)
        spiky = body.copy()
        spiky[audio.frames(0.5)] = 0.95
        limited = limiter.limit(spiky, 0.5)
        self.assertLessEqual(np.abs(limited).max(), 0.5 + 1e-9)
        late = slice(audio.frames(0.8), None)  # well after the release
        np.testing.assert_allclose(limited[late], body[late], atol=1e-3)

    def test_a_signal_below_the_ceiling_is_untouched(self):
        quiet = tone(0.5, 0.3, channels=2)
        np.testing.assert_array_equal(limiter.limit(quiet, 0.5), quiet)


class LevelTest(unittest.TestCase):
    def test_an_effect_reaches_its_loudness_as_heard_at_its_volume(self):
        levelled, held = effect.level(tone(0.5, 0.01), -24.0, 0.5)
        self.assertFalse(held)
        self.assertAlmostEqual(loudness.momentary_max(levelled) + audio.decibels(0.5), -24.0, delta=0.3)

    def test_the_ceiling_holds_back_an_effect_that_cannot_be_that_loud(self):
        levelled, held = effect.level(tone(0.5, 0.01), -3.0, 1.0)
        self.assertTrue(held)
        self.assertLessEqual(audio.decibels(np.abs(levelled).max()), effect.CEILING_DB + 1e-6)

    def test_fitting_cuts_or_pads_to_the_exact_length_and_ends_silent(self):
        for seconds in (0.1, 0.35, 2.0):
            fitted = effect.fit_length(tone(1.0, 0.5), seconds)
            self.assertEqual(len(fitted), audio.frames(seconds))
            self.assertEqual(fitted[-1, 0], 0.0)


class LoopTest(unittest.TestCase):
    def test_the_tail_is_laid_over_the_start_and_nothing_is_lost(self):
        rendered = np.arange(10.0)[:, None] * np.ones((1, 2))
        looped = music.wrap(rendered, 4)
        self.assertEqual(looped.shape, (4, 2))
        np.testing.assert_array_equal(looped[:, 0], [0 + 4 + 8, 1 + 5 + 9, 2 + 6, 3 + 7])

    def test_a_tune_must_say_how_it_is_played(self):
        self.assertEqual(music.render_mode("X:1\n%%render loop\nK:D\n"), "loop")
        self.assertEqual(music.render_mode("%%render jingle\n"), "jingle")
        for text in ("X:1\nK:D\n", "%%render loop\n%%render jingle\n", "%%render forever\n"):
            with self.subTest(text=text), self.assertRaises(music.MusicError):
                music.render_mode(text)


class MidiTest(unittest.TestCase):
    def test_the_length_of_a_note_file(self):
        # Two seconds of note and one of ring-out, at the default 120 beats a minute.
        data = sources.note_file(0, 56, [60, 64], 2.0, 100)
        self.assertEqual(midi.length(data), (6, 500000))

    def test_a_tempo_change_and_a_broken_file_are_refused(self):
        tempo = lambda micros: b"\x00\xff\x51\x03" + micros.to_bytes(3, "big")
        track = tempo(500000) + b"\x83\x60" + tempo(400000)[1:] + b"\x00\xff\x2f\x00"
        data = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(track)) + track
        for broken in (data, b"RIFF" + data[4:]):
            with self.subTest(broken=broken[:4]), self.assertRaises(midi.MidiError):
                midi.length(broken)


class RecipeTest(unittest.TestCase):
    GOOD = """# A blow.
loudness -20
master   highpass 50
         reverb 20
thud  at 0,.25  peak -3  drum 36 120 | lowpass 400
ring  at .25    peak 0   synth .3 sine 1730
"""

    def test_a_recipe_is_read_with_its_continuations(self):
        read = recipe.parse(self.GOOD, "SndThud")
        self.assertEqual(read.loudness, -20.0)
        self.assertEqual(read.master, ["highpass", "50", "reverb", "20"])
        thud, ring = read.layers
        self.assertEqual((thud.starts, thud.peak_db, thud.source, thud.effects), ([0.0, 0.25], -3.0, "drum", ["lowpass", "400"]))
        self.assertEqual((ring.arguments, ring.effects), ([".3", "sine", "1730"], []))

    def test_broken_recipes_say_what_is_wrong(self):
        cases = {
            "no loudness": "thud at 0 peak 0 drum 36\n",
            "no layers": "loudness -20\n",
            "a layer reads": "loudness -20\nthud 0 peak 0 drum 36\n",
            "unknown source": "loudness -20\nthud at 0 peak 0 guitar 36\n",
            "at least 1 arguments": "loudness -20\nthud at 0 peak 0 drum\n",
            "should be a number": "loudness -20\nthud at soon peak 0 drum 36\n",
            "cannot be negative": "loudness -20\nthud at -1 peak 0 drum 36\n",
            "nothing to continue": "  reverb\nloudness -20\n",
        }
        for message, text in cases.items():
            with self.subTest(message), self.assertRaisesRegex(recipe.RecipeError, message):
                recipe.parse(text, "SndBroken")


class MixerTest(unittest.TestCase):
    def test_a_new_start_cuts_the_running_playback(self):
        played = mixdown._voice(np.ones(5), [0, 3], 10)
        np.testing.assert_array_equal(played, [1, 1, 1, 1, 1, 1, 1, 1, 0, 0])

    def test_the_post_mix_doubles_quiet_sums_and_rounds_off_loud_ones(self):
        out = mixdown.played(np.array([[0.1], [-0.3], [0.5], [2.0]]))
        np.testing.assert_allclose(out[:2, 0], [0.2 * 0.999, -0.6 * 0.999])
        self.assertTrue(0.7 < out[2, 0] < out[3, 0] < 1.0)


class CaptureTest(unittest.TestCase):
    def test_a_recorded_stretch_is_found_in_the_track_even_across_its_seam(self):
        track = np.random.default_rng(1).standard_normal((audio.RATE, 2)) * 0.1
        chunk = audio.frames(0.1)
        locator = capture.Locator(track, chunk)
        for offset in (0, 12345, len(track) - chunk // 2):
            heard = np.concatenate([track, track])[offset : offset + chunk] * 0.5
            with self.subTest(offset=offset):
                found, residual, scale = locator.locate(heard)
                self.assertEqual(found, offset)
                self.assertLess(residual, -60)
                self.assertAlmostEqual(scale, 0.5)


class CatalogTest(unittest.TestCase):
    def test_every_listed_sound_has_one_source_and_a_rendered_file(self):
        listed = catalog.sounds()
        catalog.check_sources(listed)
        rendered = catalog.PROJECT / "assets" / "sounds"
        self.assertEqual(sorted(p.stem for p in rendered.glob("*.ogg")), sorted(s.name for s in listed))
        for sound in listed:
            recipe.load(sound.source) if not sound.is_music else music.render_mode(sound.source.read_text())


if __name__ == "__main__":
    unittest.main()
