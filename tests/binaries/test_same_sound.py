"""The DLLs sound like the Linux build, which is the one that all the other tests listen to."""

import math

from harness import LINUX, RATE, WIN32, WIN64, TestCase, settings, write_wav

# Two effect types to a patch, all but the random pan (11), which has a test of its own.
EFFECT_PAIRS = [(1, 14), (2, 17), (3, 19), (4, 20), (5, 21), (6, 22), (7, 23), (8, 12), (9, 13), (10, 15), (16, 18)]
NUM_DELAY_MODES = 6
RANDOM_PAN = 11


def patch(delay_mode, effect_types):
    values = {"delay_enginetype": delay_mode / 5, "output_dry": 0}
    for slot, effect_type in enumerate(effect_types, start=1):
        values[f"fxslot{slot}_fxtype"] = effect_type / 28
        values |= {f"fxslot{slot}_knob{knob}": 0.2 + 0.05 * knob for knob in range(1, 6)}
    return values


def rms(samples):
    return math.sqrt(math.fsum(sample * sample for sample in samples) / len(samples))


class SameSound(TestCase):
    def setUp(self):
        super().setUp()
        tones = ([0.4 * math.sin(2 * math.pi * hz * i / RATE) for i in range(RATE)] for hz in (220, 330))
        self.source = write_wav(self.folder / "tones.wav", *tones)

    def test_every_delay_mode_and_effect_agrees_to_60_decibels(self):
        for number, effect_types in enumerate(EFFECT_PAIRS):
            delay_mode = number % NUM_DELAY_MODES
            options = [*settings(patch(delay_mode, effect_types)), "--tail", 0.5]
            reference = LINUX.render(self.source, *options)

            for binary in (WIN64, WIN32):
                with self.subTest(binary.name, delay_mode=delay_mode, effect_types=effect_types):
                    for expected, actual in zip(reference, binary.render(self.source, *options)):
                        self.assertGreater(rms(expected), 1e-4)
                        self.assertLess(rms([a - b for a, b in zip(expected, actual)]) / rms(expected), 1e-3)

    def test_the_random_pan_keeps_the_level_of_both_sides(self):
        # Its positions come from a generator seeded by the clock, so no two renders agree sample for sample, even on
        # one binary. What its pan law keeps is the power of both sides together: that spreads by 0.24 dB (one standard
        # deviation) from render to render here, and a pan that left the law would lose up to 3 dB.
        values = {"delay_enginetype": 0, "output_dry": 0, "fxslot1_fxtype": RANDOM_PAN / 28,
                  "fxslot1_knob1": 0.8, "fxslot1_knob2": 1, "fxslot1_knob4": 0, "fxslot1_knob5": 1}  # 7 Hz, wide, wet

        def level(binary):
            left, right = binary.render(self.source, *settings(values), "--tail", 0.5)
            return 10 * math.log10((rms(left) ** 2 + rms(right) ** 2) / 2)

        expected = level(LINUX)
        self.assertGreater(expected, -30)
        for binary in (WIN64, WIN32):
            with self.subTest(binary.name):
                self.assertAlmostEqual(level(binary), expected, delta=1.5)
