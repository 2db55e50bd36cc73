"""The keyboard in a real browser, as a user's keyboard sends it: key, code, the modifier
keys' own events, Shift for capitals and punctuation, AltGr for the third level, on the US,
German and French layouts. Each picture is compared with the native headless program's.

Usage: python3 keys_test.py BINDIR SITEDIR [unittest arguments]"""

import base64
import json
import os
import sys
import time
import unittest

import bidi
import browser_test
import devtools
from browser_test import BrowserCase, headless

# The DevTools protocol's modifier bits.
ALT, CTRL, META, SHIFT = 1, 2, 4, 8

# Windows virtual key codes of the places that type punctuation on a US keyboard (the
# browser reports them with every key event).
PUNCTUATION_VK = {"Minus": 189, "Equal": 187, "BracketLeft": 219, "BracketRight": 221, "Backslash": 220,
                  "Semicolon": 186, "Quote": 222, "Comma": 188, "Period": 190, "Slash": 191,
                  "Backquote": 192, "IntlBackslash": 226, "Space": 32}


def layout(rows, letters, third_level):
    """A layout as {character: (code, shift, altgr)}: rows maps a code to what it types
    alone and with Shift; letters maps the code of each letter key to its lower case."""
    typed = {}
    for code, (alone, shifted) in rows.items():
        typed.setdefault(alone, (code, False, False))
        typed.setdefault(shifted, (code, True, False))
    for code, lower in letters.items():
        typed[lower] = (code, False, False)
        typed[lower.upper()] = (code, True, False)
    for code, character in third_level.items():
        typed.setdefault(character, (code, False, True))
    return typed


LETTERS = {"Key" + c.upper(): c for c in "abcdefghijklmnopqrstuvwxyz"}
US = layout({"Backquote": "`~", "Digit1": "1!", "Digit2": "2@", "Digit3": "3#", "Digit4": "4$", "Digit5": "5%",
             "Digit6": "6^", "Digit7": "7&", "Digit8": "8*", "Digit9": "9(", "Digit0": "0)", "Minus": "-_",
             "Equal": "=+", "BracketLeft": "[{", "BracketRight": "]}", "Backslash": "\\|", "Semicolon": ";:",
             "Quote": "'\"", "Comma": ",<", "Period": ".>", "Slash": "/?", "Space": "  "}, LETTERS, {})
GERMAN = layout({"Digit1": "1!", "Digit2": "2\"", "Digit3": "3§", "Digit4": "4$", "Digit5": "5%", "Digit6": "6&",
                 "Digit7": "7/", "Digit8": "8(", "Digit9": "9)", "Digit0": "0=", "Minus": "ß?",
                 "BracketLeft": "üÜ", "BracketRight": "+*", "Backslash": "#'", "Semicolon": "öÖ", "Quote": "äÄ",
                 "Comma": ",;", "Period": ".:", "Slash": "-_", "IntlBackslash": "<>", "Space": "  "},
                {**LETTERS, "KeyY": "z", "KeyZ": "y"},
                {"Digit7": "{", "Digit8": "[", "Digit9": "]", "Digit0": "}", "Minus": "\\", "KeyQ": "@",
                 "BracketRight": "~", "IntlBackslash": "|"})
FRENCH = layout({"Digit1": "&1", "Digit2": "é2", "Digit3": "\"3", "Digit4": "'4", "Digit5": "(5", "Digit6": "-6",
                 "Digit7": "è7", "Digit8": "_8", "Digit9": "ç9", "Digit0": "à0", "Minus": ")°", "Equal": "=+",
                 "BracketRight": "$£", "Backslash": "*µ", "Quote": "ù%", "KeyM": ",?", "Comma": ";.",
                 "Period": ":/", "Slash": "!§", "IntlBackslash": "<>", "Space": "  "},
                {**{code: c for code, c in LETTERS.items() if code != "KeyM"},
                 "KeyQ": "a", "KeyA": "q", "KeyW": "z", "KeyZ": "w", "Semicolon": "m"},
                {"Digit3": "#", "Digit4": "{", "Digit5": "[", "Digit6": "|", "Digit8": "\\", "Digit9": "^",
                 "Digit0": "@", "Minus": "]", "Equal": "}"})
LAYOUTS = {"US": US, "German": GERMAN, "French": FRENCH}

