"""Paths that real hosts take and our development host does not, through a host of our own that shares no header with
the plug-in: each on every binary that it concerns, within a time limit, leaving no window, and with the audio that our
development host renders."""

import math
import re
import shutil
import subprocess
import time

from harness import (BINARIES, BUILD, LINUX, RATE, WIN32, WIN64, WINE64, TestCase, click, environment, find_wine32,
                     onsets, parameter_index, read_wav, screen_pixels, without_crash_dialog, write_wav)

RAW_HOSTS = {
    LINUX: (BUILD / "linux/marvolen-rawhost",),
    WIN64: (*WINE64, BUILD / "win64/marvolen-rawhost.exe"),
    WIN32: (*find_wine32(), BUILD / "win32/marvolen-rawhost.exe"),
}
TIME_LIMIT = 60
HIGH_RATE = 96000
SUSPENDS = 5000
RATE_CHANGES = 4000
NULL_QUESTIONS = ("editor-bounds", "editor-open", "chunk", "input-properties", "output-properties",
                  "speakers-without-output", "speakers-without-input", "can-do")
ORDINARY_BLOCK = 512
ABSURD_BLOCKS = (2 ** 30, 2 ** 31 - 1, 2 ** 27)
# Far longer than the longest block that the plug-in prepares for, 65,536.
FAR_LONGER_BLOCK = 2 ** 20
# Twice what an instance holds by the benchmark's figure, 33 MiB: a stand-in or two for a long block fits in it many
# times, a buffer for the block size announced does not.
MEMORY_MARGIN = 64


def parameter_name(identifier):
    """The name that the plug-in gives the parameter with this ID."""
    return next(row[2] for row in LINUX.info()[1] if row[1] == identifier)


def error_energies(actual, expected):
    """For each channel, the energy of the difference over that of the expected audio, or alone where that is
    silent."""
    return [sum((a - b) ** 2 for a, b in zip(got, wanted)) / (sum(b * b for b in wanted) or 1.0)
            for got, wanted in zip(actual, expected)]


