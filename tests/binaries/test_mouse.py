"""A real mouse, moved by the X server, on the editor of the built plug-in in our host."""

import time

from harness import LINUX, TestCase, run, settings

# Centres of controls in the editor at its default size, 824 x 516.
OUTPUT_WET = (769, 325)
PM_TAB = (616, 250)
FX1_NEXT_EFFECT = (456, 276)
UNDO = (667, 16)
STEP_ROW = {"left": 26, "right": 269, "top": 306, "bottom": 352}  # of the first slot's step sequencer


class Mouse(TestCase):
    def xdotool(self, *words):
        run("xdotool", *words)

    def use_editor(self, gestures, *options):
        """Opens the editor, performs each gesture with a pause after it, and returns the parameters that it leaves.

        The editor closes by itself after a while, long enough for the gestures."""
        chunk = self.folder / "after.chunk"
        with LINUX.open_editor(*options, "--seconds", 10, "--save-chunk", chunk) as editor:
            try:
                window = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Marvolen$").stdout.split()[0]
                geometry = run("xdotool", "getwindowgeometry", "--shell", window).stdout
                origin = {key: int(value) for key, value in (line.split("=") for line in geometry.split())
                          if key in ("X", "Y")}
                time.sleep(1)  # the editor paints its first frame

                for gesture in gestures:
                    gesture(lambda x, y: (origin["X"] + x, origin["Y"] + y))
                    time.sleep(0.3)  # longer than the pause that ends an undo step

                output, errors = editor.communicate(timeout=60)
                self.assertEqual(editor.returncode, 0, output + errors)
            finally:
                editor.kill()

        _, rows = LINUX.info("--chunk", chunk)
        return {row[1]: float(row[3]) for row in rows}

    def click(self, point):
        return lambda at: self.xdotool("mousemove", *at(*point), "click", "1")

    def drag(self, start, *path):
        def gesture(at):
            self.xdotool("mousemove", *at(*start), "mousedown", "1")
            for point in path:
                self.xdotool("mousemove", *at(*point))
                time.sleep(0.05)
            self.xdotool("mouseup", "1")
        return gesture

    def test_a_knob_drag_a_mode_tab_and_an_effect_choice_with_undo(self):
        x, y = OUTPUT_WET
        values = self.use_editor([
            self.drag(OUTPUT_WET, (x, y - 20), (x, y - 40)),
            self.click(PM_TAB),
            self.click(FX1_NEXT_EFFECT),
            self.click(FX1_NEXT_EFFECT),
            self.click(UNDO),
        ])

        self.assertGreater(values["output_wet"], 0.85)
        self.assertEqual(values["delay_enginetype"], 1.0)
        # Back from the second effect to the first, which came with its own settings.
        self.assertAlmostEqual(values["fxslot1_fxtype"] * 28, 1.0, places=4)
        self.assertEqual([values[f"fxslot1_knob{knob}"] for knob in range(1, 6)], [0.5, 0.5, 0.0, 0.5, 0.5])

    def test_painting_steps_draws_what_the_mouse_went_over(self):
        left, right, top, bottom = (STEP_ROW[key] for key in ("left", "right", "top", "bottom"))
        rising = [(left + (right - left) * i // 15, bottom - (bottom - top) * i // 15) for i in range(16)]
        values = self.use_editor([self.drag(rising[0], *rising[1:])], *settings({"mod_typemenu1": 0.4}))

        steps = [values[f"mod_stepseq1_step{step}"] for step in range(1, 17)]
        self.assertEqual(steps, sorted(steps))
        self.assertLess(steps[0], 0.2)
        self.assertGreater(steps[-1], 0.8)
