"""Paths that real hosts take and our development host does not, through a host of our own that shares no header with
the plug-in: each on every binary that it concerns, within a time limit, leaving no window, and with the audio that our
development host renders."""

import math
import shutil
import subprocess
import time

from harness import (BINARIES, BUILD, LINUX, RATE, WIN32, WIN64, WINE64, TestCase, click, environment, find_wine32,
                     onsets, parameter_index, read_wav, screen_pixels, write_wav)

RAW_HOSTS = {
    LINUX: (BUILD / "linux/marvolen-rawhost",),
    WIN64: (*WINE64, BUILD / "win64/marvolen-rawhost.exe"),
    WIN32: (*find_wine32(), BUILD / "win32/marvolen-rawhost.exe"),
}
TIME_LIMIT = 60
HIGH_RATE = 96000


def without_crash_dialog(variables):
    """A crash ends the process at once, rather than waiting on a debugger that nobody sees."""
    return variables | {"WINEDLLOVERRIDES": variables["WINEDLLOVERRIDES"] + ";winedbg.exe="}


def chunk(tag, wet):
    text = f'<{tag} pluginVersion="112" output_wet="{wet}"/>'.encode()
    return b"VC2!" + len(text).to_bytes(4, "little") + text + b"\0"


class AwkwardHosts(TestCase):
    def setUp(self):
        super().setUp()
        self.input = write_wav(self.folder / "in.wav", click(1, at=0.1), click(1, at=0.3))
        # A click after the delay time has settled from its start.
        self.late_click = write_wav(self.folder / "late.wav", click(3, at=2))
        burst = [0.5 * math.sin(2 * math.pi * i / 96) for i in range(96)]
        late_click = [0.0] * (2 * HIGH_RATE) + burst + [0.0] * (HIGH_RATE - len(burst))
        self.late_click_at_high_rate = write_wav(self.folder / "late96.wav", late_click, late_click, rate=HIGH_RATE)

    def start(self, binary, scenario, *words, host=None, variables=None):
        return self.launch(*(host or RAW_HOSTS[binary]), scenario, binary.plugin, *words, variables=variables)

    def launch(self, *command, variables=None):
        process = subprocess.Popen([str(word) for word in command],
                                   env=without_crash_dialog(environment()) | (variables or {}), stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.addCleanup(self.end, process)
        return process

    @staticmethod
    def end(process):
        process.kill()
        process.communicate()

    def start_render(self, binary, name, source, *options):
        """Our development host's render, in the background."""
        output = self.folder / f"{binary.name} {name} as rendered.wav"
        return self.launch(*binary.host, "render", binary.plugin, source, output, "--tail", 0, *options), output

    def finish(self, process):
        try:
            output, errors = process.communicate(timeout=TIME_LIMIT)
        except subprocess.TimeoutExpired:
            process.kill()
            raise AssertionError(f"{process.args} hung")
        self.assertEqual(process.returncode, 0, output + errors)
        return output

    def assert_same_audio(self, actual, expected, tolerance=0.0):
        for channel, (got, wanted) in enumerate(zip(actual, expected)):
            self.assertEqual(len(got), len(wanted))
            worst = max(abs(a - b) for a, b in zip(got, wanted))
            self.assertLessEqual(worst, tolerance, f"channel {channel}")

    def test_every_binary_survives_what_hosts_do_and_sounds_as_our_host_renders(self):
        screen = screen_pixels()
        lower_case, exact = self.folder / "lower.chunk", self.folder / "exact.chunk"
        lower_case.write_bytes(chunk("marvolen", 0.1))
        exact.write_bytes(chunk("MARVOLEN", 0.1))

        # All at once, to keep the stage short; each writes files of its own.
        runs = {}
        for binary in BINARIES:
            for name, source, options in [("plain", self.input, []), ("long blocks", self.input, ["--block", 8192]),
                                          ("high rate", self.late_click_at_high_rate, ["--rate", HIGH_RATE]),
                                          ("late", self.late_click, [])]:
                runs[binary, name] = self.start_render(binary, name, source, *options)
            for scenario, words in [("suspended", [self.input]), ("shared-outputs", [self.input]),
                                    ("unloads", [self.input]), ("rate-while-resumed", [self.late_click_at_high_rate]),
                                    ("answers", [parameter_index("output_wet"), lower_case, exact])]:
                output = self.folder / f"{binary.name} {scenario}.wav"
                files = words if scenario == "answers" else [*words, output]
                runs[binary, scenario] = (self.start(binary, scenario, *files), output)

        for binary in BINARIES:
            def result(name):
                process, output = runs[binary, name]
                return self.finish(process), output

            plain, in_long_blocks, at_high_rate, late = (read_wav(result(name)[1])
                                                         for name in ("plain", "long blocks", "high rate", "late"))

            with self.subTest(binary.name, scenario="a block while suspended is silent and moves nothing"):
                text, output = result("suspended")
                self.assertEqual(text, "sounding while suspended: 0\n")
                self.assert_same_audio(read_wav(output), plain)

            with self.subTest(binary.name, scenario="blocks of 8192 after 512 into shared and missing outputs"):
                self.assert_same_audio(read_wav(result("shared-outputs")[1]), in_long_blocks)

            with self.subTest(binary.name, scenario="closed on another thread, unloaded, loaded again"):
                rounds = read_wav(result("unloads")[1])
                for start in range(0, 3 * RATE, RATE):
                    self.assert_same_audio([channel[start:start + RATE] for channel in rounds], plain)

            with self.subTest(binary.name, scenario="a sample rate set while resumed"):
                audio = read_wav(result("rate-while-resumed")[1])
                # What is left of the silence processed before the change lies below 1e-20.
                self.assert_same_audio(audio, at_high_rate, tolerance=1e-20)
                # A free delay time is the same in seconds at every rate (to within the few samples that its glide
                # stops short of the time set, at either rate).
                first, echo = onsets(audio[0], rate=HIGH_RATE)[:2]
                expected_first, expected_echo = onsets(late[0])[:2]
                self.assertAlmostEqual(echo - first, expected_echo - expected_first, delta=0.001)

            with self.subTest(binary.name, scenario="flags, tail, speakers, a chunk of another tag"):
                self.assertEqual(result("answers")[0], "flags: 0x31\ntail: 0\n"
                                 "speakers without room: 0 0 0, left alone: 1\n"
                                 "speakers: 1, in 2 of 1, out 2 of 1\n"
                                 "after chunk: 0.800000\nafter chunk: 0.100000\n")

        self.assertEqual(screen_pixels(), screen, "a window was left")

    def test_the_editor_repaints_where_dxgi_makes_no_factory(self):
        for binary in (WIN64, WIN32):
            with self.subTest(binary.name):
                # Windows looks for a program's libraries beside it first.
                folder = self.folder / binary.name
                folder.mkdir()
                host = shutil.copy(RAW_HOSTS[binary][-1], folder)
                shutil.copy(RAW_HOSTS[binary][-1].parent / "no-dxgi/dxgi.dll", folder)
                variables = without_crash_dialog(environment())
                variables["WINEDLLOVERRIDES"] += ";dxgi=n"

                blank = screen_pixels()
                editor = self.start(binary, "editor", host=(*RAW_HOSTS[binary][:-1], host), variables=variables)
                self.assertEqual(editor.stdout.readline(), "editor open: 824 x 516\n")
                painted = self.wait_for_change(blank, "the editor never painted")

                # Another delay page.
                editor.stdin.write(f"set {parameter_index('delay_enginetype')} 1\n")
                editor.stdin.flush()
                self.assertEqual(editor.stdout.readline(), "set\n")
                self.wait_for_change(painted, "the editor painted once, and never again")

                editor.stdin.write("close\n")
                editor.stdin.flush()
                self.assertEqual(self.finish(editor), "closed\n")
                self.assertEqual(screen_pixels(), blank, "a window was left")

    def wait_for_change(self, before, complaint):
        """The screen once it differs from the one before in more than ten stretches of 1024 pixels, and has come to
        rest."""
        end = time.monotonic() + TIME_LIMIT
        last = before
        while time.monotonic() < end:
            time.sleep(0.25)
            now = screen_pixels()
            changed = sum(now[i:i + 1024] != before[i:i + 1024] for i in range(0, len(now), 1024))
            if now == last and changed > 10:
                return now
            last = now
        raise AssertionError(complaint)
