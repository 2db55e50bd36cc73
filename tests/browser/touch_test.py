"""Touch screens and phones in a real browser: a phone's screen emulated (390x844 CSS
pixels, three device pixels to one, touch events), the page's on-screen keys, its text
field as the system keyboard fills it, and taps on the picture; each picture compared with
the native headless program's.

Usage: python3 touch_test.py BINDIR SITEDIR [unittest arguments]"""

import base64
import os
import sys
import time
import unittest

import browser_test
import devtools
from browser_test import ASIDE, BLACK, CELL_A, CELL_B, DARK_GREY, GREEN, LIGHT_MAGENTA, PANEL, BrowserCase, headless

# The ?HELP entry of the editor's menu, and a point of the help page's frame.
HELP_ENTRY, HELP_FRAME, MAGENTA = (50, 262), (104, 60), (0xFF, 0x55, 0xFF)


class TouchCase(BrowserCase):
    def phone(self, width=390, height=844, ratio=3):
        self.browser.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                          deviceScaleFactor=ratio, mobile=True)
        self.browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def touch_at(self, x, y, hold_s=0.08):
        """A finger put down at page point x, y and lifted hold_s later."""
        self.browser.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        time.sleep(hold_s)
        self.browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap_screen(self, x, y, hold_s=0.08):
        self.touch_at(*self.browser.canvas_point(x, y), hold_s)

    def tap(self, selector):
        """A tap on the middle of a page element."""
        rect = self.browser.evaluate("(r => [r.left, r.top, r.width, r.height])"
                                     "(document.querySelector(%r).getBoundingClientRect())" % selector)
        self.assertGreater(rect[2] * rect[3], 0, selector + " is not shown")
        self.touch_at(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2, 0.05)
        time.sleep(0.1)

    def key(self, code):
        self.tap('#touch button[data-code="%s"]' % code)

    def button(self, bit):
        self.tap('#touch button[data-button="%d"]' % bit)

    def type_on_system_keyboard(self, text):
        """Text as a phone's keyboard enters it into the focused field: input, no keys."""
        self.tap("#touch-text")
        self.browser.send("Input.insertText", text=text)
        time.sleep(0.1)


# A finger lands on whole CSS pixels, a few picture pixels apart on a phone: the pointer
# near its last tap and the read-out of its position are left out of the comparisons.
POINTER_AND_READOUT = [(560, 0, 80, 40), (0, 400, 640, 32)]


def outside(rgb, boxes):
    out = bytearray(rgb)
    for left, top, width, height in boxes:
        for y in range(top, top + height):
            out[(y * 640 + left) * 3:(y * 640 + left + width) * 3] = bytes(width * 3)
    return bytes(out)


