"""A host that closes the editor while one of its dialogs is open, destroys the editor's window and stays open, on every
binary (the file choosers on the Linux build only): it runs on without a word from the plug-in and exits well, and the
dialog goes with the editor.

The Linux runs have a display each, and run at once. Wine's windows share one desktop whatever the display, so the
Windows runs take turns on the tests' display, beside the Linux ones."""

import concurrent.futures
import pathlib
import subprocess
import threading
import time

from harness import (LINUX, WIN32, WIN64, WINE64, WINE_PREFIX, TestCase, environment, run, screen_pixels, start_display,
                     without_crash_dialog)

TIME_LIMIT = 60
RUN_ON_SECONDS = 3
SCREEN_WIDTH = 1920
EDITOR_SIZE = (824, 516)

# In the editor at its default size: the menu button, and the items of the menu that open each dialog.
MENU = (408, 16)
DIALOGS = {
    "about box": (417, 226),  # About
    "file chooser to save as": (425, 56),  # Save as...
    "folder chooser": (470, 100),  # Set Preset Folder Location
    "preset folder not found": (450, 120),  # Open Preset Folder, of a folder that does not exist
}

# Under Wine, its own file dialog crashes as it opens or closes (in comdlg32, on the chooser's thread), whatever the
# plug-in does.
CHOOSERS = ("file chooser to save as", "folder chooser")

# Without a window manager, Wine waits a second for one to see each window go, unless it manages no window itself.
UNMANAGED = (r"HKCU\Software\Wine\AppDefaults\marvolen-host.exe\X11 Driver", "/v", "Managed")


class EditorClosedOverDialogs(TestCase):
    def setUp(self):
        super().setUp()
        home = pathlib.Path(environment()["HOME"])
        users = [folder for folder in (WINE_PREFIX / "drive_c/users").iterdir() if folder.name != "Public"]
        for folder in [home / ".config", *(user / "AppData/Roaming" for user in users)]:
            self.name_a_missing_preset_folder(folder / "Kestova/Marvolen.settings")

        run(*WINE64, "reg", "add", *UNMANAGED, "/d", "N", "/f")
        self.addCleanup(run, *WINE64, "reg", "delete", *UNMANAGED, "/f")

    def name_a_missing_preset_folder(self, settings):
        """Only "Open Preset Folder" looks at the folder."""
        kept = settings.read_bytes() if settings.exists() else None
        settings.parent.mkdir(parents=True, exist_ok=True)
        settings.write_text(f'<MARVOLEN presetLocation="{self.folder / "missing"}" window_width="824" '
                            'window_height="516"/>')
        self.addCleanup(lambda: settings.write_bytes(kept) if kept else settings.unlink())

    def test_a_host_that_stays_open_runs_on_and_no_window_is_left(self):
        def in_turn():
            return {(binary, dialog): self.outcome(binary, dialog)
                    for binary in (WIN64, WIN32) for dialog in DIALOGS if dialog not in CHOOSERS}

        with concurrent.futures.ThreadPoolExecutor(len(DIALOGS) + 1) as pool:
            linux = {(LINUX, dialog): pool.submit(self.outcome, LINUX, dialog, own_display=True) for dialog in DIALOGS}
            windows = pool.submit(in_turn)
            outcomes = {key: outcome.result() for key, outcome in linux.items()} | windows.result()

        for (binary, dialog), failure in outcomes.items():
            with self.subTest(binary.name, dialog=dialog):
                if failure:
                    raise failure

    def outcome(self, binary, dialog, own_display=False):
        try:
            self.close_over(binary, dialog, own_display)
        except AssertionError as failure:
            return failure

    def close_over(self, binary, dialog, own_display):
        """Opens the dialog, closes the editor and lets the host run on; fails on what went wrong."""
        folder = self.folder / f"{binary.name} {dialog}"
        folder.mkdir()
        variables = without_crash_dialog(environment())
        if own_display:
            display, variables["DISPLAY"] = start_display(folder)
            self.addCleanup(lambda: (display.terminate(), display.communicate()))
        screen = folder if own_display else None
        xdotool = lambda *words, check=True: run("xdotool", *words, variables=variables, check=check).stdout.split()
        windows = lambda: set(xdotool("search", "--onlyvisible", "--maxdepth", "1", "--name", "", check=False))
        # In a corner, and left out of the pictures, as its shape may change.
        park_the_mouse = lambda: xdotool("mousemove", SCREEN_WIDTH - 1, 9999)
        picture = lambda: screen_pixels(screen)[:-32 * SCREEN_WIDTH]
        park_the_mouse()
        blank, bare = picture(), windows()

        host = subprocess.Popen([str(word) for word in (*binary.host, "editor", binary.plugin, "--run-on",
                                                        RUN_ON_SECONDS)],
                                env=environment() | variables, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: (host.kill(), host.communicate()))
        limit = threading.Timer(TIME_LIMIT, host.kill)
        limit.start()
        self.addCleanup(limit.cancel)
        end = time.monotonic() + TIME_LIMIT

        def wait_for(condition, complaint):
            while not (found := condition()):
                if time.monotonic() > end or host.poll() is not None:
                    raise AssertionError(f"{complaint} (the host: {host.poll()})")
                time.sleep(0.1)
            return found

        editor = wait_for(lambda: windows() - bare, "no editor")
        # The window's frame, if it has one, lies evenly around the editor but for the title bar.
        frame = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", *editor) if "=" in line)
        border = (int(frame["WIDTH"]) - EDITOR_SIZE[0]) // 2
        origin = (int(frame["X"]) + border, int(frame["Y"]) + int(frame["HEIGHT"]) - EDITOR_SIZE[1] - border)
        at = lambda x, y: (origin[0] + x, origin[1] + y)

        row = slice(at(*MENU)[1] * SCREEN_WIDTH, (at(*MENU)[1] + 1) * SCREEN_WIDTH)
        wait_for(lambda: picture()[row] != blank[row], "the editor never painted")
        xdotool("mousemove", *at(*MENU), "click", "1")
        menu = wait_for(lambda: windows() - bare - editor, "no menu")
        # A menu takes a click only after a while.
        xdotool("sleep", 0.5, "mousemove", *at(*DIALOGS[dialog]), "click", "1")
        wait_for(lambda: windows() - bare - editor - menu, f"no {dialog}")

        try:
            host.stdin.write("close\n")
            host.stdin.flush()
        except BrokenPipeError:
            raise AssertionError(f"the host ended with the dialog open ({host.wait()})")
        self.assertEqual(host.stdout.readline(), "editor open: 824 x 516\n")
        self.assertEqual(host.stdout.readline(), "editor closed\n")

        # While the host runs on.
        park_the_mouse()
        time.sleep(1)
        self.assertEqual(windows(), bare, "a window was left")
        self.assertEqual(picture(), blank, "something was left on the screen")

        try:
            output, errors = host.communicate(timeout=max(1, end - time.monotonic()))
        except subprocess.TimeoutExpired:
            raise AssertionError("the host hung")
        self.assertEqual((host.returncode, output, errors), (0, "", ""))
