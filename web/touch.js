// Touch screens: the keys the programs need as buttons below the picture, a text field
// that raises the system keyboard for file and pointer names, and the mouse button a tap
// on the picture presses (a mode switch: left until another is chosen).
'use strict';

const GlyphTouch = (() => {
  // [label, DOM code, DOM key] of the on-screen keys.
  const COMMON = [['ENTER', 'Enter', 'Enter'], ['ESC', 'Escape', 'Escape'], ['\u2190', 'ArrowLeft', 'ArrowLeft'],
                  ['\u2191', 'ArrowUp', 'ArrowUp'], ['\u2193', 'ArrowDown', 'ArrowDown'],
                  ['\u2192', 'ArrowRight', 'ArrowRight'], ['\u232b', 'Backspace', 'Backspace']];
  // The editor's command letters, as its menu names them.
  const EDITOR = [['S', 'KeyS', 's'], ['C', 'KeyC', 'c'], ['H', 'KeyH', 'h'], ['T', 'KeyT', 't'],
                  ['R', 'KeyR', 'r'], ['P', 'KeyP', 'p'], ['G', 'KeyG', 'g'], ['?', 'Slash', '?'],
                  ['N', 'KeyN', 'n'], ['Q', 'KeyQ', 'q']];
  const BUTTONS = [['left', 1], ['right', 2], ['middle', 4]];
  const NONE = { shift: false, ctrl: false, leftAlt: false, rightAlt: false, numLock: false, meta: false };

  let section = null;
  let tapButton = 1;

  function isTouchScreen() {
    return navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;
  }

  function button(label, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.textContent = label;
    // A press keeps the focus where it is, so the system keyboard stays up for the field.
    element.addEventListener('pointerdown', (event) => event.preventDefault());
    element.addEventListener('click', action);
    return element;
  }

  // Builds the panel after the screen; shown at once on a touch screen, or at the first
  // touch on the picture.
  function start(options) {
    const postKey = (code, key) => options.postKey(code, key, NONE);
    section = document.createElement('section');
    section.id = 'touch';
    section.hidden = true;

    const modes = document.createElement('p');
    modes.className = 'modes';
    modes.append('A tap on the picture presses the ');
    const choices = BUTTONS.map(([name, bit]) => {
      const choice = button(name, () => {
        tapButton = bit;
        for (const other of choices) other.setAttribute('aria-pressed', String(other === choice));
      });
      choice.dataset.button = String(bit);
      choice.setAttribute('aria-pressed', String(bit === tapButton));
      return choice;
    });
    modes.append(...choices, ' mouse button.');

    const keys = document.createElement('div');
    keys.className = 'keys';
    for (const [label, code, key] of options.program === 'glyphwrangler' ? COMMON.concat(EDITOR) : COMMON) {
      const element = button(label, () => postKey(code, key));
      element.dataset.code = code;
      keys.append(element);
    }

    // Text typed on the system keyboard arrives as input, not as key events: each
    // character is handed on as its key and the field is emptied again.
    const text = document.createElement('input');
    text.id = 'touch-text';
    text.type = 'text';
    text.placeholder = 'type names here';
    text.autocomplete = 'off';
    text.spellcheck = false;
    text.setAttribute('autocapitalize', 'off');
    text.setAttribute('autocorrect', 'off');
    text.setAttribute('enterkeyhint', 'enter');
    // Backspace and Enter come as edits of the (empty) field, which never happen.
    text.addEventListener('beforeinput', (event) => {
      if (event.inputType === 'deleteContentBackward') {
        postKey('Backspace', 'Backspace');
      } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
        postKey('Enter', 'Enter');
      } else {
        return;
      }
      event.preventDefault();
    });
    text.addEventListener('input', (event) => {
      if (event.data) {
        for (const character of event.data) postKey('', character);
      }
      text.value = '';
    });
    const label = document.createElement('label');
    label.append('Text: ', text);

    section.append(modes, keys, label);
    options.after.after(section);
    if (isTouchScreen()) show();
  }

  function show() {
    if (section && section.hidden) {
      section.hidden = false;
      window.dispatchEvent(new Event('resize'));
    }
  }

  // The buttons a touch on the picture holds: the chosen one while the finger is down.
  function buttonsOf(event) {
    show();
    return (event.buttons & 1) !== 0 ? tapButton : 0;
  }

  return { start: start, buttonsOf: buttonsOf };
})();
