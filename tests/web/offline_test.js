// The site as something to keep: the server's compressed copies and types,
// the manifest and its icons as Chromium's install check sees them, the
// game played again with the server gone, a new build that replaces the
// one kept, and the keys and taps of a player while the game loads.
//
//     node tests/web/offline_test.js build-web/site
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { execFileSync } = require("child_process");
const { describe, test } = require("node:test");
const { serve, siteFolder, serveAndLaunch } = require("./harness");
const png = require("./png");

const site = siteFolder("offline_test", "site_files.js");
const finishSite = path.join(__dirname, "..", "..", "src", "screen", "web", "browser", "finish_site.cmake");
const betting = /C=Change Coin B=Raise Bet F10=Help/;
const suits = /[♥♦♣♠]/;
const tableBlue = [0x00, 0x00, 0xaa];
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let server;
let url;
let chromium;
serveAndLaunch(site, (up) => ({ server, url, chromium } = up));

// A page in a profile of its own: its own worker and caches. Chromium
// installs nothing from such a profile, so that check takes the browser's
// own.
async function freshPage(viewport = { width: 1280, height: 800 }, own = true) {
    const context = own ? await chromium.browser.createBrowserContext() : chromium.browser.defaultBrowserContext();
    const page = await context.newPage();
    page.problems = [];
    page.on("pageerror", (error) => page.problems.push(error.message));
    await page.setViewport(viewport);
    page.closeAll = () => (own ? context.close() : page.close());
    return page;
}

async function waitForText(page, pattern, timeout = 10000) {
    try {
        await page.waitForFunction((source) => new RegExp(source).test(document.getElementById("screen-text").textContent),
                                   { timeout, polling: 20 }, pattern.source);
    } catch (error) {
        const text = await page.$eval("#screen-text", (element) => element.textContent);
        throw new Error(`the screen never showed ${pattern}; it shows:\n${text}`);
    }
}

// Once the worker has kept the build and looks after the page.
function keptByWorker(page) {
    return page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
            await new Promise((resolve) => {
                navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true });
            });
        }
        return caches.keys();
    });
}

function buildOf(folder) {
    return /siteBuild = "([0-9a-f]+)"/.exec(fs.readFileSync(path.join(folder, "site_files.js"), "utf8"))[1];
}

// From the page's start to a hand dealt.
async function playAHand(page) {
    await waitForText(page, /PRESS Any Key To Start/);
    await page.keyboard.press("Enter");
    await waitForText(page, betting);
    await page.keyboard.press("Enter");
    await waitForText(page, suits);
}

// One request as a browser would send it, the path exactly as given.
function fetchRaw(pathName, headers) {
    return new Promise((resolve, reject) => {
        const request = http.request(new URL(url), { path: pathName, headers }, (response) => {
            const parts = [];
            response.on("data", (part) => parts.push(part));
            response.on("end", () => resolve({ status: response.statusCode, headers: response.headers,
                                               body: Buffer.concat(parts) }));
        });
        request.on("error", reject);
        request.end();
    });
}

const decoders = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, identity: (body) => body };

