"""The program's folder in the page: two tabs of one program, uploads and deletes that ask
before a file goes, what the programs cannot read refused, the site's storage cleared
while the page runs, a folder dropped with files, and stored records crafted as an
attacker would.

Usage: python3 folder_test.py BINDIR SITEDIR [unittest arguments]"""

import contextlib
import json
import os
import shutil
import sys
import tempfile
import time
import unittest

import browser_test
from browser_test import ASIDE, BLACK, CELL_A, CELL_B, DARK_GREY, GREEN, LIGHT_MAGENTA, PANEL, headless

PUT_ARROW = "key P\nwait 100\ntype arrow\nkey ENTER\ntype arrow\nkey ENTER\ntype b\nkey ENTER\nwait 300\n"
FOLDER = "/glyphwrangler"


class FolderCase(browser_test.BrowserCase):
    @contextlib.contextmanager
    def driving(self, tab):
        """Runs the helpers of BrowserCase on another tab."""
        first, self.browser = self.browser, tab
        try:
            yield
        finally:
            self.browser = first

    def click_element(self, selector):
        """A real click (pointer pressed and let go) in the middle of the element."""
        x, y = self.browser.evaluate(
            "(r => [r.left + r.width / 2, r.top + r.height / 2])(document.querySelector(%s).getBoundingClientRect())"
            % json.dumps(selector))
        self.browser.mouse("mouseMoved", x, y)
        self.browser.mouse("mousePressed", x, y, "left", 1)
        self.browser.mouse("mouseReleased", x, y, "left", 0)

    def question(self):
        return self.browser.wait_for("(d => d.open && d.querySelector('p').textContent)(document.getElementById('ask'))",
                                     what="the page's question")

    def answer(self, yes):
        """Answers the page's open question; returns it."""
        asked = self.question()
        self.click_element("#ask button[value=%s]" % ("yes" if yes else "no"))
        self.browser.wait_for("!document.getElementById('ask').open", what="the question answered")
        return asked

    def upload(self, *paths):
        document = self.browser.send("DOM.getDocument")
        node = self.browser.send("DOM.querySelector", nodeId=document["root"]["nodeId"], selector="#upload")
        self.browser.send("DOM.setFileInputFiles", files=list(paths), nodeId=node["nodeId"])

    def scratch_file(self, name, data):
        path = os.path.join(self.scratch, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def folder_bytes(self, name):
        return bytes(self.browser.evaluate("Array.from(Module.FS.readFile(%s))" % json.dumps(FOLDER + "/" + name)))

    def stored(self, program="glyphwrangler"):
        """name -> bytes of every record in the program's storage, read as a page would."""
        found = self.browser.evaluate("""new Promise((resolve, reject) => {
            const opening = indexedDB.open('GLYPHWRANGLER %s', 1);
            opening.onupgradeneeded = () => opening.result.createObjectStore('files');
            opening.onsuccess = () => {
              const store = opening.result.transaction('files').objectStore('files');
              const keys = store.getAllKeys(), values = store.getAll();
              values.onsuccess = () => { resolve(keys.result.map((k, i) => [String(k), Array.from(values.result[i].bytes)]));
                                         opening.result.close(); };
            };
            opening.onerror = () => reject(opening.error);
          })""" % program)
        return {name: bytes(data) for name, data in found}

    def plant(self, records, program="glyphwrangler"):
        """Writes records (name -> bytes) straight into the program's storage, as another
        page of the site could, telling no tab."""
        self.browser.evaluate("""new Promise((resolve, reject) => {
            const opening = indexedDB.open('GLYPHWRANGLER %s', 1);
            opening.onupgradeneeded = () => opening.result.createObjectStore('files');
            opening.onsuccess = () => {
              const transaction = opening.result.transaction('files', 'readwrite');
              for (const [name, bytes] of %s)
                transaction.objectStore('files').put({bytes: new Uint8Array(bytes), modified: Date.now(),
                                                      version: 'planted ' + Math.random()}, name);
              transaction.oncomplete = () => { opening.result.close(); resolve(true); };
              transaction.onabort = () => reject(transaction.error);
            };
            opening.onerror = () => reject(opening.error);
          })""" % (program, json.dumps([[name, list(data)] for name, data in records.items()])))

    def wait_listed(self, names, what):
        self.browser.wait_for("JSON.stringify(Array.from(document.querySelectorAll('#file-list a'), a => a.textContent))"
                              " === %s" % json.dumps(json.dumps(names, separators=(",", ":"))), what=what)

    def put_arrow(self):
        self.browser.key("P")
        self.wait_pixel(*PANEL, DARK_GREY, "the PUT dialog")
        for text in ("arrow", "arrow", "b"):
            self.browser.type(text)
            self.browser.key("ENTER")


class TwoTabs(FolderCase):
    def test_a_save_in_one_tab_is_seen_by_the_other_and_a_put_over_it_asks(self):
        first = self.browser
        self.start("glyphwrangler")
        second = first.new_tab()
        self.addCleanup(second.close)
        with self.driving(second):
            self.start("glyphwrangler")
            self.draw_and_put("arrow")
            self.wait_listed(["ARROW.BAS"], "ARROW.BAS in the saving tab's panel")
            saved = self.folder_bytes("ARROW.BAS")
        # The first tab lists it, and its GET reads it, without a reload.
        self.wait_listed(["ARROW.BAS"], "ARROW.BAS in the other tab's panel")
        self.assertEqual(self.folder_bytes("ARROW.BAS"), saved)
        folder = tempfile.mkdtemp(prefix="glyph-headless-")
        self.addCleanup(shutil.rmtree, folder, True)
        with open(os.path.join(folder, "ARROW.BAS"), "wb") as f:
            f.write(saved)
        steps = "key ENTER\nwait 500\nkey g\nwait 300\ntype arrow\nkey ENTER\ntype b\nkey ENTER\nwait 2000\n"
        asked = headless("glyphwrangler", steps + PUT_ARROW, folder, at_end=False)
        self.browser.key("ENTER")
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid")
        self.browser.key("g")
        self.wait_pixel(*PANEL, DARK_GREY, "the GET dialog")
        for text in ("arrow", "b"):
            self.browser.type(text)
            self.browser.key("ENTER")
        self.wait_pixel(*CELL_A, BLACK, "cell A read from the other tab's file")
        self.wait_pixel(*CELL_B, LIGHT_MAGENTA, "cell B read from the other tab's file")
        time.sleep(2)
        # PUT over the file the other tab made: the editor's own overwrite question.
        self.put_arrow()
        self.wait_canvas(asked, "the overwrite question")

    def test_a_save_over_a_file_stored_meanwhile_keeps_the_stored_one(self):
        # Natively a save fails when a directory has the file's name.
        folder = tempfile.mkdtemp(prefix="glyph-headless-")
        self.addCleanup(shutil.rmtree, folder, True)
        os.mkdir(os.path.join(folder, "ARROW.BAS"))
        failed = headless("glyphwrangler", "key ENTER\nwait 500\n" + self.DRAW_SCRIPT + PUT_ARROW, folder,
                          at_end=False)

        self.start("glyphwrangler")
        # Another tab stores ARROW.BAS and its message has not come yet.
        theirs = b"' their arrow\r\n"
        self.plant({"ARROW.BAS": theirs})
        self.draw_and_put("arrow")
        self.wait_canvas(failed, "the save refused")
        self.assertIn('"ARROW.BAS" was changed in another tab', self.browser.message())
        self.assertEqual(self.stored(), {"ARROW.BAS": theirs})
        self.assertEqual(self.folder_bytes("ARROW.BAS"), theirs)
        self.assertEqual(self.files_listed(), ["ARROW.BAS"])


class Uploads(FolderCase):
    def test_a_name_of_another_letter_case_asks_before_replacing_and_delete_asks(self):
        self.start("glyphwrangler")
        self.upload(self.scratch_file("ARROW.BAS", b"first\r\n"))
        self.wait_listed(["ARROW.BAS"], "the first upload")
        os.mkdir(os.path.join(self.scratch, "later"))
        later = os.path.join(self.scratch, "later", "arrow.bas")
        with open(later, "wb") as f:
            f.write(b"second\r\n")
        for replace, listed, kept in ((False, "ARROW.BAS", b"first\r\n"), (True, "arrow.bas", b"second\r\n")):
            with self.subTest(replace=replace):
                self.upload(later)
                self.assertIn("Replace ARROW.BAS", self.answer(replace))
                self.wait_listed([listed], "the folder after the answer")
                self.assertEqual(self.folder_bytes(listed), kept)
                self.assertEqual(self.stored(), {listed: kept})
                self.browser.evaluate("document.getElementById('upload').value = ''")
        for delete, listed in ((False, ["arrow.bas"]), (True, [])):
            with self.subTest(delete=delete):
                self.click_element("#file-list button")
                self.assertIn("Delete arrow.bas?", self.answer(delete))
                self.wait_listed(listed, "the folder after the answer")
                self.assertEqual(set(self.stored()), set(listed))

    def test_what_the_programs_cannot_read_is_refused_with_a_message(self):
        self.start("glyphwrangler")
        largest = 64 * 1024
        refused = {"TOOBIG.BAS": largest + 1, "LONGERNAME.BAS": 10, "ARROW.BASIC": 10, "A.B.C": 10,
                   "TWO WORD.BAS": 10}
        taken = {"LARGEST.BAS": largest, "A": 3, "ok.c": 5}
        os.mkdir(os.path.join(self.scratch, "in"))
        paths = []
        for name, size in {**refused, **taken}.items():
            paths.append(os.path.join(self.scratch, "in", name))
            with open(paths[-1], "wb") as f:
                f.write(b"x" * size)
        self.upload(*paths)
        self.wait_listed(sorted(taken), "the uploads the programs can read")
        self.assertEqual(sorted(self.stored()), sorted(taken))
        text = self.browser.message()
        self.assertNotIn("\n", text)
        for name in refused:
            self.assertIn('"%s"' % name, text)
        self.assertIn("more than the 64 KiB", text)
        self.assertIn("not a DOS name", text)


class StorageCleared(FolderCase):
    def test_the_page_says_so_and_offers_a_reload(self):
        self.start("glyphwrangler")
        self.upload(self.scratch_file("KEEP.TXT", b"kept\r\n"))
        self.wait_listed(["KEEP.TXT"], "the upload")
        origin = self.base.rstrip("/")
        self.browser.send("Storage.clearDataForOrigin", origin=origin, storageTypes="indexeddb")
        self.browser.wait_for("!document.getElementById('storage-lost').hidden", what="the page saying so")
        # A save now fails as plainly, not as a full storage.
        self.browser.key("ENTER")
        self.wait_pixel(*CELL_A, GREEN, "the fresh grid")
        self.browser.key("h")
        self.put_arrow()
        self.browser.wait_for("Array.from(document.querySelectorAll('#file-list a')).some(a => a.textContent === 'ARROW.BAS')",
                              what="the panel after the save")
        self.assertNotIn("full", self.browser.message())
        self.click_element("#storage-lost button")
        self.browser.wait_for("document.readyState === 'complete' && document.getElementById('storage-lost').hidden"
                              " && !document.getElementById('canvas').hidden", what="the page reloaded")
        self.assertEqual(self.files_listed(), [])
        self.upload(self.scratch_file("AGAIN.TXT", b"again\r\n"))
        self.wait_listed(["AGAIN.TXT"], "an upload after the reload")
        self.assertEqual(self.stored(), {"AGAIN.TXT": b"again\r\n"})


class Dropped(FolderCase):
    def test_files_dropped_with_a_folder_are_taken_and_the_folder_refused_in_one_line(self):
        os.mkdir(os.path.join(self.scratch, "SHAPES"))
        first = self.scratch_file("ONE.TXT", b"one\r\n")
        second = self.scratch_file("TWO.TXT", b"two\r\n")
        self.start("glyphwrangler")
        x, y = self.browser.canvas_point(320, 240)
        for kind in ("dragEnter", "dragOver", "drop"):
            self.browser.send("Input.dispatchDragEvent", type=kind, x=x, y=y,
                              data={"items": [], "files": [first, os.path.join(self.scratch, "SHAPES"), second],
                                    "dragOperationsMask": 1})
        self.wait_listed(["ONE.TXT", "TWO.TXT"], "the dropped files")
        text = self.browser.message()
        self.assertIn('"SHAPES"', text)
        self.assertIn("folder", text)
        self.assertNotIn("\n", text)
        exceptions = [e for e in self.browser.events if e["method"] == "Runtime.exceptionThrown"]
        self.assertEqual(exceptions, [])
        self.browser.load(self.base + "index.html?program=glyphwrangler")
        self.browser.wait_for_program()
        self.assertEqual(self.files_listed(), ["ONE.TXT", "TWO.TXT"])


class CraftedStorage(FolderCase):
    def test_stored_names_the_programs_cannot_use_are_skipped_and_the_program_starts(self):
        self.browser.load(self.base + "index.html")
        bad = ["../ROOTFILE", "SUB/X.TXT", ".", "..", "", ".HIDDEN", "LONGERNAME.BAS"]
        self.plant({**{name: b"planted\r\n" for name in bad}, "GOOD.TXT": b"good\r\n",
                    "BIG.BAS": b"x" * (64 * 1024 + 1)})
        self.browser.load(self.base + "index.html?program=glyphwrangler")
        self.browser.wait_for("!document.getElementById('canvas').hidden", what="the program's first picture")
        self.assertEqual(self.files_listed(), ["BIG.BAS", "GOOD.TXT"])
        self.assertEqual(self.browser.evaluate("Module.FS.readdir('/').includes('ROOTFILE')"), False)
        text = self.browser.message()
        for name in bad:
            self.assertIn(json.dumps(name), text)
        self.assertNotIn("GOOD.TXT", text)
        # The large file is listed as one GET cannot read, and the panel stays its width.
        self.assertIn("64 KiB", self.browser.evaluate("document.querySelector('#file-list li').textContent"))
        self.assertTrue(self.browser.evaluate("(p => p.scrollWidth <= p.clientWidth)(document.getElementById('files'))"))
        # Nothing planted is lost: the storage keeps what it held.
        self.assertEqual(set(self.stored()), set(bad) | {"GOOD.TXT", "BIG.BAS"})
        self.browser.key("ENTER")
        self.wait_pixel(*CELL_A, GREEN, "the editing screen")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    browser_test.BINDIR, browser_test.SITEDIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
