// Keeps one version of the game for playing offline. The build writes the version and its files in place
// of the placeholders. Each file name carries its version, so two versions never mix: a new one is
// fetched into a cache of its own in the background and taken at the next start, when no page of the old
// one is open any more; the old cache goes then.
const version = "@VERSION@";
const files = @FILES@;
// Fetched only when a player prints; kept from then on.
const onDemand = @ON_DEMAND@;
const cacheName = "dictation-" + version;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.addAll(files); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.startsWith("dictation-") && name !== cacheName; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  // The page's address carries the program's options in its query; the page is the same.
  const page = request.mode === "navigate";
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(page ? "index.html" : request, { ignoreSearch: page }).then(function (kept) {
      if (kept) return kept;
      const name = url.pathname.slice(url.pathname.lastIndexOf("/") + 1);
      if (!onDemand.includes(name)) return fetch(request);
      return fetch(request).then(function (response) {
        if (response.ok) cache.put(request, response.clone());
        return response;
      });
    });
  }));
});