class Touch(TouchCase):
    def wait_canvas_outside(self, want, what, boxes=POINTER_AND_READOUT, timeout=10):
        want = outside(want, boxes)
        deadline = time.monotonic() + timeout
        while outside(self.browser.canvas_rgb(), boxes) != want:
            if time.monotonic() > deadline:
                seen = outside(self.browser.canvas_rgb(), boxes)
                differing = sum(1 for i in range(0, len(want), 3) if seen[i:i + 3] != want[i:i + 3])
                self.fail("%s: %d pixels differ from the headless picture" % (what, differing))
            time.sleep(0.1)

    def test_a_phone_user_draws_sets_the_hot_spot_puts_gets_and_leaves_a_get_dialog(self):
        taps = "".join("move %d %d\npress %s\nwait 80\nrelease\nwait 300\n" % (x, y, button)
                       for button, (x, y) in (["left", CELL_A], ["right", CELL_B], ["middle", CELL_B],
                                              ["left", ASIDE]))
        put = "key P\nwait 300\ntype Phone_1\nkey ENTER\ntype Tap.1\nkey ENTER\ntype b\nkey ENTER\nwait 1500\n"
        get = "key N\nwait 500\nkey G\nwait 300\ntype phone_1\nkey ENTER\ntype b\nkey ENTER\nwait 1500\n"
        leave = "key G\nwait 300\nkey ESC\nwait 1000\n"
        steps = ["key ENTER\nwait 500\n" + taps, put, get, leave]
        want = [headless("glyphwrangler", "".join(steps[:n + 1]), at_end=False) for n in range(len(steps))]

        self.phone()
        self.start("glyphwrangler")
        self.assertIn("tap on the picture presses", self.browser.evaluate("document.getElementById('touch').textContent"))
        self.key("Enter")
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid")
        for bit, (x, y) in ((1, CELL_A), (2, CELL_B), (4, CELL_B), (1, ASIDE)):
            self.button(bit)
            self.tap_screen(x, y)
            time.sleep(0.3)
        self.wait_canvas_outside(want[0], "the shape drawn with its hot spot")

        self.key("KeyP")
        self.wait_pixel(*PANEL, DARK_GREY, "the PUT dialog")
        for text in ("Phone_1", "Tap.1", "b"):
            self.type_on_system_keyboard(text)
            self.key("Enter")
        self.wait_canvas_outside(want[1], "the shape saved")
        self.assertIn("PHONE_1.BAS", self.files_listed())

        self.key("KeyN")
        self.wait_pixel(*CELL_A, GREEN, "the grid cleared")
        self.key("KeyG")
        self.wait_pixel(*PANEL, DARK_GREY, "the GET dialog")
        for text in ("phone_1", "b"):
            self.type_on_system_keyboard(text)
            self.key("Enter")
        self.wait_canvas_outside(want[2], "the shape read back")

        self.key("KeyG")
        self.wait_pixel(*PANEL, DARK_GREY, "the second GET dialog")
        self.key("Escape")
        self.wait_canvas_outside(want[3], "the GET dialog left")

    def test_short_taps_on_a_menu_entry_right_after_a_tap_in_the_grid_all_open_help(self):
        self.phone(1100, 700, 1)
        self.start("glyphwrangler")
        self.key("Enter")
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid")
        opened = 0
        for _ in range(8):
            self.tap_screen(*CELL_A, 0.08)
            time.sleep(0.4)
            self.tap_screen(*HELP_ENTRY, 0.08)
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                if browser_test.pixel(self.browser.canvas_rgb(), *HELP_FRAME) == MAGENTA:
                    opened += 1
                    break
                time.sleep(0.05)
            self.key("Escape")
            time.sleep(0.5)
        self.assertEqual(opened, 8)

    def test_backspace_and_enter_of_the_system_keyboard_reach_the_program(self):
        want = headless("glyphwrangler", "wait 300\ntype abc\nkey BACKSPACE\ntype d\nwait 500\n", at_end=False)
        self.phone()
        self.start("glyphwrangler")
        self.type_on_system_keyboard("abc")
        # The field stays empty: the system keyboard's Backspace is an edit of it that
        # deletes nothing there, and goes on to the program.
        self.browser.evaluate("document.getElementById('touch-text').dispatchEvent(new InputEvent('beforeinput',"
                              " { inputType: 'deleteContentBackward', cancelable: true, bubbles: true }))")
        self.type_on_system_keyboard("d")
        self.wait_canvas(want, "the title panel's echo")


class SmallScreens(TouchCase):
    def layout(self):
        return self.browser.evaluate("""(() => {
            const box = (id) => { const e = document.getElementById(id);
              if (!e || e.hidden) return null; const r = e.getBoundingClientRect();
              return [r.left, r.top, r.width, r.height]; };
            return { wide: document.documentElement.scrollWidth, view: window.innerWidth,
                     canvas: box('canvas'), touch: box('touch'), files: box('files') }; })()""")

    def test_a_portrait_phone_shows_the_picture_as_wide_as_the_screen_and_the_panels_below(self):
        self.phone()
        for program in ("glyphwrangler", "tessaly", "varnimo", "orbanet"):
            with self.subTest(program=program):
                self.start(program)
                seen = self.layout()
                self.assertLessEqual(seen["wide"], seen["view"], "the page scrolls sideways")
                # The largest 4:3 size in steps of 4x3 device pixels (three to a page pixel).
                self.assertAlmostEqual(seen["canvas"][0], 0, delta=2 / 3)
                self.assertAlmostEqual(seen["canvas"][2], 390, delta=4 / 3)
                below = seen["canvas"][1] + seen["canvas"][3]
                self.assertGreaterEqual(seen["touch"][1], below - 0.5)
                if program == "glyphwrangler":
                    self.assertGreaterEqual(seen["files"][1], below - 0.5)
                else:
                    self.assertIsNone(seen["files"], "a demo shows a file panel")


