"""Measures the site in Debian's headless Chromium: what the page loads, navigation to the
first picture, the renderer's idle CPU and input to changed canvas pixels.

Usage: python3 measure_web.py SITEDIR   (prints "name<TAB>value" lines)"""

import gzip
import json
import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "browser"))
import devtools  # noqa: E402

PROGRAMS = ["glyphwrangler", "tessaly", "varnimo", "orbanet"]


def out(name, value):
    print("%s\t%s" % (name, value), flush=True)


def sizes(site):
    """Bytes of each program's .wasm + .js and of the page's own files, as the site names
    them (the table in its index.html), raw and gzip -9."""
    with open(os.path.join(site, "index.html")) as f:
        table = json.loads(re.search(r'<script id="site-files" type="application/json">([^<]*)<', f.read()).group(1))
    for program in PROGRAMS:
        raw = packed = 0
        for name in (table[program]["js"], table[program]["wasm"]):
            with open(os.path.join(site, name), "rb") as f:
                data = f.read()
            raw += len(data)
            packed += len(gzip.compress(data, 9))
        out("size." + program, "%.0f KiB / %.0f KiB" % (raw / 1024, packed / 1024))
    # The page's own files: index.html, what it links and the service worker (not the
    # theme panel's page, which a program's visit never loads).
    with open(os.path.join(site, "index.html")) as f:
        linked = re.findall(r'(?:src|href)="([^"?#:]+)"', f.read())
    page = ["index.html", "sw.js"] + [name for name in set(linked) if os.path.isfile(os.path.join(site, name))]
    raw = sum(os.path.getsize(os.path.join(site, name)) for name in page)
    out("size.page", "%.1f KiB" % (raw / 1024))


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, ValueError, IndexError):
                continue
            children.setdefault(parent, []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def cpu_ns(pids):
    """Run time of all threads of these processes, ns (schedstat)."""
    total = 0
    for pid in pids:
        try:
            for task in os.listdir("/proc/%d/task" % pid):
                with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
                    total += int(f.read().split()[0])
        except OSError:
            pass
    return total


def renderers(browser):
    found = []
    for pid in descendants(browser.process.pid):
        try:
            with open("/proc/%d/cmdline" % pid, "rb") as f:
                if b"--type=renderer" in f.read():
                    found.append(pid)
        except OSError:
            pass
    return found


# A slow link: 1.5 Mbit/s each way, 150 ms of latency (DevTools' network emulation).
THROTTLED = {"offline": False, "latency": 150, "downloadThroughput": 1.5e6 / 8, "uploadThroughput": 1.5e6 / 8}


def first_pictures(url, throttled, runs=5):
    """Navigation to the first picture in fresh profiles, ms, and on the visit after in
    each (what the browser's cache and the service worker keep)."""
    firsts, agains = [], []
    for _ in range(runs):
        with devtools.Browser() as browser:
            if throttled:
                browser.send("Network.enable")
                browser.send("Network.emulateNetworkConditions", **THROTTLED)
            for times in (firsts, agains):
                browser.load(url)
                browser.wait_for_program(timeout=120)
                times.append(browser.evaluate(
                    "performance.getEntriesByName('glyph-first-picture')[0].startTime"))
                # The next visit may use what this one stored once it has settled.
                time.sleep(1)
    return firsts, agains


def main(site):
    sizes(site)
    server, base = devtools.serve(site)
    url = base + "index.html?program=glyphwrangler"

    for throttled, name in ((False, "first_picture"), (True, "throttled_first_picture")):
        firsts, agains = first_pictures(url, throttled)
        out(name + "_ms", "%.1f" % statistics.median(firsts))
        out(name + "_all", " ".join("%.0f" % f for f in firsts))
        out(name + "_again_ms", "%.1f" % statistics.median(agains))
        out(name + "_again_all", " ".join("%.0f" % f for f in agains))

    with devtools.Browser() as browser:
        browser.load(url)
        browser.wait_for_program()
        browser.key("ENTER")
        time.sleep(1.5)
        pids = renderers(browser)
        everything = [browser.process.pid] + descendants(browser.process.pid)
        before, before_all = cpu_ns(pids), cpu_ns(everything)
        time.sleep(10)
        after, after_all = cpu_ns(pids), cpu_ns(everything)
        out("idle_renderer_pct", "%.3f" % ((after - before) / 1e9 / 10 * 100))
        out("idle_browser_pct", "%.3f" % ((after_all - before_all) / 1e9 / 10 * 100))

        # Input to pixels: from the pointer event's time stamp to the canvas written, and
        # to the next animation frame after it (the frame that shows it).
        browser.evaluate("""(() => {
          window.latencies = [];
          let moved = null;
          document.getElementById('screen').addEventListener('pointermove', (e) => { moved = e.timeStamp; }, true);
          const draw = GlyphPage.drawRows;
          GlyphPage.drawRows = function () {
            draw.apply(this, arguments);
            if (moved === null) return;
            const drawn = performance.now(), from = moved;
            moved = null;
            requestAnimationFrame(() => latencies.push([drawn - from, performance.now() - from]));
          };
          return true; })()""")
        for i in range(21):
            browser.move_to_screen(200 + 150 * (i % 2), 240 + i)
            time.sleep(0.15)
        pairs = browser.evaluate("latencies")
        out("move_to_canvas_ms", "%.2f" % statistics.median(p[0] for p in pairs))
        out("move_to_frame_ms", "%.2f" % statistics.median(p[1] for p in pairs))
        out("moves", str(len(pairs)))
    server.shutdown()


if __name__ == "__main__":
    main(sys.argv[1])
