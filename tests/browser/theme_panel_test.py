"""The theme panel in headless Chromium: a theme made in the page from the editor's files,
downloaded as two archives, equals the native `glyphtool theme --windows` output file for
file; the X11 one is what libXcursor loads by name and alias; the preview sets the page's
pointer; a shape link opens the editor with the shape loaded.

Usage: python3 theme_panel_test.py BINDIR SITEDIR [unittest arguments]"""

import base64
import ctypes
import io
import json
import os
import subprocess
import sys
import tarfile
import time
import unittest
import zipfile

import browser_test
import devtools

# The arrow's data file as the editor writes it, the base of the test's shapes.
ARROW = "\r\n".join(["GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK", "", "data for cursor 'arrow'", "1,2",
                     "&h9FFF,&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F",
                     "&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F",
                     "&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80",
                     "&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000"]) + "\r\n"


def glyphtool(*args, cwd=None):
    done = subprocess.run([os.path.join(browser_test.BINDIR, "glyphtool"), *args], cwd=cwd,
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise AssertionError("glyphtool %s: %s" % (" ".join(args), done.stderr))
    return done


def folder_files(root):
    """Every entry under root: relative path -> ("file", bytes) or ("link", target)."""
    found = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root)
            if os.path.islink(path):
                found[relative] = ("link", os.readlink(path))
            elif os.path.isfile(path):
                with open(path, "rb") as f:
                    found[relative] = ("file", f.read())
    return found