describe("drawpoker kept for play without the network", () => {
    test("the server sends the copy the browser takes, with each file's type, and nothing outside the site", async () => {
        const files = [
            // path, Accept-Encoding, the file, its type, the coding sent
            ["/", "gzip, deflate, br", "index.html", "text/html; charset=utf-8", "br"],
            ["/drawpoker.wasm", "gzip", "drawpoker.wasm", "application/wasm", "gzip"],
            ["/drawpoker.wasm", "br;q=0, gzip;q=0.5", "drawpoker.wasm", "application/wasm", "gzip"],
            ["/drawpoker.css", "*", "drawpoker.css", "text/css; charset=utf-8", "br"],
            ["/drawpoker.webmanifest", "", "drawpoker.webmanifest", "application/manifest+json", "identity"],
            ["/main.js", undefined, "main.js", "text/javascript; charset=utf-8", "identity"],
            ["/icon-512.png?v=2", "identity", "icon-512.png", "image/png", "identity"],
        ];
        for (const [pathName, accepts, file, type, coding] of files) {
            const headers = accepts === undefined ? {} : { "Accept-Encoding": accepts };
            const answer = await fetchRaw(pathName, headers);
            const what = `${pathName} with Accept-Encoding ${JSON.stringify(accepts)}`;
            assert.equal(answer.status, 200, what);
            assert.equal(answer.headers["content-type"], type, what);
            assert.equal(answer.headers["content-encoding"] || "identity", coding, what);
            assert.equal(answer.headers.vary, "Accept-Encoding", what);
            assert.equal(Number(answer.headers["content-length"]), answer.body.length, what);
            assert.ok(decoders[coding](answer.body).equals(fs.readFileSync(path.join(site, file))), `${what}: the bytes`);
        }

        const wasm = await fetchRaw("/drawpoker.wasm", { "Accept-Encoding": "br" });
        const again = await fetchRaw("/drawpoker.wasm", { "Accept-Encoding": "br", "If-None-Match": wasm.headers.etag });
        assert.equal(again.status, 304, "an unchanged file is not sent again");
        const plain = await fetchRaw("/drawpoker.wasm", {});
        assert.notEqual(plain.headers.etag, wasm.headers.etag, "each coding has its own tag");

        for (const [pathName, status] of [["/../CMakeCache.txt", 403], ["/%2e%2e/CMakeCache.txt", 403],
                                          ["/..%2fCMakeCache.txt", 403], ["/nothing.js", 404]]) {
            assert.equal((await fetchRaw(pathName, {})).status, status, pathName);
        }
    });

    test("Chromium finds the page installable, with the game's heart on the table's blue", async () => {
        const page = await freshPage(undefined, false);
        await page.goto(url, { waitUntil: "load" });
        await keptByWorker(page);
        const devtools = await page.createCDPSession();
        const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        const { errors } = await devtools.send("Page.getAppManifest");
        assert.deepEqual(errors, []);

        const manifest = JSON.parse(fs.readFileSync(path.join(site, "drawpoker.webmanifest"), "utf8"));
        assert.equal(manifest.display, "standalone");
        assert.equal(manifest.theme_color, "#0000aa");
        assert.equal(await page.$eval("meta[name=theme-color]", (meta) => meta.content), manifest.theme_color);
        const sizes = new Set(manifest.icons.map((icon) => icon.sizes));
        assert.deepEqual([...sizes], ["192x192", "512x512"]);
        for (const icon of manifest.icons) {
            const { width, height, pixels } = png.decode(fs.readFileSync(path.join(site, icon.src)));
            assert.equal(`${width}x${height}`, icon.sizes, icon.src);
            const at = (x, y) => [...pixels.subarray((y * width + x) * 4, (y * width + x) * 4 + 4)];
            assert.deepEqual(at(0, 0), [...tableBlue, 255], `${icon.src}: the table fills the corners`);
            assert.deepEqual(at(width / 2, height / 2), [0xaa, 0x00, 0x00, 255], `${icon.src}: the heart`);
            assert.deepEqual(at(width / 2, Math.round(height * 0.78)), [0xaa, 0xaa, 0xaa, 255], `${icon.src}: the card`);
            // A launcher's mask keeps the circle of 0.4 of the size.
            for (let y = 0; y < height; y++) {
                for (let x = 0; x < width; x++) {
                    if (Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) > 0.4 * width) {
                        assert.deepEqual(at(x, y).slice(0, 3), tableBlue, `${icon.src}: ${x},${y} is outside the mask`);
                    }
                }
            }
        }
        await page.closeAll();
    });

    test("after one visit the game plays with the server gone", async () => {
        const own = await serve(site);
        const page = await freshPage(phone);
        try {
            await page.goto(own.url, { waitUntil: "load" });
            assert.deepEqual(await keptByWorker(page), [`drawpoker-${buildOf(site)}`]);
            await own.server.close();
            await page.reload({ waitUntil: "load" });
            assert.equal(await page.evaluate(() => fetch("not-kept").then(() => "answered", () => "no network")),
                         "no network");
            await playAHand(page);
            await page.tap('#touch-keys button[data-key="1"]');
            await waitForText(page, /│DROP  HOLD  HOLD  HOLD  HOLD/);
            assert.deepEqual(page.problems, []);
        } finally {
            await own.server.close();
            await page.closeAll();
        }
    });

    test("a new build reaches the player: offered at once, taken on a click, or put off until the next visit", async () => {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), "drawpoker-site-"));
        fs.cpSync(site, folder, { recursive: true });
        const own = await serve(folder);
        const page = await freshPage();
        const cssOf = (target) => target.evaluate(() => fetch("drawpoker.css").then((response) => response.text()));
        // A build with a changed file, listed and compressed as the build does it.
        const nextBuild = (mark) => {
            fs.appendFileSync(path.join(folder, "drawpoker.css"), `/* ${mark} */\n`);
            execFileSync("cmake", [`-DSITE=${folder}`, "-P", finishSite], { stdio: "ignore" });
            return buildOf(folder);
        };
        try {
            await page.goto(own.url, { waitUntil: "load" });
            await keptByWorker(page);
            assert.equal(await page.$eval("#update", (notice) => notice.hidden), true);

            const second = nextBuild("the second build");
            await page.reload({ waitUntil: "load" });
            await page.waitForSelector("#update:not([hidden])", { timeout: 10000 });
            assert.doesNotMatch(await cssOf(page), /the second build/, "the page in use stays whole");
            await waitForText(page, /PRESS Any Key To Start/);
            await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click("#update-now")]);
            assert.match(await cssOf(page), /the second build/);
            assert.deepEqual(await page.evaluate(() => caches.keys()), [`drawpoker-${second}`], "the old build is gone");
            assert.equal(await page.$eval("#update", (notice) => notice.hidden), true);
            await waitForText(page, /PRESS Any Key To Start/);

            // A player who puts it off gets it once the game was closed.
            const third = nextBuild("the third build");
            await page.reload({ waitUntil: "load" });
            await page.waitForSelector("#update:not([hidden])", { timeout: 10000 });
            await page.click("#update-later");
            assert.equal(await page.$eval("#update", (notice) => notice.hidden), true);
            assert.doesNotMatch(await cssOf(page), /the third build/);
            const context = page.browserContext();
            await page.close();
            const later = await context.newPage();
            await later.goto(own.url, { waitUntil: "load" });
            assert.match(await cssOf(later), /the third build/);
            assert.deepEqual(await later.evaluate(() => caches.keys()), [`drawpoker-${third}`]);
            await waitForText(later, /PRESS Any Key To Start/);
        } finally {
            await own.server.close();
            await page.closeAll();
            fs.rmSync(folder, { recursive: true, force: true });
        }
    });

    // The worker's own faults, each as the player would meet it: a build
    // whose file is not the one its list names (the page keeps the build it
    // has, and the half-kept new one goes), another site's cache on the same
    // origin (left alone), and HEAD and POST (never answered from the cache).
    test("the worker keeps its build against a bad one, leaves other caches alone, and lets HEAD and POST through", async () => {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), "drawpoker-site-"));
        fs.cpSync(site, folder, { recursive: true });
        const own = await serve(folder);
        const page = await freshPage();
        const css = path.join(folder, "drawpoker.css");
        const cssOf = () => page.evaluate(() => fetch("drawpoker.css").then((response) => response.text()));
        const list = (mark) => {
            fs.appendFileSync(css, `/* ${mark} */\n`);
            execFileSync("cmake", [`-DSITE=${folder}`, "-P", finishSite], { stdio: "ignore" });
            return buildOf(folder);
        };
        // The next build's worker, installed or thrown away.
        const nextWorker = () => page.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            const settled = new Promise((resolve) => {
                registration.addEventListener("updatefound", () => {
                    const worker = registration.installing;
                    worker.addEventListener("statechange", () => {
                        if (worker.state === "installed" || worker.state === "redundant") {
                            resolve(worker.state);
                        }
                    });
                });
            });
            await registration.update();
            return settled;
        });
        try {
            await page.goto(own.url, { waitUntil: "load" });
            const first = buildOf(folder);
            await keptByWorker(page);
            await page.evaluate(() => caches.open("another-app").then((cache) => cache.put("mine", new Response("mine"))));

            // Listed, then changed: the file is not the one of its build.
            const bad = list("a bad build");
            fs.appendFileSync(css, "/* changed after the listing */\n");
            fs.rmSync(`${css}.gz`, { force: true });
            fs.rmSync(`${css}.br`, { force: true });
            assert.equal(await nextWorker(), "redundant", "a build with a wrong file was installed");
            assert.deepEqual((await page.evaluate(() => caches.keys())).sort(), ["another-app", `drawpoker-${first}`],
                             `the cache of build ${bad} was left half kept`);
            assert.doesNotMatch(await cssOf(page), /a bad build/, "the page left its build");
            assert.equal(await page.$eval("#update", (notice) => notice.hidden), true, "a bad build was offered");

            const good = list("a good build");
            assert.equal(await nextWorker(), "installed");
            await page.waitForSelector("#update:not([hidden])", { timeout: 10000 });
            await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click("#update-now")]);
            assert.deepEqual((await page.evaluate(() => caches.keys())).sort(), ["another-app", `drawpoker-${good}`]);
            assert.equal(await page.evaluate(() => caches.open("another-app").then((cache) => cache.match("mine"))
                .then((response) => response.text())), "mine");

            await own.server.close();
            const asked = (method) => page.evaluate((method) => fetch("drawpoker.css", { method })
                .then((response) => `answered ${response.status}`, () => "no network"), method);
            assert.equal(await asked("GET"), "answered 200");
            assert.equal(await asked("HEAD"), "no network", "HEAD was answered from the cache");
            assert.equal(await asked("POST"), "no network", "POST was answered from the cache");
            assert.deepEqual(page.problems, []);
        } finally {
            await own.server.close();
            await page.closeAll();
            fs.rmSync(folder, { recursive: true, force: true });
        }
    });

    test("while the game loads: a loading line, and the taps and keys kept for the game in order", async () => {
        const page = await freshPage(phone);
        try {
            await page.setBypassServiceWorker(true);
            await page.setRequestInterception(true);
            page.on("request", (request) => {
                if (request.url().endsWith("/drawpoker.wasm")) {
                    setTimeout(() => request.continue(), 1500);
                } else {
                    request.continue();
                }
            });
            await page.goto(url, { waitUntil: "domcontentloaded" });
            await page.waitForFunction(() => getComputedStyle(document.getElementById("loading")).opacity === "1",
                                       { timeout: 5000 });
            assert.equal(await page.$eval("#loading", (line) => line.getAttribute("role")), "status");
            // A tap of Enter leaves the help screen, C then takes halves and
            // a tap of F4 turns to lowball: any of them lost, or two swapped,
            // and the table differs.
            await page.tap('#touch-keys button[data-key="Enter"]');
            await page.keyboard.press("c");
            await page.tap('#touch-keys button[data-key="F4"]');
            assert.equal(await page.evaluate(() => document.body.dataset.started), undefined, "still loading");
            await waitForText(page, betting);
            await waitForText(page, /HALVES BET[^]*6-4321 SAME SUIT/);
            assert.equal(await page.$eval("#loading", (line) => getComputedStyle(line).display), "none");
            assert.deepEqual(page.problems, []);
        } finally {
            await page.closeAll();
        }
    });
});
