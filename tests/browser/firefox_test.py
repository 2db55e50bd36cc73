"""The program's folder and the offline site in Firefox ESR, driven over WebDriver BiDi: a
save in one tab seen by another, and the four programs started with no server after a
first visit. Skipped when Firefox is not installed.

Usage: python3 firefox_test.py BINDIR SITEDIR [unittest arguments]"""

import os
import shutil
import sys
import tempfile
import time
import unittest

import bidi
import devtools

SITEDIR = None
PROGRAMS = ["glyphwrangler", "tessaly", "varnimo", "orbanet"]
GREEN, DARK_GREY = [0x00, 0xAA, 0x00], [0x55, 0x55, 0x55]
# The middle of the bottom-left grid cell and a point of the file dialog's grey panel.
CELL_A, PANEL = (110, 369), (112, 170)


@unittest.skipUnless(bidi.firefox_program(), "Firefox is not installed")
class FirefoxCase(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="glyph-firefox-site-")
        self.addCleanup(shutil.rmtree, self.scratch, True)
        self.site = os.path.join(self.scratch, "site")
        shutil.copytree(SITEDIR, self.site)
        self.server, self.base = devtools.serve(self.site)
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)
        self.firefox = bidi.Firefox()
        self.addCleanup(self.firefox.close)

    def start(self, program, context=None):
        self.firefox.load(self.base + "index.html?program=" + program, context)
        self.firefox.wait_for("(c => !!c && !c.hidden)(document.getElementById('canvas')) || "
                              "(m => !!m && !m.hidden && m.textContent)(document.getElementById('message'))",
                              context, what="the first picture")
        self.assertEqual(self.firefox.evaluate("document.getElementById('message').hidden", context), True,
                         self.firefox.evaluate("document.getElementById('message').textContent", context))

    def wait_pixel(self, x, y, colour, what, context=None):
        # The canvas has the size the picture is shown at: a picture pixel is read at its centre.
        self.firefox.wait_for("(c => (d => d[0] === %d && d[1] === %d && d[2] === %d)(c.getContext('2d').getImageData("
                              "Math.floor(%d * c.width / 1280), Math.floor(%d * c.height / 960), 1, 1).data))"
                              "(document.getElementById('canvas'))" % (*colour, 2 * x + 1, 2 * y + 1),
                              context, timeout=15, what=what)

    def listed(self, context=None):
        return self.firefox.evaluate("Array.from(document.querySelectorAll('#file-list a'), a => a.textContent)",
                                     context)


class Firefox(FirefoxCase):
    def test_a_save_in_one_tab_is_seen_by_the_other(self):
        first = self.firefox.context
        self.start("glyphwrangler", first)
        second = self.firefox.new_tab()
        self.start("glyphwrangler", second)
        self.firefox.send("browsingContext.activate", context=second)
        self.firefox.key("ENTER", second)
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid", second)
        # The hot spot at the edit box, then PUT in the BASIC form.
        self.firefox.key("h", second)
        time.sleep(0.3)
        self.firefox.key("P", second)
        self.wait_pixel(*PANEL, DARK_GREY, "the PUT dialog", second)
        for text in ("arrow", "arrow", "b"):
            self.firefox.type(text, second)
            self.firefox.key("ENTER", second)
        self.firefox.wait_for("Array.from(document.querySelectorAll('#file-list a')).some(a => a.textContent === 'ARROW.BAS')",
                              second, what="ARROW.BAS in the saving tab")
        saved = self.firefox.evaluate("Array.from(Module.FS.readFile('/glyphwrangler/ARROW.BAS'))", second)
        self.firefox.wait_for("Array.from(document.querySelectorAll('#file-list a')).some(a => a.textContent === 'ARROW.BAS')",
                              first, what="ARROW.BAS in the other tab")
        self.assertEqual(self.firefox.evaluate("Array.from(Module.FS.readFile('/glyphwrangler/ARROW.BAS'))", first),
                         saved)

    def test_the_four_programs_start_with_no_server_after_a_first_visit(self):
        self.start("glyphwrangler")
        self.firefox.wait_for("navigator.serviceWorker.ready.then(r => !!r.active && r.active.state === 'activated')",
                              what="the service worker")
        self.server.shutdown()
        self.server.server_close()
        for program in PROGRAMS:
            with self.subTest(program):
                self.start(program)
                self.assertEqual(self.firefox.evaluate("document.title"), program + " - GLYPHWRANGLER")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SITEDIR = os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