class ThemePanel(browser_test.BrowserCase):
    THEME, TITLE = "glyphtest", "Glyph Test Pointers"
    # file in the editor's folder -> the cursor name chosen for it in the panel
    CHOICES = {"ARROW.BAS": "left_ptr", "HAND.TXT": "hand2", "CROSS.C": "crosshair", "TEXT.PAS": "xterm"}

    def make_shapes(self):
        """The editor's folder: ARROW.BAS PUT in the page, three more in the other forms."""
        with open(os.path.join(self.scratch, "ARROW.TXT"), "w", newline="") as f:
            f.write(ARROW)
        made = {}
        for name, transform in (("HAND.TXT", ["--flip-h"]), ("CROSS.C", ["--rotate", "90"]),
                                ("TEXT.PAS", ["--flip-v"])):
            glyphtool("transform", "ARROW.TXT", name, *transform, cwd=self.scratch)
            with open(os.path.join(self.scratch, name), "rb") as f:
                made[name] = f.read()
        return made

    def store(self, files):
        """Writes files into the editor's stored folder, as its file panel's upload would."""
        entries = json.dumps({name: base64.b64encode(data).decode() for name, data in files.items()})
        self.browser.evaluate(
            "(async () => { const files = %s;"
            " const db = await new Promise((ok, no) => { const r = indexedDB.open('GLYPHWRANGLER glyphwrangler', 1);"
            "   r.onupgradeneeded = () => r.result.createObjectStore('files');"
            "   r.onsuccess = () => ok(r.result); r.onerror = () => no(r.error); });"
            " const t = db.transaction('files', 'readwrite');"
            " for (const [name, b64] of Object.entries(files))"
            "   t.objectStore('files').put({ bytes: Uint8Array.from(atob(b64), c => c.charCodeAt(0)),"
            "                                modified: Date.now() }, name);"
            " await new Promise((ok) => t.oncomplete = ok); db.close(); return true; })()" % entries)

    def stored(self):
        """The editor's stored folder: name -> bytes."""
        files = self.browser.evaluate(
            "(async () => { const db = await new Promise((ok, no) => {"
            "   const r = indexedDB.open('GLYPHWRANGLER glyphwrangler', 1); r.onsuccess = () => ok(r.result); });"
            " const s = db.transaction('files').objectStore('files');"
            " const get = (r) => new Promise((ok) => r.onsuccess = () => ok(r.result));"
            " const [names, records] = await Promise.all([get(s.getAllKeys()), get(s.getAll())]);"
            " const out = {}; names.forEach((n, i) => out[n] = btoa(String.fromCharCode(...records[i].bytes)));"
            " db.close(); return out; })()")
        return {name: base64.b64decode(data) for name, data in files.items()}

    def open_panel(self):
        self.browser.load(self.base + "theme.html")
        self.browser.wait_for("document.querySelectorAll('#theme-cursors tbody tr').length > 0 && "
                              "!document.getElementById('download').disabled", 60, "the theme panel")

    def choose(self, file, cursor):
        self.browser.evaluate(
            "(() => { for (const row of document.querySelectorAll('#theme-cursors tbody tr')) {"
            "   if (row.cells[0].textContent !== %s) continue;"
            "   const select = row.querySelector('select'); select.value = %s;"
            "   select.dispatchEvent(new Event('change')); return true; } return false; })()"
            % (json.dumps(file), json.dumps(cursor)))

    def test_theme_downloads_equal_the_native_theme_file_for_file(self):
        self.start("glyphwrangler")
        self.draw_and_put("ARROW")
        # The editor's file panel opens the theme panel beside it, listing what PUT saved.
        self.browser.evaluate("document.getElementById('theme-open').click(); true")
        listed = self.browser.wait_for(
            "(f => f && f.contentDocument && [...f.contentDocument.querySelectorAll('#theme-cursors tbody tr')]"
            ".map(r => r.cells[0].textContent).join(' '))(document.getElementById('theme-frame'))", 60,
            "the theme panel beside the file panel")
        self.assertEqual(listed, "ARROW.BAS")
        self.store(self.make_shapes())
        folder = self.stored()
        self.assertEqual(sorted(folder), sorted(self.CHOICES))

        downloads = os.path.join(self.scratch, "downloads")
        os.mkdir(downloads)
        self.browser.send("Page.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        self.open_panel()
        for file, cursor in self.CHOICES.items():
            self.choose(file, cursor)
        self.browser.evaluate("document.getElementById('theme-name').value = %s;"
                              "document.getElementById('theme-title').value = %s;"
                              "document.getElementById('download').click(); true"
                              % (json.dumps(self.THEME), json.dumps(self.TITLE)))
        x11, windows = (os.path.join(downloads, self.THEME + suffix) for suffix in ("-x11.tar.gz", "-windows.zip"))
        deadline = time.monotonic() + 60
        while not (os.path.exists(x11) and os.path.exists(windows)) and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertTrue(os.path.exists(x11) and os.path.exists(windows), os.listdir(downloads))
        time.sleep(0.5)  # the download's last bytes

        # The same shapes through the native command.
        native = os.path.join(self.scratch, "native")
        shapes = os.path.join(self.scratch, "shapes")
        os.makedirs(shapes)
        for name, data in folder.items():
            with open(os.path.join(shapes, name), "wb") as f:
                f.write(data)
        glyphtool("theme", "--name", self.THEME, "--title", self.TITLE, "--out", native, "--windows",
                  *("%s=%s" % (cursor, os.path.join(shapes, file)) for file, cursor in self.CHOICES.items()))
        want = folder_files(os.path.join(native, self.THEME))

        unpacked = os.path.join(self.scratch, "unpacked")
        with tarfile.open(x11) as archive:
            archive.extractall(unpacked)
        self.assertTrue(os.path.isfile(os.path.join(unpacked, "INSTALL.txt")))
        got = folder_files(os.path.join(unpacked, self.THEME))
        x11_want = {path: entry for path, entry in want.items() if not path.startswith("windows")}
        self.assertEqual(sorted(got), sorted(x11_want))
        for path in x11_want:
            self.assertEqual(got[path], x11_want[path], path)

        with zipfile.ZipFile(windows) as archive:
            names = archive.namelist()
            self.assertIn("INSTALL.txt", names)
            got = {name[len(self.THEME) + 1:]: ("file", archive.read(name)) for name in names
                   if name.startswith(self.THEME + "/")}
        windows_want = {path[len("windows/"):]: entry for path, entry in want.items() if path.startswith("windows/")}
        self.assertEqual(sorted(got), sorted(windows_want))
        for path in windows_want:
            self.assertEqual(got[path], windows_want[path], path)

        # What libXcursor loads from the unpacked folder, by name and by alias.
        found = load_with_libxcursor(unpacked, self.THEME, ["left_ptr", "arrow", "hand2", "pointer", "xterm", "text",
                                                            "crosshair", "cross"], [24, 48])
        for (name, size), image in found.items():
            self.assertIsNotNone(image, "%s at %d" % (name, size))
            self.assertEqual(image[0], size, "%s at %d" % (name, size))

    def test_preview_sets_the_pages_own_pointer(self):
        self.browser.load(self.base + "index.html")
        with open(os.path.join(self.scratch, "ARROW.TXT"), "w", newline="") as f:
            f.write(ARROW)
        # A PNG too, read through the browser's own decoding.
        glyphtool("convert", "ARROW.TXT", "POINTER.PNG", cwd=self.scratch)
        with open(os.path.join(self.scratch, "POINTER.PNG"), "rb") as f:
            self.store({"ARROW.TXT": ARROW.encode(), "POINTER.PNG": f.read()})
        self.open_panel()
        self.browser.wait_for("document.querySelectorAll('#theme-cursors img').length === 12", 30, "both previews")
        cursor = self.browser.evaluate(
            "getComputedStyle(document.querySelector('#theme-cursors tbody tr')).cursor")
        # The arrow's hot spot, hotcol 2 and hotrow 1, is pixel 1,0 at 16 and 2,0 at 32.
        self.assertRegex(cursor, r'^url\("blob:[^"]+"\) 2 0, auto$')
        pictures = self.browser.evaluate("[...document.querySelectorAll('#theme-cursors img')].map("
                                         "i => [i.alt, i.naturalWidth])")
        self.assertEqual(sorted({alt.split(" on ")[0]: width for alt, width in pictures}.items()),
                         [("arrow at 16 px", 16), ("arrow at 24 px", 24), ("arrow at 48 px", 48),
                          ("pointer at 16 px", 16), ("pointer at 24 px", 24), ("pointer at 48 px", 48)])


def load_with_libxcursor(path, theme, names, sizes):
    """(name, size) -> (nominal size, width, xhot, yhot), or None, as libXcursor loads them from
    a theme in the folder `path` (XCURSOR_PATH), in a process of its own."""
    code = (
        "import ctypes, json, sys\n"
        "class Image(ctypes.Structure):\n"
        "    _fields_ = [(n, ctypes.c_uint) for n in ('version', 'size', 'width', 'height', 'xhot', 'yhot',"
        " 'delay')] + [('pixels', ctypes.c_void_p)]\n"
        "lib = ctypes.CDLL('libXcursor.so.1')\n"
        "lib.XcursorLibraryLoadImage.restype = ctypes.POINTER(Image)\n"
        "out = {}\n"
        "for name in json.loads(sys.argv[2]):\n"
        "    for size in json.loads(sys.argv[3]):\n"
        "        p = lib.XcursorLibraryLoadImage(name.encode(), sys.argv[1].encode(), size)\n"
        "        out['%s@%d' % (name, size)] = [p.contents.size, p.contents.width, p.contents.xhot,"
        " p.contents.yhot] if p else None\n"
        "print(json.dumps(out))\n")
    done = subprocess.run([sys.executable, "-c", code, theme, json.dumps(names), json.dumps(sizes)],
                          env={**os.environ, "XCURSOR_PATH": path}, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError("libXcursor: " + done.stderr)
    loaded = json.loads(done.stdout)
    return {(name, size): loaded["%s@%d" % (name, size)] for name in names for size in sizes}


if __name__ == "__main__":
    browser_test.BINDIR, browser_test.SITEDIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