NAMED = {"ENTER": ("Enter", "Enter", 13, "\r"), "ESC": ("Escape", "Escape", 27, ""),
         "UP": ("ArrowUp", "ArrowUp", 38, ""), "DOWN": ("ArrowDown", "ArrowDown", 40, ""),
         "LEFT": ("ArrowLeft", "ArrowLeft", 37, ""), "RIGHT": ("ArrowRight", "ArrowRight", 39, ""),
         "BACKSPACE": ("Backspace", "Backspace", 8, ""), "TAB": ("Tab", "Tab", 9, ""),
         "F5": ("F5", "F5", 116, "")}
MODIFIER_KEYS = {SHIFT: ("Shift", "ShiftLeft", 16), CTRL: ("Control", "ControlLeft", 17),
                 ALT: ("Alt", "AltLeft", 18)}


class Keyboard:
    """A user's keyboard of one layout on a browser: each press as the browser reports it,
    the modifier keys pressed before and let go after."""

    def __init__(self, browser, typed):
        self.browser, self.typed = browser, typed

    def event(self, kind, key, code, vk, modifiers, text=""):
        params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": vk, "modifiers": modifiers}
        if text:
            params["text"] = params["unmodifiedText"] = text
        self.browser.send("Input.dispatchKeyEvent", **params)

    def press(self, key, code, vk, modifiers=0, text="", altgr=False):
        # AltGr as Chromium reports it on Windows: Ctrl with the right Alt.
        downs = [MODIFIER_KEYS[bit] for bit in (CTRL, SHIFT, ALT) if modifiers & bit]
        if altgr:
            downs = [MODIFIER_KEYS[CTRL], ("AltGraph", "AltRight", 18)]
            modifiers = CTRL | ALT
        held = 0
        for down, bit in zip(downs, (CTRL, ALT) if altgr else [b for b in (CTRL, SHIFT, ALT) if modifiers & b]):
            held |= bit
            self.event("rawKeyDown", *down, held)
        self.event("keyDown" if text else "rawKeyDown", key, code, vk, modifiers, text)
        self.event("keyUp", key, code, vk, modifiers)
        for up in reversed(downs):
            self.event("keyUp", *up, 0)

    def vk(self, code, character):
        if code.startswith("Key"):
            return ord(character.upper()) if character.isalpha() and character.isascii() else ord(code[3])
        if code.startswith("Digit"):
            return ord(code[5])
        return PUNCTUATION_VK[code]

    def character(self, character, modifiers=0):
        """The key that types the character on this layout, with Shift or AltGr where it
        needs them, and with any further modifiers held (a Ctrl or Alt shortcut types no
        text)."""
        code, shift, altgr = self.typed[character]
        modifiers |= SHIFT if shift else 0
        shortcut = modifiers & (CTRL | ALT) and not altgr
        self.press(character, code, self.vk(code, character), modifiers, "" if shortcut else character, altgr)

    def type(self, text):
        for character in text:
            self.character(character)

    def named(self, name, modifiers=0):
        key, code, vk, text = NAMED[name]
        self.press(key, code, vk, modifiers, text if not modifiers & (CTRL | ALT) else "")


# Text with capitals and punctuation each layout types, much of it with Shift or AltGr.
TYPED = {"US": "Arrow_1?*~{}\"<>!@#$%^&()+=|:;,./\\'`[]-",
         "German": "Zeiger_2?*/Yz{}[]\\~@|<>ÄÖÜäöüß\"#'+;:",
         "French": "Fleche_3?*AQZW{}[]\\|@#^éèçàù£µ%&$!=+°"}
# The editing keys, and what the same presses are for the program: Ctrl and Alt with a
# command letter, and Ctrl with an arrow, are no command.
EDIT_PRESSES = [("s", 0), ("RIGHT", 0), ("C", 0), ("DOWN", SHIFT), ("h", 0), ("s", CTRL), ("s", ALT),
                ("p", CTRL), ("LEFT", CTRL), ("RIGHT", SHIFT), ("S", 0), ("UP", 0), ("c", 0),
                ("q", CTRL), ("g", ALT)]
NAMES = {"US": "Ab_1", "German": "Zy-2", "French": "Qa!3"}
EDIT_SCRIPT = "key s\nkey RIGHT\nkey C\nkey DOWN\nkey h\nkey RIGHT\nkey S\nkey UP\nkey c\n"


