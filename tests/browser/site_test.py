"""The site as it is loaded and served: the loading line, one plain sentence when the page
cannot load its program, compressed files named by their content and kept by the
browser, an update seen on the next visit, the favicon, the page installable and the
four programs started with no network after a first visit, and scripts/web.sh's PORT.

Usage: python3 site_test.py BINDIR SITEDIR [unittest arguments]"""

import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

import browser_test
import devtools

REPOSITORY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PROGRAMS = ["glyphwrangler", "tessaly", "varnimo", "orbanet"]
SLOW_LINK = {"offline": False, "latency": 150, "downloadThroughput": 1.5e6 / 8, "uploadThroughput": 1.5e6 / 8}


def fetch(url, gzip_ok=True):
    request = urllib.request.Request(url, headers={"Accept-Encoding": "gzip"} if gzip_ok else {})
    with urllib.request.urlopen(request, timeout=10) as reply:
        return reply.status, dict(reply.headers), reply.read()


def page_links(html):
    return re.findall(r'(?:src|href)="([^"?#]+\.(?:js|css|png|webmanifest))"', html)


class OwnSite(browser_test.BrowserCase):
    """A copy of the site of the test's own, served on a port of its own."""

    def setUp(self):
        super().setUp()
        self.site = os.path.join(self.scratch, "site")
        shutil.copytree(browser_test.SITEDIR, self.site)
        self.own_server, self.own_base = devtools.serve(self.site)
        self.addCleanup(self.own_server.server_close)
        self.addCleanup(self.own_server.shutdown)

    def site_table(self):
        with open(os.path.join(self.site, "index.html")) as f:
            return json.loads(re.search(r'<script id="site-files" type="application/json">([^<]*)<', f.read()).group(1))

    def wait_offline_copy(self):
        self.browser.wait_for("navigator.serviceWorker.ready.then(r => !!r.active && r.active.state === 'activated')",
                              what="the service worker", timeout=30)

    def damage(self, name, data):
        """Replaces a site file, and its gzip copy, with data (None: removes both)."""
        for path in (os.path.join(self.site, name), os.path.join(self.site, name + ".gz")):
            os.remove(path)
            if data is not None:
                with open(path, "wb") as f:
                    f.write(gzip.compress(data) if path.endswith(".gz") else data)


class Loading(OwnSite):
    def test_a_slow_link_shows_the_bytes_arriving(self):
        self.browser.send("Network.enable")
        self.browser.send("Network.emulateNetworkConditions", **SLOW_LINK)
        self.browser.send("Page.navigate", url=self.own_base + "index.html?program=glyphwrangler")
        total = self.site_table()["glyphwrangler"]["wasmBytes"]
        seen = set()
        deadline = time.monotonic() + 60
        while not self.browser.evaluate("(c => !!c && !c.hidden)(document.getElementById('canvas'))"):
            self.assertLess(time.monotonic(), deadline, "no first picture")
            text = self.browser.evaluate("(l => l && !l.hidden && getComputedStyle(l).display !== 'none'"
                                         " && l.textContent)(document.getElementById('loading'))")
            if text:
                seen.add(text)
            time.sleep(0.05)
        counts = [m.groups() for m in (re.fullmatch(r"Loading glyphwrangler: (\d+) KiB of (\d+) KiB", t) for t in seen)
                  if m]
        self.assertTrue(any(0 < int(got) < int(of) for got, of in counts), seen)
        self.assertTrue(all(int(of) == round(total / 1024) for _, of in counts), seen)
        self.assertFalse(self.browser.evaluate("getComputedStyle(document.getElementById('loading')).display !== 'none'"))

    def test_a_page_that_cannot_load_its_program_says_what_to_do_in_one_sentence(self):
        wasm = self.site_table()["glyphwrangler"]["wasm"]
        js = self.site_table()["glyphwrangler"]["js"]
        cases = [("missing .wasm", wasm, None, "is missing on the server (HTTP 404)"),
                 ("damaged .wasm", wasm, b"<html>not found</html>", "is damaged"),
                 ("truncated .wasm", wasm, b"\0asm\1\0\0\0\1", "is damaged"),
                 ("missing .js", js, None, "could not be loaded from the server")]
        # Each case's files come from the server, not from what the browser kept of the last.
        self.browser.send("Network.enable")
        self.browser.send("Network.setCacheDisabled", cacheDisabled=True)
        for what, name, data, said in cases:
            with self.subTest(what):
                shutil.rmtree(self.site)
                shutil.copytree(browser_test.SITEDIR, self.site)
                self.damage(name, data)
                self.browser.load(self.own_base + "index.html?program=glyphwrangler")
                text = self.browser.wait_for("(m => !m.hidden && m.textContent)(document.getElementById('message'))",
                                             what="the page's sentence")
                self.assertIn(said, text)
                self.assertIn("scripts/web.sh", text)
                self.assertNotIn("\n", text)
                self.assertNotRegex(text, r"(?i)abort|wasm-function|RuntimeError|emscripten|Module")
                self.assertTrue(self.browser.evaluate("document.getElementById('canvas').hidden"))
        with self.subTest("opened from a file"):
            self.browser.load("file://" + os.path.join(self.site, "index.html") + "?program=glyphwrangler")
            text = self.browser.wait_for("(m => !m.hidden && m.textContent)(document.getElementById('message'))",
                                         what="the page's sentence")
            self.assertIn("cannot run from a file", text)
            self.assertIn("scripts/web.sh", text)
            self.assertNotIn("\n", text)


