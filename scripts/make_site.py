"""Puts the browser site together: the page's files (web/), the four programs' .js and
.wasm, the icons, and the theme panel's page (theme.html) with glyphtool's module, each named by a hash of its content so that a browser may keep it
for good and still sees an update on the next visit (a new content is a new name). The
names are written into index.html (its links, and a table of the programs' files and
sizes the page reads), the web app manifest and the service worker's list of what to
keep for offline use. Beside each text and WebAssembly file goes a gzip copy, which
scripts/site_server.py serves to browsers that take gzip.

Usage: python3 make_site.py WEBDIR PROGRAMDIR ICONDIR OUTDIR
PROGRAMDIR holds NAME.js and NAME.wasm of each program, ICONDIR icon-SIZE.png files."""

import gzip
import hashlib
import json
import os
import re
import shutil
import sys

PROGRAMS = ["glyphwrangler", "tessaly", "varnimo", "orbanet"]
# The page's own files, linked from index.html by these names.
PAGE_FILES = ["page.css", "storage.js", "keys.js", "touch.js", "loader.js", "files_panel.js", "shape_link.js",
              "page.js", "theme_opener.js"]
ICON_SIZES = [32, 192, 512]
# The theme panel's page and its files: glyphtool's module is loaded by it alone, and the
# service worker does not keep them, so that the programs' visits never fetch them.
THEME_FILES = ["theme.css", "archive.js", "theme.js"]
# Names that stay as they are: the addresses people open, and the service worker, whose
# address is its identity.
FIXED = ["index.html", "theme.html", "sw.js"]
COMPRESSED = (".html", ".js", ".css", ".wasm", ".webmanifest", ".json")


def hashed_name(name, data):
    stem, dot, extension = name.rpartition(".")
    return "%s.%s.%s" % (stem, hashlib.sha256(data).hexdigest()[:12], extension)


class Site:
    def __init__(self, out):
        self.out = out
        self.names = {}  # plain name -> name in the site

    def write(self, name, data):
        with open(os.path.join(self.out, name), "wb") as f:
            f.write(data)
        if name.endswith(COMPRESSED):
            # mtime 0: the same content gives the same bytes on every build.
            with open(os.path.join(self.out, name + ".gz"), "wb") as f:
                f.write(gzip.compress(data, 9, mtime=0))

    def add(self, name, data):
        self.names[name] = hashed_name(name, data)
        self.write(self.names[name], data)
        return self.names[name]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main(web, programs, icons, out):
    staging = out + ".new"
    shutil.rmtree(staging, ignore_errors=True)
    os.makedirs(staging)
    site = Site(staging)

    table = {}
    for program in PROGRAMS:
        wasm = read(os.path.join(programs, program + ".wasm"))
        table[program] = {"js": site.add(program + ".js", read(os.path.join(programs, program + ".js"))),
                          "wasm": site.add(program + ".wasm", wasm), "wasmBytes": len(wasm)}
    for size in ICON_SIZES:
        site.add("icon-%d.png" % size, read(os.path.join(icons, "icon-%d.png" % size)))
    for name in PAGE_FILES:
        site.add(name, read(os.path.join(web, name)))

    manifest = json.loads(read(os.path.join(web, "manifest.webmanifest")))
    manifest["icons"] = [{"src": site.names["icon-%d.png" % size], "sizes": "%dx%d" % (size, size),
                          "type": "image/png"} for size in ICON_SIZES]
    site.add("manifest.webmanifest", json.dumps(manifest, indent=1).encode())

    page = read(os.path.join(web, "index.html")).decode()
    for name, final in site.names.items():
        page = page.replace('"%s"' % name, '"%s"' % final)
    table_json = json.dumps(table, separators=(",", ":"))
    page, count = re.subn(r'(<script id="site-files" type="application/json">)[^<]*(</script>)',
                          lambda m: m.group(1) + table_json + m.group(2), page)
    if count != 1:
        sys.exit("make_site: web/index.html has no site-files table")
    site.write("index.html", page.encode())

    # The worker keeps what a visit needs; its version names the cache, so that a new
    # site replaces the old one whole.
    keep = ["./", "index.html"] + sorted(site.names.values())
    version = hashlib.sha256("\n".join(keep).encode()).hexdigest()[:12]
    worker = read(os.path.join(web, "sw.js")).decode()
    worker, count = re.subn(r"const SITE = \{[^}]*\};",
                            "const SITE = %s;" % json.dumps({"version": version, "files": keep}), worker)
    if count != 1:
        sys.exit("make_site: web/sw.js has no SITE line")
    site.write("sw.js", worker.encode())

    add_theme_panel(site, web, programs)

    shutil.rmtree(out, ignore_errors=True)
    os.rename(staging, out)


def add_theme_panel(site, web, programs):
    names = {}
    for name in THEME_FILES:
        names[name] = site.add(name, read(os.path.join(web, name)))
    wasm = read(os.path.join(programs, "glyphtool.wasm"))
    table = {"glyphtool": {"js": site.add("glyphtool.js", read(os.path.join(programs, "glyphtool.js"))),
                           "wasm": site.add("glyphtool.wasm", wasm), "wasmBytes": len(wasm)}}
    page = read(os.path.join(web, "theme.html")).decode()
    # Its own files, and the storage's reader it shares with the programs' page.
    for name, final in {**names, "storage.js": site.names["storage.js"]}.items():
        page = page.replace('"%s"' % name, '"%s"' % final)
    page, count = re.subn(r'(<script id="site-files" type="application/json">)[^<]*(</script>)',
                          lambda m: m.group(1) + json.dumps(table, separators=(",", ":")) + m.group(2), page)
    if count != 1:
        sys.exit("make_site: web/theme.html has no site-files table")
    site.write("theme.html", page.encode())


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
