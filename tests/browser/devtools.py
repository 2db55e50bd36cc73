"""A small client of Chromium's DevTools protocol for the browser tests: a headless
Chromium on the loopback address, the site served from a local folder, pages loaded,
keys and mouse events sent as a user's, and the canvas read back."""

import base64
import contextlib
import copy
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import site_server  # noqa: E402


class DevToolsError(RuntimeError):
    pass


def serve(folder):
    """Serves a site on 127.0.0.1 on a free port as scripts/web.sh does; returns (server,
    base URL)."""
    return site_server.serve_in_background(folder)


def end_process_group(process, wait_s):
    """Ends a browser started in a process group of its own (start_new_session): SIGTERM to
    the group, and SIGKILL when it has not ended within wait_s seconds."""
    if process.poll() is not None:
        return
    with contextlib.suppress(ProcessLookupError):
        os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(wait_s)
    except subprocess.TimeoutExpired:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
        process.wait()


class Browser:
    """Headless Chromium with one page, driven through the DevTools protocol."""

    def __init__(self, width=1100, height=700, device_scale=None):
        self.profile = tempfile.mkdtemp(prefix="glyph-chromium-")
        self.process = subprocess.Popen(
            [shutil.which("chromium") or "chromium", "--headless=new", "--no-sandbox",
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             "--user-data-dir=" + self.profile, "--no-first-run", "--no-default-browser-check",
             "--disable-gpu", "--disable-extensions", "--mute-audio", "--disable-dev-shm-usage",
             "--window-size=%d,%d" % (width, height)] +
            # A screen with this many device pixels to a page pixel, as a real one has them.
            (["--force-device-scale-factor=%s" % device_scale] if device_scale else []) +
            ["about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            self.port = self._wait_for_port()
            page = self._page_target()
            self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=30,
                                                      suppress_origin=True)
        except Exception:
            self.close()
            raise
        self.next_id = 0
        self.events = []
        # A page that asks before it is left (the editor at work) is left, as a user who
        # answers "Leave" does; a test that looks at the question turns this off.
        self.leave_when_asked = True
        self.send("Page.enable")
        self.send("Runtime.enable")

    def _wait_for_port(self):
        # With port 0 Chromium picks a free one and writes it into the profile.
        active = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise DevToolsError("chromium ended at start (status %d)" % self.process.returncode)
            with contextlib.suppress(OSError, ValueError, IndexError):
                with open(active) as f:
                    return int(f.read().split()[0])
            time.sleep(0.05)
        raise DevToolsError("chromium did not open its DevTools port")

    def _page_target(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            with contextlib.suppress(OSError):
                with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port, timeout=5) as reply:
                    pages = [t for t in json.load(reply) if t.get("type") == "page"]
                if pages:
                    return pages[0]
            time.sleep(0.05)
        raise DevToolsError("chromium shows no page")

    def new_tab(self):
        """Another tab of the same browser (the same profile, so the same site storage),
        driven as this one is. Closing it closes only its connection."""
        request = urllib.request.Request("http://127.0.0.1:%d/json/new?about:blank" % self.port, method="PUT")
        with urllib.request.urlopen(request, timeout=10) as reply:
            target = json.load(reply)
        tab = copy.copy(self)
        tab.socket = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=30, suppress_origin=True)
        tab.next_id, tab.events = 0, []
        tab.close = tab.socket.close
        tab.send("Page.enable")
        tab.send("Runtime.enable")
        return tab

    def close(self):
        with contextlib.suppress(Exception):
            self.socket.close()
        # Chromium and its helpers are one process group of their own.
        end_process_group(self.process, 10)
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *args):
        self.close()

    # ---- protocol
    def send(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == ident:
                if "error" in reply:
                    raise DevToolsError("%s: %s" % (method, reply["error"].get("message")))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)
                if reply["method"] == "Page.javascriptDialogOpening" and self.leave_when_asked and \
                        reply["params"].get("type") == "beforeunload":
                    self.next_id += 1
                    self.socket.send(json.dumps({"id": self.next_id, "method": "Page.handleJavaScriptDialog",
                                                 "params": {"accept": True}}))

    def evaluate(self, expression, await_promise=True):
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=await_promise,
                           returnByValue=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise DevToolsError("page script failed: %s" % text)
        return result["result"].get("value")

    def wait_for(self, expression, timeout=20, what=None):
        """Waits until a page expression is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise DevToolsError("timed out waiting for %s" % (what or expression))
            time.sleep(0.05)

    # ---- pages
    def load(self, url):
        self.events.clear()
        self.send("Page.navigate", url=url)
        self.wait_for("document.readyState === 'complete'", what="the page to load")

    def wait_for_program(self, timeout=30):
        """Waits for the program's first picture on the canvas."""
        self.wait_for("!document.getElementById('canvas').hidden || "
                      "!document.getElementById('message').hidden", timeout, "the first picture")
        text = self.message()
        if text:
            raise DevToolsError("the page says: " + text)

    def message(self):
        return self.evaluate("(m => m.hidden ? '' : m.textContent)(document.getElementById('message'))")

    # ---- input as a user's
    KEYS = {
        "ENTER": ("Enter", "Enter", 13), "ESC": ("Escape", "Escape", 27), "UP": ("ArrowUp", "ArrowUp", 38),
        "DOWN": ("ArrowDown", "ArrowDown", 40), "LEFT": ("ArrowLeft", "ArrowLeft", 37),
        "RIGHT": ("ArrowRight", "ArrowRight", 39), "BACKSPACE": ("Backspace", "Backspace", 8),
        "TAB": ("Tab", "Tab", 9), "HOME": ("Home", "Home", 36), "END": ("End", "End", 35),
    }

    def key(self, name, modifiers=0):
        """A named key (KEYS) or one printable character, pressed and let go."""
        if name in self.KEYS:
            key, code, vk = self.KEYS[name]
            text = "\r" if name == "ENTER" else ""
        else:
            key, text = name, name
            code = ("Key" + name.upper()) if name.isalpha() else ("Digit" + name) if name.isdigit() else ""
            vk = ord(name.upper()) if name.isalnum() else 0
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": vk, "modifiers": modifiers}
        if text:
            down["text"] = text
        self.send("Input.dispatchKeyEvent", **down)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=vk,
                  modifiers=modifiers)

    def type(self, text):
        for ch in text:
            self.key(ch)

    def canvas_point(self, x, y):
        """The page point (CSS pixels) of the middle of screen pixel x, y."""
        rect = self.evaluate("(r => [r.left, r.top, r.width, r.height])"
                             "(document.getElementById('canvas').getBoundingClientRect())")
        return rect[0] + (x + 0.5) * rect[2] / 640, rect[1] + (y + 0.5) * rect[3] / 480

    def mouse(self, kind, x, y, button="none", buttons=0):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, buttons=buttons,
                  clickCount=1 if kind != "mouseMoved" else 0)

    def move_to_screen(self, x, y):
        px, py = self.canvas_point(x, y)
        self.mouse("mouseMoved", px, py)

    def click_screen(self, x, y, button="left", hold_s=0.02):
        """A quick click: well inside the editor's 0.2 s before a held button repeats."""
        bit = {"left": 1, "right": 2, "middle": 4}[button]
        px, py = self.canvas_point(x, y)
        self.mouse("mouseMoved", px, py)
        self.mouse("mousePressed", px, py, button, bit)
        time.sleep(hold_s)
        self.mouse("mouseReleased", px, py, button, 0)

    # ---- the canvas
    def canvas_rgb(self):
        """The picture's 640x480 pixels as RGB bytes, each read at its centre on the canvas
        (which has the size the picture is shown at; the sharp scaling keeps every
        pixel's centre its own colour)."""
        data = self.evaluate(
            "(() => { const c = document.getElementById('canvas'), w = c.width, h = c.height;"
            " const d = c.getContext('2d').getImageData(0, 0, w, h).data;"
            " const xs = [], ys = [];"
            " for (let x = 0; x < 640; ++x) xs.push(Math.floor((2 * x + 1) * w / 1280));"
            " for (let y = 0; y < 480; ++y) ys.push(Math.floor((2 * y + 1) * h / 960));"
            " let s = ''; for (const y of ys) for (const x of xs) { const i = (y * w + x) * 4;"
            " s += String.fromCharCode(d[i], d[i+1], d[i+2]); }"
            " return btoa(s); })()")
        return base64.b64decode(data)

    def canvas_png(self):
        data = self.evaluate("document.getElementById('canvas').toDataURL('image/png')")
        return base64.b64decode(data.split(",", 1)[1])
