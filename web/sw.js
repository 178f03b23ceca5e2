// Keeps the page's files so that a second visit plays offline: cache first, the network only
// for what the cache lacks. The build stamps the version, so a new build fills a new cache and
// the old one is dropped once the new worker takes over.
'use strict';

const VERSION = '@MARKSMAN_VERSION@';
const CACHE = 'marksman-' + VERSION;
// Every file of the page, filled in by the build.
const FILES = @MARKSMAN_FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      // Straight from the server, past the HTTP cache, so the cache holds this build's files.
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names
        .filter((name) => name.startsWith('marksman-') && name !== CACHE)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      // The test seam's ?test=1 is the same page.
      cache.match(request, { ignoreSearch: true }).then((hit) => {
        if (hit) return hit;
        return fetch(request).then((response) => {
          if (response.ok) cache.put(request, response.clone());
          return response;
        }).catch(() => {
          if (request.mode === 'navigate') return cache.match('index.html');
          throw new Error('offline and not cached: ' + request.url);
        });
      })));
});
