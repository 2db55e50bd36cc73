// The keyboard between the browser and the program: which keys stay the browser's, and
// the modifiers of a key event as the program's host reads them.
'use strict';

const GlyphKeys = (() => {
  // Set by the host at start from its key table, so the two cannot disagree.
  let bits = null;

  // The browser's own keys a user needs while a program runs: reload, closing and
  // switching tabs, zoom, and Tab to move to the file panel. Meta (the system's key)
  // stays the system's with any key. None of these reaches the program.
  function staysWithBrowser(event) {
    if (event.metaKey) return true;
    const ctrl = event.ctrlKey && !event.altKey;
    const key = event.key, code = event.code;
    if (key === 'F5') return true;
    if (key === 'Tab') return !event.altKey && !event.ctrlKey || ctrl;
    if (!ctrl) return false;
    if (['r', 'R', 'w', 'W'].includes(key)) return true;
    // Zoom in, out and back, by what the key types or by its place (a layout may type
    // another character there, as the French one types "à" at the 0).
    return ['+', '=', '-', '0'].includes(key) ||
           ['Equal', 'Minus', 'Digit0', 'NumpadAdd', 'NumpadSubtract', 'Numpad0'].includes(code);
  }

  // The Alt keys held, as their own key events told: the DOM's altKey does not say which.
  const altDown = { AltLeft: false, AltRight: false };
  function track(event, down) {
    if (event.code in altDown) altDown[event.code] = down;
  }
  function forget() {
    altDown.AltLeft = altDown.AltRight = false;
  }

  // The modifiers held with a key event, by name. An Alt whose own press was not seen
  // (held since before the page had the focus) counts as the left one.
  function modifiers(event) {
    const state = (name) => !!(event.getModifierState && event.getModifierState(name));
    return {
      shift: event.shiftKey,
      ctrl: event.ctrlKey,
      leftAlt: event.altKey && (altDown.AltLeft || !altDown.AltRight),
      rightAlt: state('AltGraph') || event.altKey && altDown.AltRight,
      numLock: state('NumLock'),
      meta: event.metaKey,
    };
  }
  // Those modifiers as the host's bits (known once it runs, before it takes any key).
  function bitsOf(held) {
    let mods = 0;
    for (const name in held) {
      if (held[name]) mods |= bits[name];
    }
    return mods;
  }

  return {
    setBits: (table) => { bits = table; },
    staysWithBrowser: staysWithBrowser,
    track: track,
    forget: forget,
    modifiers: modifiers,
    bitsOf: bitsOf,
  };
})();