class Keys(BrowserCase):
    def keyboard(self, name):
        return Keyboard(self.browser, LAYOUTS[name])

    def test_typed_text_with_shift_and_altgr_matches_the_native_program(self):
        for name, text in TYPED.items():
            with self.subTest(layout=name):
                want = headless("glyphwrangler", "wait 300\ntype %s\nwait 500\n" % text, at_end=False)
                self.start("glyphwrangler")
                self.keyboard(name).type(text)
                self.wait_canvas(want, "the title panel's echo of %r" % text)

    def test_command_keys_with_and_without_modifiers_match_the_native_program(self):
        edited = headless("glyphwrangler", "key ENTER\nwait 500\n" + EDIT_SCRIPT + "wait 1000\n", at_end=False)
        # PUT by its capital letter, a file name with capitals and punctuation (another one
        # for each layout: the browser keeps the files), and the help page by "?".
        for (layout_name, name), stored in zip(NAMES.items(), ("AB_1.BAS", "ZY-2.BAS", "QA!3.BAS")):
            with self.subTest(layout=layout_name):
                saved = headless("glyphwrangler", "key ENTER\nwait 500\n" + EDIT_SCRIPT +
                                 "key P\nwait 300\ntype %s\nkey ENTER\ntype %s\nkey ENTER\ntype b\nkey ENTER\n"
                                 "wait 1500\ntype ?\nwait 1000\n" % (name, name), at_end=False)
                keyboard = self.keyboard(layout_name)
                self.start("glyphwrangler")
                keyboard.named("ENTER")
                self.wait_pixel(*browser_test.CELL_A, browser_test.GREEN, "the fresh grid")
                for key, modifiers in EDIT_PRESSES:
                    if key in NAMED:
                        keyboard.named(key, modifiers)
                    else:
                        keyboard.character(key, modifiers)
                self.wait_canvas(edited, "the edits")
                keyboard.character("P")
                self.wait_pixel(*browser_test.PANEL, browser_test.DARK_GREY, "the PUT dialog")
                for text in (name, name, "b"):
                    keyboard.type(text)
                    keyboard.named("ENTER")
                self.browser.wait_for("Array.from(document.querySelectorAll('#file-list a'))"
                                      ".some(a => a.textContent === '%s')" % stored, what=stored + " in the panel")
                time.sleep(0.5)
                keyboard.character("?")
                self.wait_canvas(saved, "the help page after the save")


