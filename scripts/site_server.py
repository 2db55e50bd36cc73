"""Serves the browser site (scripts/make_site.py's folder) on the loopback address: the
files' own types, the gzip copy to a browser that takes gzip, files named by their
content's hash kept by the browser for a year, and the others (index.html, the service
worker) asked after on every visit, answered "not modified" while they are the same.
Nothing else: no folder listings, no names outside the folder.

Usage: python3 site_server.py SITEDIR PORT"""

import functools
import hashlib
import http.server
import os
import re
import sys
import threading

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".png": "image/png",
         ".webmanifest": "application/manifest+json", ".json": "application/json"}
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
FOR_GOOD = "public, max-age=31536000, immutable"
ASK_EACH_TIME = "no-cache"


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def __init__(self, *args, folder, quiet, **kwargs):
        self.folder, self.quiet = folder, quiet
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)

    def handle(self):
        # A browser that closes a connection it no longer needs is no fault of the site.
        try:
            super().handle()
        except (ConnectionResetError, BrokenPipeError):
            pass

    def do_HEAD(self):
        self.answer(with_body=False)

    def do_GET(self):
        self.answer(with_body=True)

    def answer(self, with_body):
        name = self.path.split("?", 1)[0].split("#", 1)[0].lstrip("/") or "index.html"
        extension = os.path.splitext(name)[1]
        # Only the folder's own files, by their plain names.
        if "/" in name or "\\" in name or name.startswith(".") or name.endswith(".gz") or extension not in TYPES:
            return self.refuse(404)
        path = os.path.join(self.folder, name)
        gzipped = path + ".gz"
        takes_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        use_gzip = takes_gzip and os.path.isfile(gzipped)
        try:
            with open(gzipped if use_gzip else path, "rb") as f:
                body = f.read()
        except OSError:
            return self.refuse(404)
        tag = '"%s%s"' % (hashlib.sha256(body).hexdigest()[:20], "-gz" if use_gzip else "")
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", FOR_GOOD if HASHED.search(name) else ASK_EACH_TIME)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES[extension])
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", FOR_GOOD if HASHED.search(name) else ASK_EACH_TIME)
        self.send_header("ETag", tag)
        if os.path.isfile(gzipped):
            self.send_header("Vary", "Accept-Encoding")
        if use_gzip:
            self.send_header("Content-Encoding", "gzip")
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def refuse(self, code):
        body = b"not here\n"
        self.send_response(code)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)


def server(folder, port, quiet=True):
    """A threading server of the folder on 127.0.0.1:port (0: a free one), not started."""
    handler = functools.partial(SiteHandler, folder=os.path.abspath(folder), quiet=quiet)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def serve_in_background(folder):
    """Serves the folder on a free port from a thread; returns (server, base URL)."""
    running = server(folder, 0)
    threading.Thread(target=running.serve_forever, daemon=True).start()
    return running, "http://127.0.0.1:%d/" % running.server_address[1]


if __name__ == "__main__":
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit(__doc__)
    with server(sys.argv[1], int(sys.argv[2]), quiet=False) as running:
        try:
            running.serve_forever()
        except KeyboardInterrupt:
            pass
