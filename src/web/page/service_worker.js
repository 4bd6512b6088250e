// Keeps the whole build for play without a network. Its name carries the
// build's content, so that the browser, which compares this file byte for
// byte on each visit, takes a new build on the first visit after a deploy;
// files are fetched relative to this one, so the folder may lie anywhere.

const kBuild = '@BUILD@';
const kFiles = [@FILES@];
// One folder of a host may hold other games: only this folder's are ours.
const kPrefix = `morketta ${self.registration.scope} `;
const kCache = kPrefix + kBuild;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // Past the browser's own cache, which may still hold the last build.
    await cache.addAll(['./', ...kFiles].map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kPrefix) && name !== kCache)
        await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The kept copy; none where the browser will not open the cache now.
async function kept(request) {
  try {
    // The address's ?lang=en is the page's business, not another file.
    return await (await caches.open(kCache)).match(request, { ignoreSearch: true });
  } catch {
    return undefined;
  }
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith((async () => {
    const copy = await kept(event.request);
    if (copy)
      return copy;
    try {
      return await fetch(event.request);
    } catch {
      // No network either: a copy kept in the meantime, else the failure
      // the page would have met without this worker.
      return (await kept(event.request)) ?? Response.error();
    }
  })());
});