class BrowserKeys(BrowserCase):
    """What the page does with each key event: the browser's keys keep their default
    action (and never reach the program), the program's keys do not."""

    RECORD = """
        window.keyLog = [];
        window.addEventListener('keydown', (e) => keyLog.push([e.key, e.defaultPrevented]));"""

    def prevented(self, press):
        self.browser.evaluate("keyLog.length = 0")
        press()
        log = self.browser.evaluate("keyLog")
        return log[-1]

    def test_the_browsers_keys_stay_the_browsers(self):
        self.start("glyphwrangler")
        self.browser.evaluate(self.RECORD)
        us, german, french = (Keyboard(self.browser, LAYOUTS[n]) for n in ("US", "German", "French"))
        kept = [("F5", lambda: us.named("F5")), ("Ctrl+F5", lambda: us.named("F5", CTRL)),
                ("Ctrl+R", lambda: us.character("r", CTRL)), ("Ctrl+Shift+R", lambda: us.character("R", CTRL)),
                ("Ctrl+W", lambda: us.character("w", CTRL)), ("Ctrl+Tab", lambda: us.named("TAB", CTRL)),
                ("Ctrl+Shift+Tab", lambda: us.named("TAB", CTRL | SHIFT)),
                ("Ctrl++", lambda: us.character("+", CTRL)), ("Ctrl+=", lambda: us.character("=", CTRL)),
                ("Ctrl+-", lambda: us.character("-", CTRL)), ("Ctrl+0", lambda: us.character("0", CTRL)),
                ("German Ctrl++", lambda: german.character("+", CTRL)),
                ("German Ctrl+-", lambda: german.character("-", CTRL)),
                ("French Ctrl+0 (the à key)", lambda: french.character("à", CTRL)),
                ("Shift+Tab", lambda: us.named("TAB", SHIFT))]
        taken = [("p", lambda: us.character("p")), ("P", lambda: us.character("P")),
                 ("?", lambda: us.character("?")), ("Ctrl+P", lambda: us.character("p", CTRL)),
                 ("Alt+S", lambda: us.character("s", ALT)), ("ESC", lambda: us.named("ESC")),
                 ("BACKSPACE", lambda: us.named("BACKSPACE")), ("UP", lambda: us.named("UP")),
                 ("German @", lambda: german.character("@")), ("French 1", lambda: french.character("1"))]
        for what, press in kept:
            self.assertFalse(self.prevented(press)[1], what + " was taken from the browser")
        # The Tab keys moved the focus away; a click on the screen gives the keys back.
        self.browser.click_screen(320, 240)
        for what, press in taken:
            self.assertTrue(self.prevented(press)[1], what + " went on to the browser")
        self.assertEqual(self.browser.evaluate("document.activeElement.closest('#files') !== null"), False)

    def test_tab_leaves_the_screen_for_the_file_panel_and_back(self):
        self.start("glyphwrangler")
        us = Keyboard(self.browser, US)
        self.browser.click_screen(320, 240)
        us.named("ENTER")
        self.wait_pixel(*browser_test.CELL_A, browser_test.GREEN, "the fresh grid")
        us.named("TAB")
        self.assertTrue(self.browser.evaluate("document.activeElement.closest('#files') !== null"))
        # In the panel the keys are the panel's: "s" sets no screen bit.
        self.browser.move_to_screen(*browser_test.ASIDE)
        us.character("s")
        time.sleep(0.5)
        self.assertEqual(browser_test.pixel(self.browser.canvas_rgb(), *browser_test.CELL_A), browser_test.GREEN)
        us.named("TAB", SHIFT)
        self.assertEqual(self.browser.evaluate("document.activeElement.id"), "screen")
        us.character("s")
        self.wait_pixel(*browser_test.CELL_A, browser_test.BLACK, "the screen bit set from the screen again")

    def test_leaving_asks_first_once_the_editor_is_past_its_title_panel(self):
        ask = ("(() => { const e = new Event('beforeunload', { cancelable: true });"
               " window.dispatchEvent(e); return e.defaultPrevented; })()")
        self.start("glyphwrangler")
        us = Keyboard(self.browser, US)
        us.type("x")
        self.assertFalse(self.browser.evaluate(ask))
        us.named("ENTER")
        self.wait_pixel(*browser_test.CELL_A, browser_test.GREEN, "the fresh grid")
        self.assertTrue(self.browser.evaluate(ask))
        # A real navigation away shows the browser's question.
        self.browser.leave_when_asked = False
        self.browser.next_id += 1
        self.browser.socket.send('{"id": %d, "method": "Page.navigate", "params": {"url": "about:blank"}}'
                                 % self.browser.next_id)
        deadline = time.monotonic() + 10
        dialog = None
        while dialog is None and time.monotonic() < deadline:
            reply = json.loads(self.browser.socket.recv())
            if reply.get("method") == "Page.javascriptDialogOpening":
                dialog = reply["params"]
        self.assertIsNotNone(dialog, "no question before leaving")
        self.assertEqual(dialog["type"], "beforeunload")
        self.browser.send("Page.handleJavaScriptDialog", accept=False)
        self.browser.leave_when_asked = True
        self.assertEqual(self.browser.evaluate("document.getElementById('canvas').hidden"), False)

        # The demos keep nothing: no question.
        self.start("tessaly")
        Keyboard(self.browser, US).named("ENTER")
        time.sleep(0.3)
        self.assertFalse(self.browser.evaluate(ask))


class FinalScreen(BrowserCase):
    def test_the_last_screen_is_the_native_programs(self):
        # The editor: ESC, then a key cuts the closing panel's five seconds short.
        cases = {"glyphwrangler": "key ENTER\nwait 500\nkey ESC\nwait 500\nkey x\nwait 500\n",
                 "tessaly": "wait 500\nkey ESC\nwait 500\n", "varnimo": "wait 500\nkey ESC\nwait 500\n",
                 "orbanet": "wait 500\nkey ESC\nwait 500\n"}
        for program, script in cases.items():
            with self.subTest(program=program):
                want = headless(program, script)
                self.start(program)
                us = Keyboard(self.browser, US)
                time.sleep(0.5)
                for line in script.splitlines():
                    if line.startswith("key "):
                        name = line[4:]
                        us.named(name) if name in NAMED else us.character(name)
                        time.sleep(0.5)
                self.browser.wait_for("document.getElementById('status').textContent.includes('ended')",
                                      what="the program's end")
                self.wait_canvas(want, "the last screen")