class Scaling(TouchCase):
    def check_sharp(self, want, ratio):
        """The picture on the screen (a screenshot, device pixels) against the 640x480
        picture `want`: at every picture pixel's centre its own colour, and a device pixel
        of another colour only where a picture pixel's edge falls inside it."""
        rect = self.browser.evaluate("(r => [r.left, r.top, r.width, r.height])"
                                     "(document.getElementById('canvas').getBoundingClientRect())")
        left, top, width, height = (v * ratio for v in rect)
        for value in (left, top, width, height):
            # The page's layout keeps 64ths of a page pixel.
            self.assertAlmostEqual(value, round(value), delta=ratio / 64, msg="the picture is off whole device pixels")
        left, top, width, height = (round(v) for v in (left, top, width, height))
        self.assertEqual(width * 3, height * 4)
        shot = self.browser.send("Page.captureScreenshot", format="png")
        shot_w, _, pixels = browser_test.png_image(base64.b64decode(shot["data"]))

        def device(dx, dy):
            at = ((top + dy) * shot_w + left + dx) * 3
            return tuple(pixels[at:at + 3])

        def source(x, y):
            return browser_test.pixel(want, x, y)

        for y in range(480):
            for x in range(640):
                seen = device((2 * x + 1) * width // 1280, (2 * y + 1) * height // 960)
                if seen != source(x, y):
                    self.fail("ratio %s: picture pixel %d,%d shows %s at its centre, not %s"
                              % (ratio, x, y, seen, source(x, y)))
        # Along rows and columns through picture pixel centres: a device pixel that is not
        # its picture pixel's colour holds an edge between two picture pixels.
        for across in (True, False):
            picture_px, device_px = (640, width) if across else (480, height)
            other_picture_px, other_device_px = (480, height) if across else (640, width)
            for fixed in range(0, other_picture_px, 7):
                d_fixed = (2 * fixed + 1) * other_device_px // (2 * other_picture_px)
                for d in range(device_px):
                    p = d * picture_px // device_px
                    seen = device(d, d_fixed) if across else device(d_fixed, d)
                    own = source(p, fixed) if across else source(fixed, p)
                    edge_inside = (d + 1) * picture_px // device_px != p or (d + 1) * picture_px % device_px == 0
                    if seen != own and not edge_inside:
                        self.fail("ratio %s: device pixel %d across picture pixel %d (%s %d) is mixed"
                                  % (ratio, d, p, "row" if across else "column", fixed))

    def test_fractional_device_pixel_ratios_show_sharp_pixels_and_refit_when_the_ratio_changes(self):
        want = headless("glyphwrangler", "key ENTER\nwait 500\nmove 635 5\nwait 500\n", at_end=False)
        self.browser.close()
        for ratio in (1.25, 1.5, 1.75):
            with self.subTest(ratio=ratio):
                # A screen with that many device pixels to a page pixel.
                self.browser = devtools.Browser(device_scale=ratio)
                self.addCleanup(self.browser.close)
                self.start("glyphwrangler")
                self.browser.key("ENTER")
                self.browser.move_to_screen(635, 5)
                self.wait_canvas(want, "the editing screen")
                time.sleep(0.3)
                self.check_sharp(want, ratio)
        # The ratio changed under the running page (another screen, the browser's zoom):
        # it lays the picture out again for the new device pixels by itself.
        self.browser.send("Emulation.setDeviceMetricsOverride", width=0, height=0, deviceScaleFactor=2,
                          mobile=False)
        self.browser.wait_for("(() => { const r = document.getElementById('screen').getBoundingClientRect();"
                              " const step = Math.min(Math.floor(Math.round(r.width * 2) / 4),"
                              " Math.floor(Math.round(r.height * 2) / 3));"
                              " return document.getElementById('canvas').width === 4 * step; })()",
                              what="the picture laid out for the new ratio")
        self.wait_canvas(want, "the editing screen at the new ratio")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    browser_test.BINDIR, browser_test.SITEDIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
