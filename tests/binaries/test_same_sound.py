"""The DLLs sound like the Linux build, which is the one that all the other tests listen to."""

import math

from harness import LINUX, RATE, WIN32, WIN64, TestCase, settings, write_wav

# Two effect types to a patch. Left out: the random pan (11), and the lo-fi effect (18), whose quantiser turns a
# rounding difference into a whole step.
EFFECT_PAIRS = [(1, 14), (2, 17), (3, 19), (4, 20), (5, 21), (6, 22), (7, 23), (8, 12), (9, 13), (10, 15), (16, 0)]
NUM_DELAY_MODES = 6


def patch(delay_mode, effect_types):
    values = {"delay_enginetype": delay_mode / 5, "output_dry": 0}
    for slot, effect_type in enumerate(effect_types, start=1):
        values[f"fxslot{slot}_fxtype"] = effect_type / 28
        values |= {f"fxslot{slot}_knob{knob}": 0.2 + 0.05 * knob for knob in range(1, 6)}
    return values


def rms(samples):
    return math.sqrt(math.fsum(sample * sample for sample in samples) / len(samples))


class SameSound(TestCase):
    def test_every_delay_mode_and_effect_agrees_to_60_decibels(self):
        tones = ([0.4 * math.sin(2 * math.pi * hz * i / RATE) for i in range(RATE)] for hz in (220, 330))
        source = write_wav(self.folder / "tones.wav", *tones)

        for number, effect_types in enumerate(EFFECT_PAIRS):
            delay_mode = number % NUM_DELAY_MODES
            options = [*settings(patch(delay_mode, effect_types)), "--tail", 0.5]
            reference = LINUX.render(source, *options)

            for binary in (WIN64, WIN32):
                with self.subTest(binary.name, delay_mode=delay_mode, effect_types=effect_types):
                    for expected, actual in zip(reference, binary.render(source, *options)):
                        self.assertGreater(rms(expected), 1e-4)
                        self.assertLess(rms([a - b for a, b in zip(expected, actual)]) / rms(expected), 1e-3)
