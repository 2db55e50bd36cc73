// The editor's way to the theme panel: a button in its file panel shows the panel
// (theme.html, which alone loads glyphtool) beside it, made anew on each press so that it
// lists the folder as it is now; the link beside it opens the panel as a page of its own.
'use strict';

(function () {
  if (new URLSearchParams(location.search).get('program') !== 'glyphwrangler') return;
  const opener = document.getElementById('theme-opener');
  const button = document.getElementById('theme-open');
  opener.hidden = false;
  let frame = null;
  button.addEventListener('click', () => {
    if (frame) frame.remove();
    frame = document.createElement('iframe');
    frame.id = 'theme-frame';
    frame.title = 'cursor theme';
    frame.src = document.getElementById('theme-page').getAttribute('href');
    document.querySelector('main').append(frame);
    button.textContent = 'Cursor theme (list again)';
  });
})();
