// The service worker of the web package: it keeps the versioned files of one build in the
// browser's cache, so the game starts offline after its first visit. web/package.py writes the
// build's version (a hash of every file) and its file list in. A new build is a new worker
// (the browser compares it byte for byte on each visit): it caches the new files, takes over at
// once and drops the old build's cache; the page already running keeps what it loaded.
var VERSION = 'facesculpt-dev';
var FILES = [];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(VERSION).then(function (cache) {
    return cache.addAll(FILES);
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith('facesculpt-') && name !== VERSION;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

// The build's own files from the cache (the page's query does not matter); anything else, and
// a file the cache lacks, from the network.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(caches.open(VERSION).then(function (cache) {
    return cache.match(event.request, {ignoreSearch: true}).then(function (cached) {
      return cached || fetch(event.request);
    });
  }));
});