class Serving(OwnSite):
    def test_files_are_named_by_content_compressed_and_kept(self):
        status, headers, body = fetch(self.own_base + "index.html")
        self.assertEqual(headers["Content-Encoding"], "gzip")
        self.assertEqual(headers["Cache-Control"], "no-cache")
        self.assertEqual(headers["Content-Type"], "text/html; charset=utf-8")
        html = gzip.decompress(body).decode()
        table = self.site_table()
        named = page_links(html) + [f for program in PROGRAMS for f in (table[program]["js"], table[program]["wasm"])]
        types = {".js": "text/javascript", ".css": "text/css", ".png": "image/png", ".wasm": "application/wasm",
                 ".webmanifest": "application/manifest+json"}
        for name in named:
            with self.subTest(name):
                status, headers, body = fetch(self.own_base + name)
                if headers.get("Content-Encoding") == "gzip":
                    body = gzip.decompress(body)
                else:
                    self.assertEqual(os.path.splitext(name)[1], ".png", "served uncompressed")
                stem, digest, extension = name.rsplit(".", 2)
                self.assertEqual(hashlib.sha256(body).hexdigest()[:12], digest)
                self.assertEqual(headers["Content-Type"].split(";")[0], types["." + extension])
                self.assertEqual(headers["Cache-Control"], "public, max-age=31536000, immutable")
        # A client that takes no gzip gets the plain bytes; a copy asked after again is
        # not sent again.
        status, headers, plain = fetch(self.own_base + table["glyphwrangler"]["wasm"], gzip_ok=False)
        self.assertNotIn("Content-Encoding", headers)
        self.assertEqual(plain[:4], b"\0asm")
        status, headers, body = fetch(self.own_base + "index.html")
        request = urllib.request.Request(self.own_base + "index.html",
                                         headers={"If-None-Match": headers["ETag"], "Accept-Encoding": "gzip"})
        with self.assertRaises(urllib.error.HTTPError) as again:
            urllib.request.urlopen(request, timeout=10)
        self.assertEqual(again.exception.code, 304)
        for name in ("../index.html", "index.html.gz", "sub/index.html", "nothere.js", ".hidden.js"):
            with self.subTest(refused=name):
                with self.assertRaises(urllib.error.HTTPError) as refused:
                    fetch(self.own_base + name)
                self.assertEqual(refused.exception.code, 404)

    def test_the_favicon_is_the_arrow_and_the_manifest_names_the_icons(self):
        self.browser.load(self.own_base + "index.html?program=glyphwrangler")
        self.browser.wait_for_program()
        icon = self.browser.evaluate("document.querySelector('link[rel=icon]').href")
        self.assertEqual(self.browser.evaluate(
            "fetch(%s).then(r => r.blob()).then(createImageBitmap).then(b => [b.width, b.height])" % json.dumps(icon)),
            [32, 32])
        # The arrow's tip is black at the top of its column, white inside, transparent
        # beside it; read back through the browser's own PNG decoder.
        rows = self.browser.evaluate("""fetch(%s).then(r => r.blob()).then(createImageBitmap).then(b => {
            const c = new OffscreenCanvas(32, 32), g = c.getContext('2d');
            g.drawImage(b, 0, 0);
            const d = g.getImageData(0, 0, 32, 32).data, rows = [];
            for (let y = 0; y < 32; y += 2) {
              let row = '';
              for (let x = 0; x < 32; x += 2) {
                const i = (y * 32 + x) * 4;
                row += d[i + 3] === 0 ? '.' : d[i] === 0 ? '#' : d[i] === 255 && d[i + 1] === 255 ? 'o' : '?';
              }
              rows.push(row);
            }
            return rows; })""" % json.dumps(icon))
        drawn = "".join(rows)
        self.assertGreater(drawn.count("#"), 10)
        self.assertGreater(drawn.count("o"), 10)
        self.assertNotIn("?", drawn)
        self.assertEqual(set(next(row for row in rows if row.strip(".")).strip(".")), {"#"}, "the outline at the tip")
        manifest = self.browser.evaluate(
            "fetch(document.querySelector('link[rel=manifest]').href).then(r => r.json())")
        self.assertEqual(manifest["display"], "standalone")
        self.assertEqual(sorted(i["sizes"] for i in manifest["icons"]), ["192x192", "32x32", "512x512"])
        errors = self.browser.send("Page.getAppManifest")["errors"]
        self.assertEqual(errors, [])

    def test_an_update_of_the_site_is_seen_on_the_next_visit(self):
        self.browser.load(self.own_base + "index.html?program=glyphwrangler")
        self.browser.wait_for_program()
        self.wait_offline_copy()
        # A new page.js: a new name, in a new index.html and service worker.
        with open(os.path.join(self.site, "index.html")) as f:
            html = f.read()
        old = re.search(r'src="(page\.[0-9a-f]{12}\.js)"', html).group(1)
        with open(os.path.join(self.site, old), "rb") as f:
            updated = f.read().replace(b"document.title = program + ' - GLYPHWRANGLER';",
                                       b"document.title = program + ' - GLYPHWRANGLER updated';")
        new = "page.%s.js" % hashlib.sha256(updated).hexdigest()[:12]
        with open(os.path.join(self.site, new), "wb") as f:
            f.write(updated)
        for name in ("index.html", "sw.js"):
            with open(os.path.join(self.site, name)) as f:
                text = f.read().replace(old, new)
            with open(os.path.join(self.site, name), "w") as f:
                f.write(text)
            os.remove(os.path.join(self.site, name + ".gz"))
        self.browser.load(self.own_base + "index.html?program=glyphwrangler")
        self.browser.wait_for_program()
        self.assertEqual(self.browser.evaluate("document.title"), "glyphwrangler - GLYPHWRANGLER updated")


