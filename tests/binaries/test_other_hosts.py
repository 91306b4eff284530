"""Hosts that share no header with us: only they can show a wrong number in our VST 2.4 layer."""

import os
import shutil
import time
import xml.etree.ElementTree as xml

from harness import LINUX, RATE, TestCase, click, onsets, parameter_index, read_wav, run, write_wav

TEMPO = 100
CLICK_SECONDS = 3
LENGTH_SECONDS = 6

# Quarter notes that alternate between the sides, 0.6 s apart at this tempo.
PATCH = {"simple_timesync": 1, "simple_delaytime": 0.7, "simple_timepingpong": 1}

ARDOUR_PROJECT = """
AudioEngine:set_backend ("None (Dummy)", "", "")
local session = create_session ("{folder}", "echo", {rate})
local track = session:new_audio_track (2, 2, nil, 1, "Click", ARDOUR.PresentationInfo.max_order,
                                       ARDOUR.TrackMode.Normal, true):front ()
local plugin = ARDOUR.LuaAPI.new_plugin (session, "Marvolen", ARDOUR.PluginType.LXVST, "")
assert (not plugin:isnil ())
track:add_processor_by_index (plugin, 0, nil, true)
for index, value in pairs ({{ {values} }}) do
    assert (ARDOUR.LuaAPI.set_processor_param (plugin, index, value))
end
ARDOUR.LuaAPI.usleep (500000)
session:save_state ("", false, false, false, false, false)
close_session ()
"""


class OtherHosts(TestCase):
    def setUp(self):
        super().setUp()
        self.click = click(LENGTH_SECONDS, at=CLICK_SECONDS)
        self.output = self.folder / "out.wav"

    def assert_ping_pong_on_the_beat(self):
        left, right = (onsets(channel, threshold=0.005) for channel in read_wav(self.output))
        self.assertEqual([round(time - left[0], 2) for time in left[:3]], [0, 0.6, 1.8])
        self.assertEqual([round(time - left[0], 2) for time in right[:3]], [0, 1.2, 2.4])

    def test_qtractor_finds_the_linux_build(self):
        scanner = "/usr/lib/x86_64-linux-gnu/qtractor/qtractor_plugin_scan"
        found = run(scanner, input=f"VST2:{LINUX.plugin}\n").stdout
        self.assertRegex(found, r"VST\|Marvolen\|2:2\|0:0\|269:0\|GUI,EXT,RT\|.*\|0\|0x5a753230")

    def test_ardour_renders_a_synced_echo_from_a_saved_project(self):
        project = self.folder / "echo"
        self.let_ardour_find_the_plug_in()

        values = ", ".join(f"[{parameter_index(name)}] = {value}" for name, value in PATCH.items())
        script = self.folder / "project.lua"
        script.write_text(ARDOUR_PROJECT.format(folder=project, rate=RATE, values=values))
        self.ardour("ardour7-lua", script)

        self.add_click_and_tempo(project)
        self.export(project)
        self.assert_ping_pong_on_the_beat()

    def ardour(self, *command, check=True):
        return run(*command, check=check, variables={"HOME": str(self.folder), "LD_LIBRARY_PATH": "/usr/lib/ardour7"})

    def export(self, project):
        # Ardour 7.3's exporter now and then frees memory twice as it takes its export graph down, after the audio is
        # through: in about one run in five of a project that holds no plug-in at all, and now and then twice in a row.
        # A crash gets two more tries; a failure, or the wrong audio, gets none.
        for _ in range(3):
            result = self.ardour("ardour7-export", "-b", "float", "-s", RATE, "-o", self.output, project, "echo",
                                 check=False)
            if result.returncode >= 0:
                break
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def let_ardour_find_the_plug_in(self):
        plugins, config = self.folder / "plugins", self.folder / ".config/ardour7"
        plugins.mkdir()
        config.mkdir(parents=True)
        (config / "config").write_text(
            f'<Ardour><Config><Option name="plugin-path-lxvst" value="{plugins}"/></Config></Ardour>')

        # Ardour trusts what its scanner found only if that is strictly newer than the plug-in.
        plugin = shutil.copy(LINUX.plugin, plugins)
        os.utime(plugin, (time.time() - 60,) * 2)
        self.ardour("/usr/lib/ardour7/ardour-vst-scanner", "-f", plugin)

    def add_click_and_tempo(self, project):
        """Ardour's scripts cannot import audio, so this edits the saved project."""
        write_wav(project / "interchange/echo/audiofiles/click.wav", self.click, self.click)
        tree = xml.parse(project / "echo.ardour")
        length = f"a{LENGTH_SECONDS * int(tree.find('TempoMap').get('superclocks-per-second'))}"

        for channel in "01":
            xml.SubElement(tree.find("Sources"), "Source", name="click.wav", type="audio", flags="", origin="",
                           id=f"9000{channel}", channel=channel)
        xml.SubElement(tree.find("Playlists/Playlist"), "Region", {
            "name": "click", "id": "90002", "type": "audio", "start": "a0", "length": f"{length}@a0", "channels": "2",
            "source-0": "90000", "source-1": "90001", "master-source-0": "90000", "master-source-1": "90001"})
        xml.SubElement(tree.find("Locations"), "Location", name="session", id="90003", start="a0", end=length,
                       flags="IsSessionRange", locked="0")

        tree.find("TempoMap/Tempos/Tempo").attrib.update(npm=str(TEMPO), enpm=str(TEMPO))
        tree.write(project / "echo.ardour")
