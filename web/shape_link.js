// Shape links: a link to the editor whose fragment (after "#", which the browser never
// sends to the server) holds one shape. The page hands the fragment to the editor as its
// argument, and the editor itself reads it, writes the shape into its folder and opens
// it; "Copy link" asks the editor for the link of the shape last saved or loaded.
'use strict';

window.GlyphShapeLink = (function () {
  // The program's arguments: the fragment, for the editor alone.
  function programArguments(program) {
    const fragment = location.hash.slice(1);
    return program === 'glyphwrangler' && fragment ? [fragment] : [];
  }

  // A C string of the module's memory (the editor's links and lines are ASCII).
  function cString(Module, at) {
    let text = '';
    for (let i = at; Module.HEAPU8[i] !== 0; ++i) text += String.fromCharCode(Module.HEAPU8[i]);
    return text;
  }

  // Shows the "Copy link" button of the file panel (the editor only) and answers it.
  function start(Module, program, showMessage) {
    // Another link typed over the running editor's address opens it as a fresh page would.
    window.addEventListener('hashchange', () => location.reload());
    const button = document.getElementById('copy-link');
    if (program !== 'glyphwrangler') return;
    button.hidden = false;
    button.addEventListener('click', () => {
      button.blur();
      const answer = cString(Module, Module._glyph_current_link());
      if (!answer.startsWith('#')) {
        showMessage(answer);
        return;
      }
      const link = location.href.split('#')[0] + answer;
      window.GlyphShapeLink.last = link;
      const copied = navigator.clipboard ? navigator.clipboard.writeText(link) : Promise.reject(new Error());
      copied.then(() => showMessage('The link to the shape is copied: it carries the shape itself.'),
                  () => showMessage('Copy this link to the shape: ' + link));
    });
  }

  return { arguments: programArguments, start: start, last: null };
})();
