// The page's files, cached at the first visit and served from the cache from then on, so the game
// starts and plays with no network. tools/web.sh fills in the list and its version (a digest of
// every file) when it builds the page; a new version replaces the old cache whole.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "sitework-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("sitework-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page's own files from the cache (the address's query is the page's business, not the
// file's); anything else, a promotion picture for one, from the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, {ignoreSearch: true}))
    .then((hit) => hit || fetch(event.request)));
});
