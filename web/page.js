// The page around one program: loads its WebAssembly, keeps its DOS folder in the
// browser's storage (IndexedDB), queues the page's keys and pointer for the browser
// host, draws the frames it hands over, plays its tones, and shows the file panel.
'use strict';

(function () {
  const PROGRAMS = ['glyphwrangler', 'tessaly', 'varnimo', 'orbanet'];
  // Event kinds as the browser host reads them.
  const KEY = 1, MOVE = 2, BUTTONS = 3, FOCUS_LOST = 4;

  const screen = document.getElementById('screen');
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const message = document.getElementById('message');
  const panel = document.getElementById('files');

  function showMessage(text) {
    message.textContent = text;
    message.hidden = false;
  }

  const program = new URLSearchParams(location.search).get('program');
  if (program === null) {
    document.getElementById('chooser').hidden = false;
    document.querySelector('main').hidden = true;
    GlyphLoader.keepSiteOffline();
    return;
  }
  if (!PROGRAMS.includes(program)) {
    showMessage('There is no program "' + program + '" here: choose one of ' + PROGRAMS.join(', ') + '.');
    return;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage('This browser cannot run WebAssembly, which the programs need: try a current browser.');
    return;
  }
  document.title = program + ' - GLYPHWRANGLER';
  status.textContent = program;
  const folder = '/' + program;
  let running = false;

  // ---- Input: queued here, taken by the host's pump; an event wakes a sleeping host.
  const queue = [];
  let wake = null;
  function post(kind, ints, text) {
    queue.push({ kind: kind, ints: ints, text: text });
    if (wake) wake();
  }
  // A key by its DOM code and key values, with the modifiers held (GlyphKeys.modifiers);
  // their bits are the host's, filled in as it takes the key.
  function postKey(code, key, held) {
    queue.push({ kind: KEY, ints: [0, 0, 0, 0, 0, 0], text: code + '\n' + key, held: held });
    if (wake) wake();
    if (key === 'Enter') workBegun();
  }

  // The editor past its title panel (the ENTER that ends it) holds the user's work:
  // leaving the page then asks first. The demos keep nothing.
  let working = false;
  function workBegun() {
    if (program === 'glyphwrangler' && running) working = true;
  }
  window.addEventListener('beforeunload', (event) => {
    if (!working) return;
    event.preventDefault();
    event.returnValue = '';
  });

  function pointerNumbers(event, buttons) {
    const rect = canvas.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    return [Math.floor((event.clientX - rect.left) * dpr), Math.floor((event.clientY - rect.top) * dpr),
            Math.round(rect.width * dpr), Math.round(rect.height * dpr), buttons, 0];
  }

  // The panel's controls take keys only while being used: once done, or with a click on
  // the screen, the keys go back to the program.
  function keysToProgram() {
    const focused = document.activeElement;
    if (focused && panel.contains(focused)) focused.blur();
  }

  let buttons = 0;
  function pointer(event) {
    if (!running || event.pointerType === 'touch' && !event.isPrimary) return;
    // A finger holds the button chosen on the touch panel; a pen or a mouse its own.
    const now = event.pointerType === 'touch' ? GlyphTouch.buttonsOf(event) : event.buttons & 7;
    post(MOVE, pointerNumbers(event, buttons));
    if (now !== buttons) {
      buttons = now;
      post(BUTTONS, pointerNumbers(event, buttons));
    }
  }
  screen.addEventListener('pointermove', pointer);
  screen.addEventListener('pointerdown', (event) => {
    startAudio();
    keysToProgram();
    screen.focus({ preventScroll: true });
    screen.setPointerCapture(event.pointerId);
    pointer(event);
    event.preventDefault();
  });
  screen.addEventListener('pointerup', pointer);
  screen.addEventListener('pointercancel', pointer);
  screen.addEventListener('contextmenu', (event) => event.preventDefault());

  window.addEventListener('keydown', (event) => {
    GlyphKeys.track(event, true);
    if (!running || event.target.closest && event.target.closest('#files')) return;
    // A system keyboard's composition comes as text into the touch text field instead.
    if (event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return;
    // The browser's own keys do what they do in the browser; every other key is the
    // program's alone.
    if (GlyphKeys.staysWithBrowser(event)) return;
    event.preventDefault();
    startAudio();
    postKey(event.code, event.key, GlyphKeys.modifiers(event));
  });
  window.addEventListener('keyup', (event) => GlyphKeys.track(event, false));
  window.addEventListener('blur', () => {
    GlyphKeys.forget();
    buttons = 0;
    if (running) post(FOCUS_LOST, [0, 0, 0, 0, 0, 0]);
  });

  // ---- The canvas: the host lays the picture out in the screen's device pixels as the
  // window does (whole-scale pixels where the size allows, the sharp scaling otherwise)
  // and draws it at that size; the page tells it the room there is and puts the canvas
  // on whole device pixels, so that the browser scales nothing.
  const AREA = 5;
  let picture = null;  // x, y, width, height from the host, device pixels
  let ratio = window.devicePixelRatio || 1;
  function fit() {
    const area = screen.getBoundingClientRect();
    ratio = window.devicePixelRatio || 1;
    if (running) post(AREA, [Math.round(area.width * ratio), Math.round(area.height * ratio), 0, 0, 0, 0]);
    placeCanvas();
  }
  function placeCanvas() {
    if (!picture) return;
    const area = screen.getBoundingClientRect();
    const left = area.left * ratio, top = area.top * ratio;
    canvas.style.left = (Math.round(left) + picture.x - left) / ratio + 'px';
    canvas.style.top = (Math.round(top) + picture.y - top) / ratio + 'px';
    canvas.style.width = picture.width / ratio + 'px';
    canvas.style.height = picture.height / ratio + 'px';
  }
  // The screen's size in device pixels, where the browser tells it, changes with the ratio
  // too (another screen, the browser's zoom).
  const resized = new ResizeObserver(fit);
  try {
    resized.observe(screen, { box: 'device-pixel-content-box' });
  } catch (error) {
    resized.observe(screen);
  }
  // A change of the device pixel ratio (another screen, the browser's zoom) fits again.
  function watchRatio() {
    window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener('change', () => {
      fit();
      watchRatio();
    }, { once: true });
  }
  watchRatio();
  const context = canvas.getContext('2d', { alpha: false });

  // ---- Sound: a square wave, once the first key or click allowed audio.
  let audio = null, oscillator = null;
  function startAudio() {
    if (audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      audio = new Context();
      audio.suspend();  // a silent context costs nothing; it runs while a tone sounds
    } catch (error) {
      audio = null;
    }
  }
  function tone(frequency, duration) {
    if (!audio) return;
    if (oscillator) {
      oscillator.onended = null;
      try { oscillator.stop(); } catch (error) { /* already stopped */ }
      oscillator = null;
    }
    if (!(frequency > 0) || !(duration > 0)) return;
    audio.resume();
    const wave = audio.createOscillator();
    wave.type = 'square';
    wave.frequency.value = frequency;
    const gain = audio.createGain();
    gain.gain.value = 0.12;
    wave.connect(gain).connect(audio.destination);
    const start = audio.currentTime;
    wave.start(start);
    wave.stop(start + duration);
    wave.onended = () => {
      if (oscillator === wave) {
        oscillator = null;
        audio.suspend();
      }
    };
    oscillator = wave;
  }

  // ---- Files: the program's folder in the browser's storage and the panel beside the
  // screen (files_panel.js), set up once the storage is open.
  let files = null;
  function storeFiles() {
    return files ? files.store() : Promise.resolve(false);
  }

  // ---- What the browser host calls.
  window.GlyphPage = {
    takeEvent: () => {
      const event = queue.shift() || null;
      if (event && event.held) event.ints[4] = GlyphKeys.bitsOf(event.held);
      return event;
    },
    setModifierBits: GlyphKeys.setBits,
    sleep: (timeoutMs, wakeOnInput) => new Promise((resolve) => {
      let timer = null;
      const done = () => {
        if (timer !== null) clearTimeout(timer);
        if (wake === done) wake = null;
        resolve();
      };
      if (wakeOnInput) {
        if (queue.length > 0) return resolve();
        wake = done;
      }
      if (timeoutMs >= 0) timer = setTimeout(done, timeoutMs);
    }),
    placePicture: (x, y, width, height) => {
      picture = { x: x, y: y, width: width, height: height };
      canvas.width = width;
      canvas.height = height;
      placeCanvas();
    },
    drawRows: (rgba, firstRow, rows, width) => {
      context.putImageData(new ImageData(rgba, width, rows), 0, firstRow);
      if (canvas.hidden) {
        canvas.hidden = false;
        fit();
        performance.mark('glyph-first-picture');
      }
    },
    tone: tone,
    storeFiles: storeFiles,
    showMessage: showMessage,
    programEnded: (code) => {
      running = false;
      working = false;
      status.textContent = program + ' ended (status ' + code + '). Reload the page to run it again.';
    },
  };

  // The stored files are read while the program loads.
  const storage = GlyphStorage.open(program);
  storage.catch(() => {});
  GlyphLoader.load(program, {
    preRun: [() => {
      performance.mark('glyph-compiled');
      const FS = Module.FS;
      FS.mkdir(folder);
      Module.addRunDependency('storage');
      storage.then((opened) => {
        performance.mark('glyph-storage-open');
        files = GlyphFiles.start({
          FS: FS, folder: folder, program: program, opened: opened, showMessage: showMessage,
          hideMessage: (text) => { if (message.textContent === text) message.hidden = true; },
          keysToProgram: keysToProgram,
        });
        if (opened.skipped.length > 0) {
          showMessage('The stored files ' + opened.skipped.map(GlyphFiles.quoted).join(', ') +
                      ' have names the programs cannot use: left out of the folder (and left in the storage).');
        }
        // The demos read and write no files: no panel for them.
        if (program !== 'glyphwrangler') panel.hidden = true;
        GlyphTouch.start({ postKey: postKey, program: program, after: screen });
        GlyphShapeLink.start(Module, program, showMessage);
        running = true;
        fit();
        Module.removeRunDependency('storage');
      }, () => {
        showMessage('The browser refused this page its storage (IndexedDB), where ' + program +
                    ' keeps its files: allow site data for this page and reload.');
      });
    }],
    arguments: GlyphShapeLink.arguments(program),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: () => {
      running = false;
      showMessage(program + ' stopped on an internal error: reload the page to start it again.');
    },
  }, showMessage);
})();
