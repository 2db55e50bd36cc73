"""Shape links in a real browser: a shape saved in one profile, its link copied from the
page, and the link opened in a fresh profile shows what the native editor shows after GET
of the same file; a link that holds no shape opens the editor as usual with one line.

Usage: python3 shape_link_test.py BINDIR SITEDIR [unittest arguments]"""

import os
import shutil
import sys
import tempfile
import unittest

import browser_test
import devtools
import folder_test
from browser_test import headless

GET_ARROW = "key g\nwait 100\ntype arrow\nkey ENTER\ntype b\nkey ENTER\nwait 3000\n"
# The shape draw_and_put draws: the screen bit of the bottom-left cell (row 16, column
# 0), the cursor bit and the hot spot of the cell right of it (column 2, row 16 as the
# editor counts them), saved under the cursor name "arrow".
DRAWN_FRAGMENT = "shape=1." + "FFFF" * 15 + "7FFF" + "0000" * 15 + "4000" + ".2.16.arrow"


class ShapeLinks(folder_test.FolderCase):
    def fresh_profile(self):
        """Another browser with a profile of its own in place of the test's."""
        self.browser.close()
        self.browser = devtools.Browser()
        self.addCleanup(self.browser.close)

    def start_from(self, url):
        """Opens a page that may show its one line, and waits for the first picture."""
        self.browser.load(url)
        self.browser.wait_for("!document.getElementById('canvas').hidden", 30, "the first picture")

    def test_a_link_carries_the_shape_into_a_fresh_profile(self):
        page = self.base + "index.html?program=glyphwrangler"
        self.browser.send("Browser.grantPermissions", origin=self.base.rstrip("/"),
                          permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.start("glyphwrangler")
        self.click_element("#copy-link")
        self.browser.wait_for("document.getElementById('message').textContent.startsWith('Save or load a shape')",
                              what="the line before anything was saved")
        self.draw_and_put("arrow")
        self.browser.wait_for("Array.from(document.querySelectorAll('#file-list a'))"
                              ".some(a => a.textContent === 'ARROW.BAS')", what="ARROW.BAS in the panel")
        saved = self.folder_bytes("ARROW.BAS")
        self.click_element("#copy-link")
        link = self.browser.wait_for("GlyphShapeLink.last", what="the copied link")
        self.assertEqual(link, page + "#" + DRAWN_FRAGMENT)
        self.assertEqual(self.browser.evaluate("navigator.clipboard.readText()"), link)

        # The native editor's screen after GET of the file the page saved.
        folder = tempfile.mkdtemp(prefix="glyph-headless-")
        self.addCleanup(shutil.rmtree, folder, True)
        with open(os.path.join(folder, "ARROW.BAS"), "wb") as f:
            f.write(saved)
        want = headless("glyphwrangler", "wait 500\nkey ENTER\nwait 500\n" + GET_ARROW, folder)
        # The data file a native PUT of the same drawing writes.
        headless("glyphwrangler", "key ENTER\nwait 500\n" + self.DRAW_SCRIPT +
                 "key P\nwait 100\ntype arrow\nkey ENTER\ntype arrow\nkey ENTER\ntype a\nkey ENTER\nwait 2000\n",
                 folder)
        with open(os.path.join(folder, "ARROW.TXT"), "rb") as f:
            data_file = f.read()

        self.fresh_profile()
        self.start_from(link)
        self.assertEqual(self.browser.message(), "")
        self.browser.key("ENTER")
        self.wait_canvas(want, "the editing screen after the link")
        self.assertEqual(self.files_listed(), ["ARROW.TXT"])
        self.assertEqual(self.folder_bytes("ARROW.TXT"), data_file)
        # Kept in the profile's storage: a reload lists it, and opens the same file again.
        self.browser.load(link)
        self.browser.wait_for_program()
        self.assertEqual(self.files_listed(), ["ARROW.TXT"])

    def test_a_malformed_link_opens_the_editor_as_usual(self):
        title = headless("glyphwrangler", "wait 500\n")
        editing = headless("glyphwrangler", "wait 500\nkey ENTER\nwait 1000\n")
        for fragment in ("shape=1." + "F" * 127 + ".2.16.arrow", "shape=1.%s.17.1.x" % ("0" * 128), "hello"):
            with self.subTest(fragment=fragment):
                self.start_from(self.base + "index.html?program=glyphwrangler#" + fragment)
                self.wait_canvas(title, "the title panel")
                self.assertEqual(self.browser.message(),
                                 "This link does not hold a shape: the editor opened as usual.")
                self.browser.key("ENTER")
                self.wait_canvas(editing, "the editing screen")
                self.assertEqual(self.files_listed(), [])
                self.fresh_profile()

    def test_a_link_typed_over_the_running_editor_opens_as_a_fresh_page(self):
        self.start("glyphwrangler")
        self.assertEqual(self.files_listed(), [])
        self.browser.evaluate("location.hash = %r" % DRAWN_FRAGMENT)
        self.browser.wait_for("Array.from(document.querySelectorAll('#file-list a'))"
                              ".some(a => a.textContent === 'ARROW.TXT')", what="the link's file in the panel")
        self.assertEqual(self.browser.message(), "")

    def test_the_demos_offer_no_link(self):
        self.start("tessaly")
        self.assertTrue(self.browser.evaluate("document.getElementById('copy-link').hidden"))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    browser_test.BINDIR, browser_test.SITEDIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
