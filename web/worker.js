// The service worker: it keeps every file of one build in a cache named by
// the build, so that after one visit the game loads with the network off.
// A new build (site_files.js changes with any file) installs beside the
// one in use and waits; the page offers to switch, and the old cache goes
// once the new build takes over. Not a module of the page: the browser
// runs it on its own.
importScripts("site_files.js");

const cachePrefix = "drawpoker-";
const cacheName = cachePrefix + self.siteBuild;
const scope = new URL(self.registration.scope);

async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// Every file straight from the server, each checked against the build's
// hash: a site half uploaded fails the install, and the build in use stays
// until the browser tries again.
async function keepBuild() {
    const cache = await caches.open(cacheName);
    await Promise.all(Object.entries(self.siteFiles).map(async ([name, sum]) => {
        const response = await fetch(name, { cache: "no-cache" });
        if (!response.ok) {
            throw new Error(`${name}: ${response.status}`);
        }
        const bytes = await response.arrayBuffer();
        if (await sha256(bytes) !== sum) {
            throw new Error(`${name} is not the file of build ${self.siteBuild}`);
        }
        const type = response.headers.get("Content-Type") || "application/octet-stream";
        await cache.put(name, new Response(bytes, { headers: { "Content-Type": type } }));
    }));
}

self.addEventListener("install", (event) => {
    event.waitUntil(keepBuild().catch(async (error) => {
        await caches.delete(cacheName);
        throw error;
    }));
});

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith(cachePrefix) && name !== cacheName) {
                await caches.delete(name);
            }
        }
        await self.clients.claim();
    })());
});

// The page asks when the player takes the new version.
self.addEventListener("message", (event) => {
    if (event.data === "take-new-version") {
        self.skipWaiting();
    }
});

// The site's own files from the cache; anything else, or a file the cache
// has lost, from the network.
self.addEventListener("fetch", (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== "GET" || url.origin !== scope.origin ||
        !url.pathname.startsWith(scope.pathname)) {
        return;
    }
    const name = url.pathname.slice(scope.pathname.length) || "index.html";
    if (!Object.hasOwn(self.siteFiles, name)) {
        return;
    }
    event.respondWith((async () => {
        const cache = await caches.open(cacheName);
        return (await cache.match(name)) || fetch(request);
    })());
});
