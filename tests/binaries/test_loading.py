"""Every binary loads, says who it is, and reads what the others have saved."""

import re
import time

from harness import BINARIES, LINUX, TIMEOUT, WIN32, WIN64, TestCase, run, screen_colours, settings

IDENTITY = {
    "unique ID": "Zu20", "vendor": "Kestova", "product": "Marvolen", "effect": "Marvolen", "version": "0x10102",
    "category": "1", "inputs": "2", "outputs": "2", "programs": "1", "parameters": "269",
    "flags": "0x31",  # an editor, replacing processing, chunks; not silent in silence
}

# The backgrounds of the window, the delay page, the delay section and the panels, and the accent: together they cover
# two thirds of a painted editor, and none of them is in a blank or black window.
EDITOR_COLOURS = (0x181818, 0x0F0F0F, 0x323232, 0x2F2F2F, 0x159D82)

WINDOWS_OWN = set("advapi32 comdlg32 dxgi gdi32 imm32 kernel32 msvcrt ole32 oleaut32 rpcrt4 shell32 shlwapi user32 "
                  "version wininet winmm ws2_32 wsock32".split())


class Loading(TestCase):
    def test_every_binary_reports_the_identity_and_the_parameters(self):
        for binary, entry in [(binary, "VSTPluginMain") for binary in BINARIES] + [(WIN32, "main")]:
            with self.subTest(binary.name, entry=entry):
                identity, parameters = binary.info("--entry", entry)
                self.assertEqual(identity, IDENTITY)
                self.assertEqual(parameters[0][2:], ["Input Level", "1.000000"])
                self.assertEqual(parameters[176][2:], ["Step SEQ1 Speed", "0.368421"])
                self.assertEqual(parameters[268][2:], ["PM TimeLink", "0.000000"])

    def test_the_dlls_import_only_what_windows_has(self):
        for binary in (WIN64, WIN32):
            with self.subTest(binary.name):
                headers = run("x86_64-w64-mingw32-objdump", "-p", binary.plugin).stdout
                imports = set(re.findall(r"dll name: (\S+)\.dll", headers.lower()))
                self.assertIn("kernel32", imports)
                self.assertEqual(imports - WINDOWS_OWN, set())

    def test_a_chunk_passes_through_all_binaries_byte_for_byte(self):
        names = [row[1] for row in LINUX.info()[1]]
        values = {name: index * 0.381966 % 1 for index, name in enumerate(names)} | {"input_drive": 1.25e-7}
        first = self.folder / "first.chunk"
        _, expected = LINUX.info(*settings(values), "--save-chunk", first)
        self.assertRegex(first.read_bytes(), rb'^VC2!(?s:.{4})<MARVOLEN .* input_drive="1\.2\d{18}e-07"')

        for writer, reader in zip(BINARIES, BINARIES[1:] + BINARIES[:1]):
            with self.subTest(f"{writer.name} to {reader.name}"):
                saved, resaved = self.folder / "saved.chunk", self.folder / "resaved.chunk"
                writer.info(*settings(values), "--save-chunk", saved)
                self.assertEqual(reader.info("--chunk", saved, "--save-chunk", resaved)[1], expected)
                self.assertEqual(resaved.read_bytes(), first.read_bytes())

    def test_every_binary_opens_and_paints_its_editor(self):
        area = 824 * 516
        for binary in BINARIES:
            with self.subTest(binary.name):
                before = screen_colours()
                editor = binary.open_editor("--seconds", 4)
                shares = {}
                while editor.poll() is None and not looks_painted(shares):
                    time.sleep(0.25)
                    colours = screen_colours()
                    colours.subtract(before)
                    shares = {f"{colour:06x}": colours[colour] / area for colour in EDITOR_COLOURS}
                    shares["window"] = -colours[0] / area  # the display is black where it is not
                output, errors = editor.communicate(timeout=TIMEOUT)

                self.assertEqual((editor.returncode, output), (0, "editor open: 824 x 516\n"), errors)
                self.assertTrue(looks_painted(shares), shares)


def looks_painted(shares):
    """Whether a window of the editor's size has appeared, mostly in the editor's colours."""
    colours = [share for name, share in shares.items() if name != "window"]
    return bool(colours) and abs(shares["window"] - 1) < 0.01 and sum(colours) > 0.5 and min(colours) > 0.02
