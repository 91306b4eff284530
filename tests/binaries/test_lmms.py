"""LMMS hosts the 32-bit DLL through a Windows-side server of its own, which shares nothing with our host."""

import base64
import errno
import os
import signal
import subprocess
import sys
import time
from xml.sax.saxutils import quoteattr

from harness import LINUX, RATE, WIN32, TestCase, click, environment, onsets, read_wav, settings, write_wav

TEMPO = 100
BAR_SECONDS = 4 * 60 / TEMPO
TICKS_PER_BAR = 192
CLICK_SECONDS = 1

# A render takes 2 s.
RENDER_LIMIT_SECONDS = 60

# LMMS gives the plug-in the chunk while it runs at 44.1 kHz, and then prepares it for 48 kHz; our host gives it before
# its only preparation (made to do as LMMS does, it renders LMMS's samples to the bit). That sets the filters' guard
# against denormals, 1e-25, on another course where a chunk moves the delay time, and some samples below 1e-17 differ.
# Every sample above this floor is the same to the bit.
NOISE_FLOOR = 1e-12

# Each patch with the times of its first echoes after the click on the left: quarter notes at this tempo that alternate
# between the sides, so that the left hears every other one; and the middle of the range from 0.1 to 1 s on its
# logarithmic scale, 316 ms, which no tempo moves.
PATCHES = {
    "synced": ({"simple_timesync": 1, "simple_delaytime": 0.7, "simple_timepingpong": 1}, [0.6, 1.8, 3.0]),
    "free": ({"simple_timesync": 0, "simple_delaytime": 0.5, "delayshared_feedback": 0.7}, [0.32, 0.63, 0.95]),
}

# LMMS stops running an effect whose output has been quiet for its decay ("autoquit", in ms), which would stall the
# delay line between two echoes; 8000 is the most it takes. It loads the plug-in that the key names; without the key it
# passes the sound through dry.
PROJECT = """<?xml version="1.0"?>
<!DOCTYPE lmms-project>
<lmms-project version="1.0" type="song" creator="LMMS" creatorversion="1.2.2">
  <head bpm="{tempo}" timesig_numerator="4" timesig_denominator="4" mastervol="100" masterpitch="0"/>
  <song>
    <trackcontainer type="song">
      <track type="2" name="Click" muted="0" solo="0">
        <sampletrack vol="100" pan="0" fxch="0">
          <fxchain numofeffects="1" enabled="1">
            <effect name="vsteffect" on="1" wet="1" gate="0" autoquit="8000">
              <vsteffectcontrols plugin={plugin} chunk="{chunk}" program="0"/>
              <key><attribute name="file" value={plugin}/></key>
            </effect>
          </fxchain>
        </sampletrack>
        <sampletco pos="0" len="{ticks}" muted="0" src={sample}/>
      </track>
    </trackcontainer>
    <fxmixer>
      <fxchannel num="0" name="Master" volume="1" muted="0" soloed="0">
        <fxchain numofeffects="0" enabled="0"/>
      </fxchannel>
    </fxmixer>
  </song>
</lmms-project>
"""


class Lmms(TestCase):
    def setUp(self):
        super().setUp()
        try:
            subprocess.run(["lmms", "--version"], capture_output=True)
        except OSError as error:
            if error.errno != errno.ENOEXEC:
                raise
            # The 32-bit DLL then runs in an emulator, but LMMS and its plug-in server are not run in one.
            self.skipTest("LMMS is a 32-bit program, and this machine runs no 32-bit code")

        samples = click(BAR_SECONDS, at=CLICK_SECONDS)
        self.source = write_wav(self.folder / "click.wav", samples, samples)

    def test_lmms_renders_synced_and_free_echoes_as_our_host_does(self):
        chunks = {name: self.folder / f"{name}.chunk" for name in PATCHES}
        for name, (values, _) in PATCHES.items():
            LINUX.info(*settings(values), "--save-chunk", chunks[name])
        renders = {name: LmmsRender(self.folder / name, chunk, self.source) for name, chunk in chunks.items()}
        for render in renders.values():
            self.addCleanup(render.end)

        for name, (_, echoes) in PATCHES.items():
            with self.subTest(name):
                expected = WIN32.render(self.source, "--chunk", chunks[name], "--tempo", TEMPO, "--block", 256,
                                        "--tail", BAR_SECONDS)
                starts = onsets(expected[0], threshold=0.005)
                self.assertEqual([round(start - starts[0], 2) for start in starts[1:4]], echoes)

                for channel, (want, have) in enumerate(zip(expected, renders[name].result())):
                    self.assertEqual(len(have), len(want))
                    wrong = [i for i, (a, b) in enumerate(zip(want, have))
                             if a != b and max(abs(a), abs(b)) >= NOISE_FLOOR]
                    self.assertEqual(wrong[:10], [], f"channel {channel}: {len(wrong)} samples differ")


class LmmsRender:
    """LMMS's render of the source through the DLL with a chunk, started at once; a hang gets one more try."""

    def __init__(self, folder, chunk, source):
        folder.mkdir()
        project, self.output = folder / "echo.mmp", folder / "out.wav"
        project.write_text(PROJECT.format(tempo=TEMPO, plugin=quoteattr(str(WIN32.plugin)),
                                          chunk=base64.b64encode(chunk.read_bytes()).decode(),
                                          ticks=TICKS_PER_BAR, sample=quoteattr(str(source))))
        # Without -x 1 it renders at twice the rate, and resamples the source and the result.
        self.command = [str(word) for word in ("lmms", "--allowroot", "render", project, "-o", self.output,
                                               "-s", RATE, "-a", "-x", "1")]
        self.variables = environment() | {"HOME": str(folder)}
        self.start()

    def start(self):
        # In a group of its own, with its plug-in server under Wine, so that a hang can be ended whole.
        self.lmms = subprocess.Popen(self.command, env=self.variables, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True, errors="replace", start_new_session=True)
        self.deadline = time.monotonic() + RENDER_LIMIT_SECONDS

    def wait(self):
        """Whether LMMS ended within the limit; if not, it is ended."""
        try:
            self.log, _ = self.lmms.communicate(timeout=max(0, self.deadline - time.monotonic()))
            return True
        except subprocess.TimeoutExpired:
            self.end()
            return False

    def end(self):
        if self.lmms.poll() is None:
            os.killpg(self.lmms.pid, signal.SIGKILL)
            self.log, _ = self.lmms.communicate()

    def result(self):
        """The two channels; a second hang, a crash or a failure fails."""
        if not self.wait():
            print(f"LMMS hung for {RENDER_LIMIT_SECONDS} s; trying once more", file=sys.stderr)
            self.start()
            if not self.wait():
                raise AssertionError(f"LMMS hung twice:\n{self.log}")
        if self.lmms.returncode != 0:
            raise AssertionError(f"LMMS gave {self.lmms.returncode}:\n{self.log}")
        return read_wav(self.output)
