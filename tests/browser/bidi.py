"""A small WebDriver BiDi client for the browser tests in Firefox ESR, which speaks BiDi
rather than Chromium's DevTools protocol: Firefox headless on the loopback address with a
fresh profile, tabs opened and navigated, page expressions evaluated, keys typed as a
user's."""

import contextlib
import json
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

import devtools


class BiDiError(RuntimeError):
    pass


def firefox_program():
    return shutil.which("firefox-esr") or shutil.which("firefox")


class Firefox:
    """Headless Firefox with one BiDi session; `context` is its first tab."""

    # Keys by the names the DevTools client uses; WebDriver's code points for the others.
    KEYS = {"ENTER": "\ue007", "ESC": "\ue00c", "BACKSPACE": "\ue003", "TAB": "\ue004", "LEFT": "\ue012",
            "UP": "\ue013", "RIGHT": "\ue014", "DOWN": "\ue015"}

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="glyph-firefox-")
        # Port 0: Firefox picks a free one and says which on its error output.
        self.process = subprocess.Popen(
            [firefox_program(), "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", "--remote-allow-hosts=127.0.0.1", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, start_new_session=True)
        self.next_id = 0
        try:
            address = self._wait_for_address()
            self.socket = websocket.create_connection(address + "/session", timeout=60, suppress_origin=True)
            self.send("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": False}})
            self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        except Exception:
            self.close()
            raise

    def _wait_for_address(self):
        found = []

        def read():
            for line in self.process.stderr:
                match = re.search(r"WebDriver BiDi listening on (ws://[^\s]+)", line)
                if match and not found:
                    found.append(match.group(1))
        threading.Thread(target=read, daemon=True).start()
        deadline = time.monotonic() + 60
        while not found:
            if self.process.poll() is not None:
                raise BiDiError("firefox ended at start (status %d)" % self.process.returncode)
            if time.monotonic() > deadline:
                raise BiDiError("firefox did not open its BiDi port")
            time.sleep(0.05)
        return found[0]

    def close(self):
        with contextlib.suppress(Exception):
            self.socket.close()
        devtools.end_process_group(self.process, 15)
        with contextlib.suppress(Exception):
            self.process.stderr.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *args):
        self.close()

    def send(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") != ident:
                continue
            if reply.get("type") == "error":
                raise BiDiError("%s: %s %s" % (method, reply.get("error"), reply.get("message")))
            return reply.get("result", {})

    def new_tab(self):
        return self.send("browsingContext.create", type="tab")["context"]

    def load(self, url, context=None):
        self.send("browsingContext.navigate", context=context or self.context, url=url, wait="complete")

    def evaluate(self, expression, context=None):
        """The value of a page expression (awaited when a promise), through JSON."""
        result = self.send("script.evaluate", expression="Promise.resolve(%s).then(v => JSON.stringify(v))"
                           % expression, target={"context": context or self.context}, awaitPromise=True)
        if result.get("type") == "exception":
            raise BiDiError("page script failed: %s" % result["exceptionDetails"].get("text"))
        value = result["result"].get("value")
        return None if value is None else json.loads(value)

    def wait_for(self, expression, context=None, timeout=30, what=None):
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression, context)
            if value:
                return value
            if time.monotonic() > deadline:
                raise BiDiError("timed out waiting for %s" % (what or expression))
            time.sleep(0.1)

    def key(self, name, context=None):
        """A named key (KEYS) or one character, pressed and let go."""
        value = self.KEYS.get(name, name)
        self.send("input.performActions", context=context or self.context, actions=[
            {"type": "key", "id": "keyboard", "actions": [{"type": "keyDown", "value": value},
                                                          {"type": "keyUp", "value": value}]}])

    def type(self, text, context=None):
        for ch in text:
            self.key(ch, context)
