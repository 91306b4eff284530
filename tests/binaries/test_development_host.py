"""Our own host: its options reach the plug-in, and a mistake costs one line and no file."""

import struct

from harness import LINUX, RATE, WIN64, TestCase, click, onsets, run, settings, write_wav


def write_packed(path, frames, code, tag, channels=2):
    """A WAV file of frames packed by the struct code, in its format tag (1 for integers, 3 for floats)."""
    data = b"".join(struct.pack(f"<{channels}{code}", *frame) for frame in frames)
    frame_size = len(data) // len(frames)
    header = struct.pack("<4sI8sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVEfmt ", 16, tag, channels, RATE,
                         RATE * frame_size, frame_size, 8 * frame_size // channels, b"data", len(data))
    path.write_bytes(header + data)
    return path


class DevelopmentHost(TestCase):
    def setUp(self):
        super().setUp()
        self.input = write_wav(self.folder / "in.wav", click(3.5, at=3))

    def test_preset_values_tempo_and_rate_reach_the_plug_in(self):
        chunk, preset = self.folder / "state.chunk", self.folder / "quarter notes.zupreset"
        LINUX.info(*settings({"simple_timesync": 1, "simple_delaytime": 0.7}), "--save-chunk", chunk)
        preset.write_bytes(b'<?xml version="1.0" encoding="UTF-8"?>\n' + chunk.read_bytes()[8:-1])

        _, right = LINUX.render(self.input, "--preset", preset, "--set", "delayshared_feedback=0", "--tempo", 100,
                                "--rate", 2 * RATE, "--block", 100, "--tail", 1.5)
        self.assertEqual(len(right), 5 * 2 * RATE)
        self.assertEqual([round(time, 2) for time in onsets(right[::2])], [3.0, 3.6])

    def test_integers_are_read_as_the_floats_they_stand_for(self):
        steps = [round(32767 * sample) for sample in click(3.5, at=3)]
        integers = write_packed(self.folder / "integers.wav", [(step, -step) for step in steps], "h", 1)
        left, right = [step / 32768 for step in steps], [-step / 32768 for step in steps]
        floats = write_wav(self.folder / "floats.wav", left, right)
        self.assertEqual(LINUX.render(integers), LINUX.render(floats))

    def test_a_mistake_gets_one_line_and_overwrites_nothing(self):
        output, text, short, missing = (self.folder / name for name in ("out.wav", "text", "short.wav", "missing"))
        output.write_text("precious")
        text.write_text("<MARVOLEN")
        short.write_bytes(self.input.read_bytes()[:1000])
        doubles = write_packed(self.folder / "doubles.wav", [(0.0, 0.0)] * RATE, "d", 3)
        halves = write_packed(self.folder / "halves.wav", [(0.5,)] * RATE, "e", 3, channels=1)
        readable = "; the host reads 8-, 16-, 24- or 32-bit integers or 32-bit floats, in 1 or 2 channels at 8 to"

        for binary in (LINUX, WIN64):
            render = ["render", binary.plugin, self.input, output]
            for arguments, complaint in [
                ([], "the command must be"),
                (render[:-1], "render takes"),
                (["render", missing, self.input, output], "cannot open"),
                (["render", text, self.input, output], "is not a library"),
                (["render", binary.plugin, missing, output], "cannot open"),
                (["render", binary.plugin, text, output], "is not a WAV file"),
                (["render", binary.plugin, doubles, output], f"holds 64-bit floats in 2 channels at 48 kHz{readable}"),
                (["render", binary.plugin, halves, output], f"holds 16-bit floats in 1 channel at 48 kHz{readable}"),
                (["render", binary.plugin, short, output], "is cut short"),
                (["render", binary.plugin, self.input, text / "out.wav"], "cannot write"),
                (["render", binary.plugin, self.input, missing / "out.wav"], "folder .*missing does not exist"),
                (["render", binary.plugin, self.input, self.folder], "it is a folder"),
                (render + ["--preset", missing], "cannot open"),
                (render + ["--preset", text], "is not a Marvolen preset"),
                (render + ["--chunk", text], "is not a Marvolen state chunk"),
                (render + ["--entry", "other"], "does not export"),
                (render + ["--set", "volume=1"], "no parameter"),
                (render + ["--set", "output_dry=nan"], "takes a number"),
                (render + ["--block", "0"], "takes a number"),
                (render + ["--rate", "48k"], "takes a number"),
                (render + ["--colour", "red"], "no option"),
                (render + ["--tempo"], "with a value"),
            ]:
                with self.subTest(binary.name, arguments=arguments):
                    result = run(*binary.host, *arguments, check=False)
                    self.assertEqual(result.returncode, 1)
                    self.assertRegex(result.stderr, rf"\Amarvolen-host: .*{complaint}.*\n\Z")
                    self.assertEqual(output.read_text(), "precious")
                    self.assertFalse(missing.exists())
