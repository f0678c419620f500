// The site's offline copy. Installing keeps every file of this release in a cache named after
// the release; activating removes the caches of earlier releases; a request for a file of the
// site is answered from the cache, anything else goes to the network. The build writes the
// release and the file list into the two marked places (make_serviceworker.py).
'use strict';

const kCachePrefix = 'sternwirbel-';
const kCacheName = kCachePrefix + '@RELEASE@';
// Paths relative to this script's folder, which is the site's.
const kSiteFiles = ['@SITE_FILES@'];
const kStartPage = 'index.html';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCacheName);
    // Past the browser's HTTP cache, so that a release never takes in a file of the one before.
    await cache.addAll(kSiteFiles.map((file) => new Request(file, { cache: 'reload' })));
    // A page of the old release has loaded all it needs, so the new one may take over at once.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kCachePrefix) && name !== kCacheName) await caches.delete(name);
    }
    // The page of the first visit is served from the cache from now on, without a reload.
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCacheName);
    let cached = await cache.match(request, { ignoreSearch: true });
    // The site's folder itself opens the start page, as a web server does.
    if (!cached && request.mode === 'navigate' && url.pathname === new URL(self.registration.scope).pathname) {
      cached = await cache.match(kStartPage);
    }
    return cached || fetch(request);
  })());
});