def figures(pattern, text):
    """The whole numbers in the raw host's report, which must match the pattern."""
    match = re.fullmatch(pattern, text)
    if match is None:
        raise AssertionError(f"{text!r} does not match {pattern!r}")
    return [int(group) for group in match.groups()]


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
                # A free delay time lasts as long in seconds at every rate, and its glide lands on it exactly; the
                # millisecond allows for where each rate's samples fall on the onsets.
                first, echo = onsets(audio[0], rate=HIGH_RATE)[:2]
                expected_first, expected_echo = onsets(late[0])[:2]
                self.assertAlmostEqual(echo - first, expected_echo - expected_first, delta=0.001)

            with self.subTest(binary.name, scenario="flags, tail, speakers, a chunk of another tag"):
                self.assertEqual(result("answers")[0], "flags: 0x31\ntail: 0\n"
                                 "speakers without room: 0 0 0, left alone: 1\n"
                                 "speakers: 1, in 2 of 1, out 2 of 1\n"
                                 "after chunk: 0.800000\nafter chunk: 0.100000\n")

        self.assertEqual(screen_pixels(), screen, "a window was left")

    def test_every_binary_survives_racing_threads_overlapping_and_missing_buffers_absurd_sizes_and_late_calls(self):
        screen = screen_pixels()
        left, right = read_wav(self.input)
        silence = [0.0] * len(left)
        sources = {"plain": (left, right), "silence": (silence, silence), "left only": (left, silence),
                   "right only": (silence, right)}
        sources = {name: write_wav(self.folder / f"{name}.wav", *channels) for name, channels in sources.items()}
        # Feedback 0 and the shortest free delay time, so that a click has one echo and finding it costs little.
        rate_settings = [f"{parameter_name(identifier)}=0"
                         for identifier in ("simple_timerange", "simple_delaytime", "delayshared_feedback")]

        # All at once, to keep the stage short; each writes files of its own.
        runs = {}
        for binary in BINARIES:
            for name, source in sources.items():
                runs[binary, name] = self.start_render(binary, name, source)
            for scenario, words in [("suspend-race", [SUSPENDS]), ("rate-race", [RATE_CHANGES, *rate_settings]),
                                    ("aliased-outputs", [self.input]), ("null-inputs", [self.input]),
                                    ("calls-during-close", []), ("rate-unresumed", rate_settings),
                                    ("suspend-within-block", []),
                                    ("long-block", [FAR_LONGER_BLOCK, MEMORY_MARGIN])]:
                output = self.folder / f"{binary.name} {scenario}.wav"
                files = [*words, output] if scenario in ("aliased-outputs", "null-inputs") else words
                runs[binary, scenario] = (self.start(binary, scenario, *files), output)
            for question in NULL_QUESTIONS:
                runs[binary, question] = (self.start(binary, "null-pointers", question), None)
            for size in (ORDINARY_BLOCK, *ABSURD_BLOCKS):
                runs[binary, size] = (self.start(binary, "announced-block-size", size), None)

        for binary in BINARIES:
            def result(name):
                process, output = runs[binary, name]
                return self.finish(process), output

            renders = {name: read_wav(result(name)[1]) for name in sources}

            with self.subTest(binary.name, scenario="suspends and resumes while another thread processes"):
                blocks, not_finite = figures(f"rounds: {SUSPENDS}, blocks: (\\d+), samples not finite: (\\d+)\n",
                                             result("suspend-race")[0])
                # The audio thread goes on for a block after every suspend and every resume.
                self.assertGreaterEqual(blocks, 2 * SUSPENDS)
                self.assertEqual(not_finite, 0)

            with self.subTest(binary.name, scenario="rates set while another thread processes"):
                text = result("rate-race")[0]
                self.assertEqual(text.splitlines()[-1], f"wrong rates: 0 of {RATE_CHANGES}", text)

            for scenario, cases in [("aliased-outputs", [("crossed", "plain"), ("left into the right input", "plain")]),
                                    ("null-inputs", [("no list", "silence"), ("no right", "left only"),
                                                     ("no left", "right only")])]:
                with self.subTest(binary.name, scenario=scenario):
                    renders_one_after_another = read_wav(result(scenario)[1])
                    for start, (case, expected) in enumerate(cases):
                        with self.subTest(binary.name, scenario=scenario, case=case):
                            piece = [channel[start * len(left):(start + 1) * len(left)]
                                     for channel in renders_one_after_another]
                            self.assertEqual(error_energies(piece, renders[expected]), [0.0, 0.0])

            for question in NULL_QUESTIONS:
                with self.subTest(binary.name, scenario="null where the answer goes", question=question):
                    self.assertEqual(result(question)[0], f"{question}: 0\n")

            with self.subTest(binary.name, scenario="block sizes announced"):
                pattern = "samples not finite: 0\npeak: (\\d+) MiB\n"
                ordinary, = figures(pattern, result(ORDINARY_BLOCK)[0])
                for size in ABSURD_BLOCKS:
                    with self.subTest(binary.name, scenario="block sizes announced", size=size):
                        self.assertLessEqual(*figures(pattern, result(size)[0]), ordinary + MEMORY_MARGIN)

            # Each of these judges itself, against a twin or a margin, and fails within its deadline.
            with self.subTest(binary.name, scenario="a rate set where the host never resumed"):
                self.assertRegex(result("rate-unresumed")[0], "^echo at 96000 Hz after a resume: ")

            with self.subTest(binary.name, scenario="a suspend asked for from within a block"):
                self.assertRegex(result("suspend-within-block")[0],
                                 "^a suspend asked from within a block returned at once, and "
                                 "took hold after the block\n$")

            with self.subTest(binary.name, scenario="a block far longer than the longest prepared for"):
                self.assertRegex(result("long-block")[0], "^samples not finite: 0\n")

            with self.subTest(binary.name, scenario="calls on the dispatcher kept from before the close"):
                self.assertEqual(result("calls-during-close")[0], "calls to the host during the close: none\n"
                                 "after the close, the kept dispatcher answered 0\n"
                                 "after the close, the kept process call returned\n")

        self.assertEqual(screen_pixels(), screen, "a window was left")

    def test_no_binary_hangs_when_the_host_holds_a_block_up_or_changes_it_from_within(self):
        # The time answer takes the host's lock, which the host holds for 20 ms of work and the change, or only for
        # the change, at random moments; each run ends itself as "hung" within 30 s.
        held_up = [(change, 10, 20) for change in ("suspend", "resume", "rate", "block-size")] + [("random", 1500, 0)]
        runs = {}
        for binary in BINARIES:
            for change, rounds, work in held_up:
                runs[binary, change] = self.start(binary, "held-up", change, rounds, work)
            runs[binary, "real time"] = self.start(binary, "real-time-reset", 2000)
            runs[binary, "close"] = self.start(binary, "close-in-block")
            for what in ("nested", "rate"):
                runs[binary, "within", what] = self.start(binary, "change-within-resume", what)

        echo = "echo at {} Hz: (\\d+) samples, fresh: (\\d+), as fresh\n"
        for binary in BINARIES:
            for change, rounds, _ in held_up:
                with self.subTest(binary.name, scenario="a change under the lock that the time answer takes",
                                  change=change):
                    # A rate change sets 44.1 and 48 kHz in turn; the random ones may end on either.
                    rate = {"rate": 44100 if rounds % 2 else 48000, "random": "(?:44100|48000)"}.get(change, 48000)
                    figures(f"changes: {rounds}, blocks: \\d+, sounding while suspended: 0, samples not finite: 0\n"
                            + echo.format(rate), self.finish(runs[binary, change]))

            with self.subTest(binary.name, scenario="a real-time reset on the audio thread's core"):
                text = self.finish(runs[binary, "real time"])
                if text.startswith("skipped: "):
                    self.skipTest(text.strip())
                figures("resets: 2000, blocks: \\d+, samples not finite: 0, per reset: \\d+ us on average\n", text)

            with self.subTest(binary.name, scenario="a close from within a block"):
                # Carried out when the block ended: the guard is gone, and the dispatcher from before answers 0.
                self.assertEqual(self.finish(runs[binary, "close"]),
                                 "the closing block returned, samples not finite: 0\n"
                                 "after it, the kept dispatcher answered 0\n")

            for what in ("nested", "rate"):
                with self.subTest(binary.name, scenario="a rate set within a resume", within=what):
                    figures("callback during the resume: made\nA's " + echo.format(44100) + "B's " + echo.format(48000),
                            self.finish(runs[binary, "within", what]))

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
