"""A host that closes the editor while one of its dialogs is open, destroys the editor's window and stays open: it runs
on without a word from the plug-in and exits well, and the dialog goes with the editor. Each run has a display of its
own, so that all of them run at once without covering each other's windows.

Only the Linux build: under Wine, a click or a Return sent from outside onto an item of the menu that opens these dialogs
leaves the menu on the screen and opens nothing."""

import concurrent.futures
import pathlib
import subprocess
import threading
import time

from harness import LINUX, TestCase, environment, run, screen_pixels, start_display

TIME_LIMIT = 60
RUN_ON_SECONDS = 3
SCREEN_WIDTH = 1920

# In the editor at its default size, 824 x 516: the menu button, and the items of the menu that open each dialog.
MENU = (408, 16)
DIALOGS = {
    "about box": (417, 226),  # About
    "file chooser to save as": (425, 56),  # Save as...
    "folder chooser": (470, 100),  # Set Preset Folder Location
    "preset folder not found": (450, 120),  # Open Preset Folder, of a folder that does not exist
}


class EditorClosedOverDialogs(TestCase):
    def setUp(self):
        super().setUp()
        # Only "Open Preset Folder" looks at the folder.
        settings = pathlib.Path(environment()["HOME"], ".config/Kestova/Marvolen.settings")
        kept = settings.read_bytes() if settings.exists() else None
        settings.parent.mkdir(parents=True, exist_ok=True)
        settings.write_text(f'<MARVOLEN presetLocation="{self.folder / "missing"}" window_width="824" '
                            'window_height="516"/>')
        self.addCleanup(lambda: settings.write_bytes(kept) if kept else settings.unlink())

    def test_a_host_that_stays_open_runs_on_and_no_window_is_left(self):
        with concurrent.futures.ThreadPoolExecutor(len(DIALOGS)) as pool:
            outcomes = {dialog: pool.submit(self.close_over, dialog) for dialog in DIALOGS}

        for dialog, outcome in outcomes.items():
            with self.subTest(dialog=dialog):
                outcome.result()

    def close_over(self, dialog):
        """Opens the dialog, closes the editor and lets the host run on; fails on what went wrong."""
        folder = self.folder / dialog
        folder.mkdir()
        display, name = start_display(folder)
        self.addCleanup(lambda: (display.terminate(), display.communicate()))
        xdotool = lambda *words, check=True: run("xdotool", *words, variables={"DISPLAY": name},
                                                 check=check).stdout.split()
        windows = lambda: set(xdotool("search", "--onlyvisible", "--maxdepth", "1", "--name", "", check=False))
        blank, bare = screen_pixels(folder), windows()

        host = subprocess.Popen([str(word) for word in (*LINUX.host, "editor", LINUX.plugin, "--run-on",
                                                        RUN_ON_SECONDS)],
                                env=environment() | {"DISPLAY": name}, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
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
        # The host's window lies at the screen's corner.
        row = slice(MENU[1] * SCREEN_WIDTH, (MENU[1] + 1) * SCREEN_WIDTH)
        wait_for(lambda: screen_pixels(folder)[row] != blank[row], "the editor never painted")

        xdotool("mousemove", *MENU, "click", "1")
        menu = wait_for(lambda: windows() - bare - editor, "no menu")
        # A menu takes a click only after a while.
        xdotool("sleep", 0.5, "mousemove", *DIALOGS[dialog], "click", "1")
        wait_for(lambda: windows() - bare - editor - menu, f"no {dialog}")

        host.stdin.write("close\n")
        host.stdin.flush()
        self.assertEqual(host.stdout.readline(), "editor open: 824 x 516\n")
        self.assertEqual(host.stdout.readline(), "editor closed\n")

        # While the host runs on.
        time.sleep(1)
        self.assertEqual(windows(), bare, "a window was left")
        self.assertEqual(screen_pixels(folder), blank, "something was left on the screen")

        try:
            output, errors = host.communicate(timeout=max(1, end - time.monotonic()))
        except subprocess.TimeoutExpired:
            raise AssertionError("the host hung")
        self.assertEqual((host.returncode, output, errors), (0, "", ""))