class Offline(OwnSite):
    def test_the_four_programs_start_with_no_network_after_a_first_visit(self):
        self.browser.load(self.own_base + "index.html?program=glyphwrangler")
        self.browser.wait_for_program()
        self.wait_offline_copy()
        self.browser.send("Network.enable")
        self.browser.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                          uploadThroughput=-1)
        # No server either.
        self.own_server.shutdown()
        self.own_server.server_close()
        for program in PROGRAMS:
            with self.subTest(program):
                self.browser.load(self.own_base + "index.html?program=" + program)
                self.browser.wait_for_program()
                self.assertEqual(self.browser.evaluate("document.title"), program + " - GLYPHWRANGLER")
        self.browser.load(self.own_base)
        self.assertFalse(self.browser.evaluate("document.getElementById('chooser').hidden"))


class WebScript(unittest.TestCase):
    def test_port_must_be_a_number(self):
        for port in ("abc", "80a", "-1", "0", "65536", "8080; true", " 80", "1e3"):
            with self.subTest(port=port):
                done = subprocess.run([os.path.join(REPOSITORY, "scripts", "web.sh")], env={**os.environ, "PORT": port},
                                      capture_output=True, text=True, timeout=60)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn("PORT must be a port number", done.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    browser_test.BINDIR, browser_test.SITEDIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
