"""The four programs in a real browser (headless Chromium over the DevTools protocol, the
site served on the loopback address), each picture compared with the headless host's
picture of the same steps.

Usage: python3 browser_test.py BINDIR SITEDIR [unittest arguments]
BINDIR holds the native programs (for the headless references), SITEDIR the built site."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

import devtools

BINDIR = SITEDIR = None
GREEN, BLACK, LIGHT_MAGENTA, DARK_GREY = (0x00, 0xAA, 0x00), (0, 0, 0), (0xFF, 0x55, 0xFF), (0x55, 0x55, 0x55)
# Screen pixels: the middle of the bottom-left grid cell, a point of the cell right of it
# off the hot-spot cross's diagonals, and a point of the file dialog's grey panel. A
# point of cell A off the lines of the crosshair pointer clicked on its middle.
CELL_A, CELL_B, PANEL = (110, 369), (124, 369), (112, 170)
CELL_A_BESIDE_POINTER = (104, 364)
# A place for the pointer off the grid and the dialog.
ASIDE = (635, 5)


def png_image(data):
    """(width, height, RGB bytes) of an 8-bit RGB or RGBA PNG without interlacing (the
    headless shots, the browser's screenshots); an alpha channel is dropped."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, chunks, header = 8, [], None
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    assert header[8] == 8 and header[9] in (2, 6) and header[10:13] == bytes(3), "not 8-bit RGB(A)"
    bpp = 3 if header[9] == 2 else 4
    raw, stride, out = zlib.decompress(b"".join(chunks)), width * bpp, bytearray()
    previous = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind != 0:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                up, up_left = previous[i], previous[i - bpp] if i >= bpp else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 255
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 255
                elif kind == 4:
                    p = left + up - up_left
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        out += line
        previous = line
    if bpp == 4:
        out = bytearray(b for i, b in enumerate(out) if i % 4 != 3)
    return width, height, bytes(out)


def png_rgb(path):
    """The RGB bytes of a PNG file (the headless shots)."""
    with open(path, "rb") as f:
        return png_image(f.read())[2]


def pixel(rgb, x, y):
    at = (y * 640 + x) * 3
    return tuple(rgb[at:at + 3])


def headless(program, script, folder=None, at_end=True):
    """The headless host's picture of a script run in a folder (a scratch one when none is
    given): the picture when the program ended or the script ran out, or, with at_end
    False, when the script's steps were done."""
    if folder is None:
        with tempfile.TemporaryDirectory(prefix="glyph-headless-") as scratch:
            return headless(program, script, scratch, at_end)
    with open(os.path.join(folder, ".script"), "w") as f:
        f.write(script + ("" if at_end else "shot .shot.png\n"))
    shot = os.path.join(folder, ".shot.png")
    subprocess.run([os.path.join(BINDIR, program), "--script", ".script"] + (["--shot", ".shot.png"] if at_end else []),
                   cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    return png_rgb(shot)


class BrowserCase(unittest.TestCase):
    """A fresh browser for each test, and the site on a free port."""

    @classmethod
    def setUpClass(cls):
        cls.server, cls.base = devtools.serve(SITEDIR)

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def setUp(self):
        self.browser = devtools.Browser()
        self.addCleanup(self.browser.close)
        self.scratch = tempfile.mkdtemp(prefix="glyph-browser-")
        self.addCleanup(shutil.rmtree, self.scratch, True)

    def start(self, program):
        self.browser.load(self.base + "index.html?program=" + program)
        self.browser.wait_for_program()

    def wait_canvas(self, want, what, timeout=10):
        """Waits until the canvas shows exactly `want` (640x480 RGB)."""
        deadline = time.monotonic() + timeout
        while True:
            seen = self.browser.canvas_rgb()
            if seen == want:
                return
            if time.monotonic() > deadline:
                differing = sum(1 for i in range(0, len(want), 3) if seen[i:i + 3] != want[i:i + 3])
                self.fail("%s: %d pixels differ from the headless picture" % (what, differing))
            time.sleep(0.1)

    def wait_pixel(self, x, y, colour, what, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            seen = pixel(self.browser.canvas_rgb(), x, y)
            if seen == colour:
                return
            if time.monotonic() > deadline:
                self.fail("%s: pixel %d,%d is %s, expected %s" % (what, x, y, seen, colour))
            time.sleep(0.05)

    # A shape drawn by mouse: the screen bit of cell A, the cursor bit and the hot spot
    # (the middle button) of cell B.
    DRAW = ["left", CELL_A], ["right", CELL_B], ["middle", CELL_B]
    DRAW_SCRIPT = "".join("move %d %d\npress %s\nwait 80\nrelease\nwait 300\n" % (x, y, button)
                          for button, (x, y) in DRAW) + "move %d %d\nwait 100\n" % ASIDE

    def draw_and_put(self, name):
        """Draws the shape with the mouse and saves it with PUT in the BASIC form."""
        self.browser.key("ENTER")
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid")
        for button, (x, y) in self.DRAW:
            self.browser.click_screen(x, y, button)
            time.sleep(0.3)
        self.browser.move_to_screen(*ASIDE)
        self.wait_pixel(*CELL_A, BLACK, "cell A drawn")
        self.wait_pixel(*CELL_B, LIGHT_MAGENTA, "cell B drawn")
        self.browser.key("P")
        self.wait_pixel(*PANEL, DARK_GREY, "the PUT dialog")
        for text in (name, name, "b"):
            self.browser.type(text)
            self.browser.key("ENTER")

    def files_listed(self):
        return self.browser.evaluate(
            "Array.from(document.querySelectorAll('#file-list a'), a => a.textContent)")


class EditorScreens(BrowserCase):
    def test_title_and_editing_screen_match_the_headless_host(self):
        title = headless("glyphwrangler", "wait 500\n")
        editing = headless("glyphwrangler", "wait 500\nkey ENTER\nwait 1000\n")
        self.start("glyphwrangler")
        self.wait_canvas(title, "the title panel")
        self.browser.key("ENTER")
        self.wait_canvas(editing, "the editing screen")

    def test_an_idle_page_asks_for_no_animation_frames(self):
        self.browser.send("Page.addScriptToEvaluateOnNewDocument", source="""
            window.frames_asked = 0;
            const ask = window.requestAnimationFrame;
            window.requestAnimationFrame = function () { ++frames_asked; return ask.apply(this, arguments); };""")
        self.start("glyphwrangler")
        self.browser.key("ENTER")
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid")
        self.browser.click_screen(*CELL_A)
        self.wait_pixel(*CELL_A_BESIDE_POINTER, BLACK, "the cell after a click")
        time.sleep(1)
        self.assertEqual(self.browser.evaluate("frames_asked"), 0)

    def test_keys_edit_as_in_the_headless_host(self):
        # Screen bit at the edit box, a step right, cursor bit and hot spot there.
        edited = headless("glyphwrangler", "key ENTER\nwait 500\nkey s\nkey RIGHT\nkey c\nkey h\nwait 1000\n")
        self.start("glyphwrangler")
        self.browser.key("ENTER")
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid")
        for key in ("s", "RIGHT", "c", "h"):
            self.browser.key(key)
        self.wait_canvas(edited, "the screen after the keys")

    def test_a_click_on_a_cell_toggles_it_on_a_picture_twice_as_large(self):
        script = ("key ENTER\nwait 500\nmove %d %d\npress left\nwait 80\nrelease\nwait 500\n"
                  % CELL_A)
        clicked = headless("glyphwrangler", script)
        # Room for twice the picture or more beside the panel: in page pixels, and in device
        # pixels of a screen with two of them to a page pixel. The picture takes the largest
        # 4:3 size there, in device pixels.
        for width, height, device_scale in ((1600, 1100, 1), (1000, 700, 2)):
            with self.subTest(device_scale=device_scale):
                self.browser.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                                  deviceScaleFactor=device_scale, mobile=False)
                self.start("glyphwrangler")
                area = self.browser.evaluate("(r => [r.width, r.height])"
                                             "(document.getElementById('screen').getBoundingClientRect())")
                step = min(round(area[0] * device_scale) // 4, round(area[1] * device_scale) // 3)
                self.assertGreaterEqual(step, 320)
                self.assertAlmostEqual(
                    self.browser.evaluate("document.getElementById('canvas').getBoundingClientRect().width"),
                    4 * step / device_scale, delta=0.01)
                self.browser.key("ENTER")
                self.wait_pixel(*CELL_A, GREEN, "the fresh grid")
                self.browser.click_screen(*CELL_A)
                self.wait_pixel(*CELL_A_BESIDE_POINTER, BLACK, "the cell after one click")
                self.wait_canvas(clicked, "the screen after the click")
                time.sleep(0.3)
                self.browser.click_screen(*CELL_A)
                self.wait_pixel(*CELL_A_BESIDE_POINTER, GREEN, "the cell after a second click")

    def test_a_beep_is_a_square_wave_once_a_key_allowed_sound(self):
        self.browser.send("Page.addScriptToEvaluateOnNewDocument", source="""
            window.contexts = 0;
            window.tones = [];
            const Context = window.AudioContext;
            window.AudioContext = function () { ++contexts; return new Context(); };
            const create = Context.prototype.createOscillator;
            Context.prototype.createOscillator = function () {
              const wave = create.call(this);
              const start = wave.start, stop = wave.stop;
              wave.start = function (at) { this.began = at; return start.apply(this, arguments); };
              wave.stop = function (at) {
                tones.push([this.type, this.frequency.value, at - this.began]);
                return stop.apply(this, arguments);
              };
              return wave;
            };""")
        self.start("glyphwrangler")
        self.assertEqual(self.browser.evaluate("contexts"), 0)
        self.browser.key("ENTER")
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid")
        # PUT with no hot spot marked beeps: 800 Hz for a quarter of a second.
        self.browser.key("P")
        tones = self.browser.wait_for("tones.length && tones", what="a tone")
        self.assertEqual(self.browser.evaluate("contexts"), 1)
        self.assertEqual(tones[0][:2], ["square", 800])
        self.assertAlmostEqual(tones[0][2], 0.25, places=3)


class Files(BrowserCase):
    def test_put_then_reload_then_get_gives_the_shape_back(self):
        self.start("glyphwrangler")
        self.draw_and_put("arrow")
        # The panel lists the saved file at once, and it holds what a headless PUT writes.
        self.browser.wait_for("Array.from(document.querySelectorAll('#file-list a'))"
                              ".some(a => a.textContent === 'ARROW.BAS')", what="ARROW.BAS in the panel")
        folder = tempfile.mkdtemp(prefix="glyph-headless-")
        self.addCleanup(shutil.rmtree, folder, True)
        headless("glyphwrangler", "key ENTER\nwait 500\n" + self.DRAW_SCRIPT +
                 "key P\nwait 100\ntype arrow\nkey ENTER\ntype arrow\nkey ENTER\ntype b\n"
                 "key ENTER\nwait 2000\n", folder)
        with open(os.path.join(folder, "ARROW.BAS"), "rb") as f:
            want = f.read()
        seen = bytes(self.browser.evaluate("Array.from(Module.FS.readFile('/glyphwrangler/ARROW.BAS'))"))
        self.assertEqual(seen, want)

        self.browser.load(self.base + "index.html?program=glyphwrangler")
        self.browser.wait_for_program()
        self.assertEqual(self.files_listed(), ["ARROW.BAS"])
        self.browser.key("ENTER")
        self.browser.move_to_screen(*ASIDE)
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid after the reload")
        self.browser.key("g")
        self.wait_pixel(*PANEL, DARK_GREY, "the GET dialog")
        for text in ("arrow", "b"):
            self.browser.type(text)
            self.browser.key("ENTER")
        self.wait_pixel(*CELL_A, BLACK, "cell A read back")
        self.wait_pixel(*CELL_B, LIGHT_MAGENTA, "cell B read back")

    def test_an_uploaded_file_is_listed_by_get(self):
        upload = os.path.join(self.scratch, "WIDGET.TXT")
        with open(upload, "w") as f:
            f.write("uploaded\r\n")
        # GET, ENTER at the file name: the list of every file.
        steps = "key ENTER\nwait 500\nkey g\nwait 300\nkey ENTER\nwait 1000\n"
        folder = tempfile.mkdtemp(prefix="glyph-headless-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(upload, folder)
        listed = headless("glyphwrangler", steps, folder)

        self.start("glyphwrangler")
        document = self.browser.send("DOM.getDocument")
        node = self.browser.send("DOM.querySelector", nodeId=document["root"]["nodeId"], selector="#upload")
        self.browser.send("DOM.setFileInputFiles", files=[upload], nodeId=node["nodeId"])
        self.browser.wait_for("Array.from(document.querySelectorAll('#file-list a'))"
                              ".some(a => a.textContent === 'WIDGET.TXT')", what="the upload in the panel")
        self.browser.key("ENTER")
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid")
        self.browser.key("g")
        self.wait_pixel(*PANEL, DARK_GREY, "the GET dialog")
        self.browser.key("ENTER")
        self.wait_canvas(listed, "GET's list of files")


    def test_the_panel_downloads_deletes_and_takes_a_dropped_file(self):
        dropped = os.path.join(self.scratch, "DROPPED.TXT")
        with open(dropped, "wb") as f:
            f.write(b"dropped\r\n\x00\xff")
        downloads = os.path.join(self.scratch, "downloads")
        os.mkdir(downloads)
        self.start("glyphwrangler")
        self.browser.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        x, y = self.browser.canvas_point(320, 240)
        for kind in ("dragEnter", "dragOver", "drop"):
            self.browser.send("Input.dispatchDragEvent", type=kind, x=x, y=y,
                              data={"items": [], "files": [dropped], "dragOperationsMask": 1})
        self.browser.wait_for("document.querySelectorAll('#file-list a').length === 1", what="the dropped file")
        self.assertEqual(self.files_listed(), ["DROPPED.TXT"])

        self.browser.evaluate("document.querySelector('#file-list a').click()")
        saved = os.path.join(downloads, "DROPPED.TXT")
        deadline = time.monotonic() + 10
        while not os.path.exists(saved) and time.monotonic() < deadline:
            time.sleep(0.1)
        with open(saved, "rb") as f, open(dropped, "rb") as g:
            self.assertEqual(f.read(), g.read())

        self.browser.evaluate("document.querySelector('#file-list button').click()")
        self.browser.wait_for("document.getElementById('ask').open", what="the question before deleting")
        self.browser.evaluate("document.querySelector('#ask button[value=yes]').click()")
        self.browser.wait_for("document.querySelectorAll('#file-list a').length === 0", what="the file deleted")
        self.browser.load(self.base + "index.html?program=glyphwrangler")
        self.browser.wait_for_program()
        self.assertEqual(self.files_listed(), [])


class BadCases(BrowserCase):
    def start_with(self, script, program="glyphwrangler"):
        """Loads a program with a script run in the page before any of its own."""
        self.browser.send("Page.addScriptToEvaluateOnNewDocument", source=script)
        self.browser.load(self.base + "index.html?program=" + program)
        return self.browser.wait_for("(m => !m.hidden && m.textContent)(document.getElementById('message'))",
                                     what="the page's message")

    def assert_no_picture(self):
        self.assertTrue(self.browser.evaluate("document.getElementById('canvas').hidden"))

    def test_no_webassembly_gives_one_clear_line(self):
        text = self.start_with("delete window.WebAssembly;")
        self.assertIn("cannot run WebAssembly", text)
        self.assertNotIn("\n", text)
        self.assert_no_picture()

    def test_storage_refused_gives_one_clear_line(self):
        text = self.start_with("IDBFactory.prototype.open = function () {"
                               " throw new DOMException('storage is not allowed', 'SecurityError'); };")
        self.assertIn("refused this page its storage", text)
        self.assertNotIn("\n", text)
        self.assert_no_picture()

    FULL_STORAGE = """
        const transaction = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function (stores, mode) {
          const started = transaction.apply(this, arguments);
          if (window.fullStorage && mode === 'readwrite') Promise.resolve().then(() => started.abort());
          return started;
        };"""

    def test_full_storage_aborts_the_save_and_keeps_every_file(self):
        # Natively a save fails when a directory has the file's name.
        folder = tempfile.mkdtemp(prefix="glyph-headless-")
        self.addCleanup(shutil.rmtree, folder, True)
        os.mkdir(os.path.join(folder, "ARROW.BAS"))
        aborted = headless("glyphwrangler", "key ENTER\nwait 500\n" + self.DRAW_SCRIPT +
                           "key P\nwait 100\ntype arrow\nkey ENTER\ntype arrow\nkey ENTER\ntype b\n"
                           "key ENTER\nwait 300\n", folder, at_end=False)

        # A full storage fails a transaction as it commits: it aborts, writing nothing.
        self.browser.send("Page.addScriptToEvaluateOnNewDocument", source=self.FULL_STORAGE)
        self.start("glyphwrangler")
        self.draw_and_put("keep")
        self.browser.wait_for("Array.from(document.querySelectorAll('#file-list a'))"
                              ".some(a => a.textContent === 'KEEP.BAS')", what="KEEP.BAS in the panel")
        kept = self.browser.evaluate("Array.from(Module.FS.readFile('/glyphwrangler/KEEP.BAS'))")
        self.wait_pixel(*PANEL, GREEN, "the grid back after the save", timeout=10)
        self.browser.evaluate("window.fullStorage = true")
        self.browser.key("P")
        self.wait_pixel(*PANEL, DARK_GREY, "the PUT dialog")
        for text in ("arrow", "arrow", "b"):
            self.browser.type(text)
            self.browser.key("ENTER")
        self.wait_canvas(aborted, "the failed save")
        self.assertEqual(self.files_listed(), ["KEEP.BAS"])
        self.assertIn("storage is full", self.browser.message())

        self.browser.load(self.base + "index.html?program=glyphwrangler")
        self.browser.wait_for_program()
        self.assertEqual(self.files_listed(), ["KEEP.BAS"])
        self.assertEqual(self.browser.evaluate("Array.from(Module.FS.readFile('/glyphwrangler/KEEP.BAS'))"), kept)


class Demos(BrowserCase):
    # The read-out line of each demo, as screen pixels (left, top, width, height).
    READOUT = {"tessaly": (8, 208, 216, 16), "varnimo": (16, 208, 224, 16), "orbanet": (24, 224, 200, 16)}

    def region(self, rgb, box):
        left, top, width, height = box
        return b"".join(rgb[((top + y) * 640 + left) * 3:((top + y) * 640 + left + width) * 3]
                        for y in range(height))

    def test_each_demo_read_out_follows_the_pointer(self):
        for program, box in self.READOUT.items():
            with self.subTest(program=program):
                # The canvas's last pixel is the end of the driver's range; its first is 0, 0.
                corners = [((639, 479), headless(program, "move 640 480\nwait 100\n")),
                           ((0, 0), headless(program, "move 0 0\nwait 100\n"))]
                self.start(program)
                for (x, y), want in corners:
                    self.browser.move_to_screen(x, y)
                    deadline = time.monotonic() + 10
                    while self.region(self.browser.canvas_rgb(), box) != self.region(want, box):
                        if time.monotonic() > deadline:
                            self.fail("%s: the read-out at %d,%d differs from the headless one" % (program, x, y))
                        time.sleep(0.1)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    BINDIR, SITEDIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
