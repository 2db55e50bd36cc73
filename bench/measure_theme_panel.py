"""The theme panel beside the native command, in one run: the time from choosing Download
to both archives made, for 30 cursors at the five default sizes with their Windows files,
against `glyphtool theme --windows` of the same 30 files (which also writes and flushes
them to the disk); and the bytes the panel's page loads, raw and gzip.

Usage: python3 bench/measure_theme_panel.py GLYPHTOOL SITEDIR   (bench/measure_theme_panel.sh)"""

import glob
import gzip
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "browser"))
import devtools  # noqa: E402

RUNS = 5
CURSORS = 30


def shapes(glyphtool, folder):
    """30 different shapes: the samples, shifted."""
    samples = sorted(glob.glob(os.path.join(os.path.dirname(__file__), "..", "samples", "*.TXT")))
    made = []
    for i in range(CURSORS):
        name = "S%02d.TXT" % i
        subprocess.run([glyphtool, "transform", samples[i % len(samples)], os.path.join(folder, name),
                        "--shift", "%d,%d" % (i // len(samples), i % 3)], check=True, capture_output=True)
        made.append(name)
    return made


def main(glyphtool, site):
    work = tempfile.mkdtemp(prefix="glyph-theme-measure-")
    try:
        names = shapes(glyphtool, work)
        server, base = devtools.serve(site)
        browser_ms, theme_ms = [], []
        with devtools.Browser() as browser:
            browser.load(base + "index.html")
            files = {n: open(os.path.join(work, n), "rb").read().decode("latin-1") for n in names}
            browser.evaluate(
                "(async () => { const files = %s;"
                " const db = await new Promise((ok) => { const r = indexedDB.open('GLYPHWRANGLER glyphwrangler', 1);"
                "   r.onupgradeneeded = () => r.result.createObjectStore('files'); r.onsuccess = () => ok(r.result); });"
                " const t = db.transaction('files', 'readwrite');"
                " for (const [n, text] of Object.entries(files))"
                "   t.objectStore('files').put({ bytes: Uint8Array.from(text, c => c.charCodeAt(0)), modified: 1 }, n);"
                " await new Promise((ok) => t.oncomplete = ok); db.close(); return true; })()" % json.dumps(files))
            browser.send("Page.setDownloadBehavior", behavior="deny")
            browser.load(base + "theme.html")
            browser.wait_for("document.querySelectorAll('#theme-cursors tbody tr').length === %d && "
                             "!document.getElementById('download').disabled" % CURSORS, 120, "the panel")
            # Each shape its own standard name: the first name of each of the first 30 groups.
            chosen = browser.evaluate(
                "(() => { const rows = [...document.querySelectorAll('#theme-cursors tbody tr')];"
                " return rows.map((row, i) => { const s = row.querySelector('select');"
                "   s.value = s.querySelectorAll('optgroup')[i].querySelector('option').value; return s.value; }); })()")
            for _ in range(RUNS):
                browser.evaluate("window.glyphThemeDownload = null; document.getElementById('download').click(); 1")
                done = browser.wait_for("window.glyphThemeDownload", 120, "the downloads")
                browser_ms.append(done["ms"])
                theme_ms.append(done["themeMs"])
            sizes = done["files"]
        server.shutdown()

        native_ms = []
        arguments = ["%s=%s" % (cursor, os.path.join(work, name)) for cursor, name in zip(chosen, names)]
        for i in range(RUNS):
            out = os.path.join(work, "native%d" % i)
            started = time.monotonic()
            subprocess.run([glyphtool, "theme", "--quiet", "--name", "measure", "--out", out, "--windows", *arguments],
                           check=True)
            native_ms.append((time.monotonic() - started) * 1000)

        page = [os.path.join(site, "theme.html")] + [
            p for p in glob.glob(os.path.join(site, "*")) if os.path.basename(p).split(".")[0] in
            ("theme", "archive", "glyphtool", "storage")
            and not p.endswith(".gz") and not p.endswith("theme.html")]
        raw = sum(os.path.getsize(p) for p in page)
        packed = sum(len(gzip.compress(open(p, "rb").read(), 9)) for p in page)
        print("theme panel: %d cursors x 5 sizes + Windows files, Download to both archives" % CURSORS)
        print("  browser  median %.1f ms (runs %s), archives %s" %
              (statistics.median(browser_ms), ", ".join("%.0f" % m for m in browser_ms),
               ", ".join("%s %d B" % (n, b) for n, b in sizes)))
        print("    of it glyphtool's theme command in the page: median %.1f ms" % statistics.median(theme_ms))
        print("  native   median %.1f ms (runs %s), glyphtool theme --windows to the disk" %
              (statistics.median(native_ms), ", ".join("%.0f" % m for m in native_ms)))
        print("  ratio    %.2f" % (statistics.median(browser_ms) / statistics.median(native_ms)))
        print("  panel's page: %d files, %.0f KiB raw / %.0f KiB gzip" % (len(page), raw / 1024, packed / 1024))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
