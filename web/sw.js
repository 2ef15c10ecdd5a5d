// Keeps the page's files so that it starts without the network. The build
// writes in its version and file list: a new build is a new cache, filled
// before it takes over, and the old cache goes once it has.
'use strict';
const VERSION = '@VERSION@';
const FILES = ['./', /*@FILES@*/];
const CACHE = 'zebmuster-' + VERSION;

self.addEventListener('install', (e) => {
  // Revalidated: the files the page has just loaded cost no second download.
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (e) => {
  e.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith('zebmuster-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// A page of the old version asks for the new one ("Start it").
self.addEventListener('message', (e) => { if (e.data === 'start') self.skipWaiting(); });

self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== location.origin) return;
  e.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(req, { ignoreSearch: true, ignoreVary: true }) ||
      (req.mode === 'navigate' ? await cache.match('./') : undefined);
    return hit || fetch(req);
  })());
});
