"""Runs the finished binaries in a temporary home, on a display of their own, and reads what they make."""

import array
import atexit
import collections
import dataclasses
import functools
import math
import os
import pathlib
import shutil
import struct
import subprocess
import tempfile
import unittest

BUILD = pathlib.Path(__file__).resolve().parents[2] / "build"
WINE_PREFIX = BUILD / "wine"
RATE = 48000
TIMEOUT = 300
WINE64 = ("/usr/lib/wine/wine64",)


def find_wine32():
    """Some virtual machines run no 32-bit code; there the 32-bit Wine runs in an emulator."""
    loader = "/usr/lib/wine/wine"
    try:
        subprocess.run([loader, "--version"], capture_output=True)
        return (loader,)
    except OSError:
        # With any more address space, Wine takes minutes to reserve it.
        return ("env", "WINELOADERNOEXEC=1", "qemu-i386", "-R", "0x82000000", loader)


@functools.cache
def scratch():
    folder = tempfile.mkdtemp(prefix="marvolen-test-")
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    return pathlib.Path(folder)


def start_display(folder):
    """An X server, and the name of its display; its screen lies in the folder, where screen_pixels reads it."""
    display = subprocess.Popen(
        ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1920x1200x24", "-fbdir", str(folder)],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return display, ":" + display.stdout.readline().strip()


@functools.cache
def environment():
    """Starts the display and Wine on first use; both end with the tests."""
    home = scratch() / "home"
    home.mkdir(exist_ok=True)

    display, display_name = start_display(scratch())
    atexit.register(lambda: (display.terminate(), display.communicate()))

    variables = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
    variables.update(HOME=str(home), DISPLAY=display_name, LC_ALL="C.UTF-8",
                     WINEPREFIX=str(WINE_PREFIX), WINEDEBUG="-all",
                     WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=",
                     WINE_D3D_CONFIG="renderer=no3d")  # nothing draws with OpenGL, and starting it crashes QEMU

    # The prefix is slow to make, so it is kept; its user's folders are not.
    shutil.rmtree(WINE_PREFIX / "drive_c" / "users", ignore_errors=True)
    WINE_PREFIX.mkdir(exist_ok=True)
    quietly = dict(env=variables, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
    subprocess.run(["wineserver", "-p"], **quietly)
    atexit.register(subprocess.run, ["wineserver", "-k"], **quietly)
    subprocess.run([*WINE64, "wineboot"], check=True, **quietly)

    # Wine fills this folder itself only where it can start a 32-bit process.
    libraries32 = WINE_PREFIX / "drive_c/windows/syswow64"
    if not (libraries32 / "kernel32.dll").exists():
        libraries32.mkdir(exist_ok=True)
        for library in pathlib.Path("/usr/lib/i386-linux-gnu/wine/i386-windows").iterdir():
            (libraries32 / library.name).symlink_to(library)

    return variables


def without_crash_dialog(variables):
    """A crash ends the process at once, rather than waiting on a debugger that nobody sees."""
    return variables | {"WINEDLLOVERRIDES": variables["WINEDLLOVERRIDES"] + ";winedbg.exe="}


def run(*command, check=True, variables=None, **options):
    result = subprocess.run([str(word) for word in command], env=environment() | (variables or {}), text=True,
                            errors="replace", capture_output=True, timeout=TIMEOUT, **options)
    if check and result.returncode != 0:
        raise AssertionError(f"{result.args} gave {result.returncode}:\n{result.stdout}{result.stderr}")
    return result


def settings(values):
    """The host's options for normalised parameter values."""
    return [word for name, value in values.items() for word in ("--set", f"{name}={value}")]


@dataclasses.dataclass(frozen=True)
class Binary:
    name: str
    plugin: pathlib.Path
    host: tuple

    def run(self, command, *arguments, check=True):
        return run(*self.host, command, self.plugin, *arguments, check=check)

    def open_editor(self, *options):
        """Starts the editor while the test goes on; give it --seconds, after which it closes by itself."""
        return subprocess.Popen([str(word) for word in (*self.host, "editor", self.plugin, *options)], env=environment(),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def info(self, *options):
        """The identity as a dictionary, and the rows (index, ID, name, value) of the parameters."""
        lines = self.run("info", *options).stdout.splitlines()
        return (dict(line.split(": ") for line in lines if "\t" not in line),
                [line.split("\t") for line in lines if "\t" in line])

    def render(self, source, *options):
        with tempfile.TemporaryDirectory(dir=scratch()) as folder:
            self.run("render", source, f"{folder}/out.wav", *options)
            return read_wav(f"{folder}/out.wav")


LINUX = Binary("Linux", BUILD / "dist/linux/Marvolen.so", (BUILD / "linux/marvolen-host",))
WIN64 = Binary("64-bit Windows", BUILD / "dist/Marvolen(x64).dll", (*WINE64, BUILD / "win64/marvolen-host.exe"))
WIN32 = Binary("32-bit Windows", BUILD / "dist/Marvolen.dll", (*find_wine32(), BUILD / "win32/marvolen-host.exe"))
BINARIES = (LINUX, WIN64, WIN32)


@functools.cache
def parameter_index(name):
    """The host's index of the parameter with this ID."""
    return next(int(row[0]) for row in LINUX.info()[1] if row[1] == name)


class TestCase(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(dir=scratch()))


def screen_pixels(folder=None):
    """The pixels of the display, or of the one started in the folder, row by row."""
    if folder is None:
        environment()
    data = pathlib.Path(folder or scratch(), "Xvfb_screen0").read_bytes()  # Xvfb keeps its screen as an XWD image
    header_size, _, _, _, width, height = struct.unpack_from(">6I", data)
    bytes_per_line, colour_count = struct.unpack_from(">I", data, 48)[0], struct.unpack_from(">I", data, 76)[0]
    start = header_size + 12 * colour_count
    return array.array("I", data[start:start + bytes_per_line * height])


def screen_colours():
    """How many pixels of the display have each colour, as 0xRRGGBB."""
    return collections.Counter(pixel & 0xFFFFFF for pixel in screen_pixels())


def write_wav(path, left, right=None, rate=RATE):
    """Writes 32-bit floats; mono without a right channel."""
    channels = [left] if right is None else [left, right]
    data = array.array("f", (sample for frame in zip(*channels) for sample in frame)).tobytes()
    frame_size = 4 * len(channels)
    header = struct.pack("<4sI8sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVEfmt ", 16, 3, len(channels), rate,
                         rate * frame_size, frame_size, 32, b"data", len(data))
    pathlib.Path(path).write_bytes(header + data)
    return path


def read_wav(path):
    """The two channels of a file of 32-bit floats."""
    data = pathlib.Path(path).read_bytes()
    position = 12
    while True:
        name, size = struct.unpack_from("<4sI", data, position)
        position += 8
        if name == b"data":
            samples = array.array("f", data[position:position + size])
            return samples[0::2], samples[1::2]
        position += size + size % 2


def click(seconds, at):
    """Silence but for one millisecond of 1 kHz."""
    samples = [0.0] * round(seconds * RATE)
    for i in range(48):
        samples[round(at * RATE) + i] = 0.5 * math.sin(2 * math.pi * i / 48)
    return samples


def onsets(samples, threshold=0.01, rate=RATE):
    """The times, in seconds, at which a sound starts after a pause."""
    loud = [i for i, sample in enumerate(samples) if abs(sample) > threshold]
    return [i / rate for before, i in zip([-rate] + loud, loud) if i - before > rate // 50]
