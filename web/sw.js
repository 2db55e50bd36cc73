// The service worker: keeps the site's files (scripts/make_site.py writes their names and
// the site's version into SITE) so that the page and the four programs start with no
// network after the first visit. The page itself is asked of the network first, so an
// update is seen on the next visit; the other files are named by their content, so a
// kept copy is always right.
'use strict';

const SITE = {"version": "unbuilt", "files": []};
const CACHE = 'glyph-site-' + SITE.version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE.files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  // The caches of earlier versions of the site go once this one holds everything.
  event.waitUntil(caches.keys()
                      .then((keys) => Promise.all(keys.filter((key) => key.startsWith('glyph-site-') && key !== CACHE)
                                                      .map((key) => caches.delete(key))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const name = url.pathname.slice(url.pathname.lastIndexOf('/') + 1);
  if (request.mode === 'navigate' || name === '' || name === 'index.html') {
    // The page from the network when there is one; otherwise the kept one, whatever the
    // program named in its query.
    event.respondWith(fetch(request).catch(() => caches.open(CACHE).then((cache) =>
        cache.match('index.html', { ignoreSearch: true }).then((kept) => kept || Response.error()))));
    return;
  }
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request).then((kept) => kept || fetch(request))));
});