# WebDriver's key values of the modifier keys.
WD_SHIFT, WD_CONTROL, WD_ALT = "\ue008", "\ue009", "\ue00a"
# Characters a US keyboard types with Shift, by the key pressed with it.
US_SHIFTED = {c.upper(): c for c in "abcdefghijklmnopqrstuvwxyz"}
US_SHIFTED.update(dict(zip('~!@#$%^&*()_+{}|:"<>?', "`1234567890-=[]\\;',./")))


@unittest.skipUnless(bidi.firefox_program(), "Firefox is not installed")
class FirefoxKeys(unittest.TestCase):
    """Firefox ESR makes each key event itself from WebDriver's key actions (on its US
    layout): Shift held for capitals and punctuation, Ctrl and Alt shortcuts."""

    def setUp(self):
        self.server, self.base = devtools.serve(browser_test.SITEDIR)
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)
        self.firefox = bidi.Firefox()
        self.addCleanup(self.firefox.close)

    def press(self, value, *modifiers):
        downs = [{"type": "keyDown", "value": m} for m in modifiers]
        ups = [{"type": "keyUp", "value": m} for m in reversed(modifiers)]
        self.firefox.send("input.performActions", context=self.firefox.context, actions=[
            {"type": "key", "id": "keyboard", "actions": downs + [{"type": "keyDown", "value": value},
                                                                  {"type": "keyUp", "value": value}] + ups}])

    def type(self, text):
        for character in text:
            if character in US_SHIFTED:
                self.press(US_SHIFTED[character], WD_SHIFT)
            else:
                self.press(character)

    def wait_picture(self, want, what):
        # The picture read at its pixels' centres, as the Chromium tests read it.
        read = ("(() => { const c = document.getElementById('canvas'), w = c.width, h = c.height;"
                " const d = c.getContext('2d').getImageData(0, 0, w, h).data; let s = '';"
                " for (let y = 0; y < 480; ++y) { const r = Math.floor((2 * y + 1) * h / 960);"
                " for (let x = 0; x < 640; ++x) { const i = (r * w + Math.floor((2 * x + 1) * w / 1280)) * 4;"
                " s += String.fromCharCode(d[i], d[i + 1], d[i + 2]); } } return btoa(s); })()")
        deadline = time.monotonic() + 15
        while True:
            seen = base64.b64decode(self.firefox.evaluate(read))
            if seen == want:
                return
            if time.monotonic() > deadline:
                differing = sum(1 for i in range(0, len(want), 3) if seen[i:i + 3] != want[i:i + 3])
                self.fail("%s: %d pixels differ from the headless picture" % (what, differing))
            time.sleep(0.2)

    def test_typed_text_and_commands_with_modifiers_match_the_native_program(self):
        text = TYPED["US"]
        typed = headless("glyphwrangler", "wait 300\ntype %s\nwait 500\n" % text, at_end=False)
        edited = headless("glyphwrangler", "wait 300\ntype %s\nkey ENTER\nwait 500\n" % text + EDIT_SCRIPT +
                          "wait 1000\n", at_end=False)
        self.firefox.load(self.base + "index.html?program=glyphwrangler")
        self.firefox.wait_for("!document.getElementById('canvas').hidden", what="the first picture")
        self.type(text)
        self.wait_picture(typed, "the title panel's echo")
        self.press(bidi.Firefox.KEYS["ENTER"])
        time.sleep(0.5)
        arrows = {"RIGHT": "\ue014", "DOWN": "\ue015", "LEFT": "\ue012", "UP": "\ue013"}
        held = {0: (), SHIFT: (WD_SHIFT,), CTRL: (WD_CONTROL,), ALT: (WD_ALT,)}
        for key, modifiers in EDIT_PRESSES:
            if key in arrows:
                self.press(arrows[key], *held[modifiers])
            elif key in US_SHIFTED:
                self.press(US_SHIFTED[key], WD_SHIFT, *held[modifiers])
            else:
                self.press(key, *held[modifiers])
        self.wait_picture(edited, "the edits")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    browser_test.BINDIR, browser_test.SITEDIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
