// The page's first visit against a blank canvas page, and Lighthouse's
// scores, in the system's Chromium against the served site:
//   first frame    a first visit (no cache, no worker) to the game's first
//                  screen, against a page that only paints a canvas, both
//                  from serve_site.py, loaded in turn in one run; the
//                  median of each and their ratio, limit 2; beside them
//                  the game alone: its loader and code under a page of
//                  nothing but the canvas and the calls the game makes,
//                  each doing the least it may, which says how much of
//                  the ratio is the runtime's start and the game's own
//   Lighthouse     the pinned version's phone and desktop presets:
//                  performance >= 95, accessibility, best practices and
//                  SEO 100
// The exit status is 1 when a figure is past its limit.
//
//     node bench/page_bench.js build-web/site
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const { serve, launch } = require("../tests/web/harness");

// Lighthouse and its Chrome launcher as tests/web's lockfile pins them.
const importPinned = (name) => import(pathToFileURL(require.resolve(name, { paths: [path.join(__dirname, "..", "tests", "web")] })).href);

const site = process.argv[2];
if (!site || !fs.existsSync(path.join(site, "index.html"))) {
    console.error("page_bench: give the built site folder (build-web/site) as the argument");
    process.exit(2);
}

const loads = 9;
const firstFrameRatio = 2;
const scoresWanted = { performance: 95, accessibility: 100, "best-practices": 100, seo: 100 };

// A page with a canvas, painted black by a script of its own, as small as
// a page that shows something can be.
const blankPage = `<!doctype html><html lang="en"><head><meta charset="utf-8">
<title>blank</title></head><body style="background:#000">
<canvas id="screen" width="360" height="400"></canvas>
<script>
const context = document.getElementById("screen").getContext("2d");
context.fillStyle = "#000";
context.fillRect(0, 0, 360, 400);
window.firstFrameMs = performance.now();
</script></body></html>`;

// The game with no page around it: the head's fetch and compile, the
// loader, and drawpokerPage's calls doing the least they may (the screen
// painted, no text, no layout, no storage, no sound). The game stops at
// its first wait for a key.
const gameAlonePage = `<!doctype html><html lang="en"><head><meta charset="utf-8">
<title>the game alone</title>
<link rel="preload" href="drawpoker.wasm" as="fetch" crossorigin>
<script>window.drawpokerCode = WebAssembly.compileStreaming(fetch("drawpoker.wasm", { credentials: "same-origin" }));</script>
<link rel="preload" href="drawpoker.js" as="script">
</head><body style="background:#000">
<canvas id="screen" width="360" height="400"></canvas>
<script>
const context = document.getElementById("screen").getContext("2d", { alpha: false });
const stats = { firstScreenMs: null };
const nothing = function () {};
let image = null;
window.drawpokerPage = {
    present: function (pointer, x, y, width, height) {
        if (image === null) {
            image = new ImageData(new Uint8ClampedArray(Module.HEAPU8.buffer, pointer, 360 * 400 * 4), 360, 400);
        }
        context.putImageData(image, 0, 0, x, y, width, height);
        if (stats.firstScreenMs === null) {
            stats.firstScreenMs = performance.now();
        }
    },
    afterFrame: function (wakeUp) { requestAnimationFrame(function () { wakeUp(); }); },
    sleep: function (milliseconds, wakeUp) { setTimeout(wakeUp, milliseconds); },
    coachTicked: function () { return 0; },
    timeOfDay: function () { return 0; },
    progressLength: function () { return 0; },
    progressText: function () { return ""; },
    progressAppend: function () { return 1; },
    progressReplace: function () { return 1; },
    setText: nothing, setPanel: nothing, setReview: nothing, announce: nothing,
    announceAfterPause: nothing, presented: nothing, clear: nothing, waitKey: nothing,
    sound: nothing, silence: nothing, offerPlayAgain: nothing, problem: nothing, fit: nothing,
    stats: stats,
};
window.Module = {
    instantiateWasm: function (imports, ready) {
        drawpokerCode.then(function (code) {
            return WebAssembly.instantiate(code, imports).then(function (instance) { ready(instance, code); });
        });
        return {};
    },
};
</script>
<script src="drawpoker.js"></script>
</body></html>`;

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

// A first visit: nothing cached, no worker; the time to the first frame.
async function firstVisit(browser, url, game) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setCacheEnabled(false);
    await page.goto(url);
    const ms = game
        ? await page.waitForFunction(() => window.drawpokerPage && drawpokerPage.stats.firstScreenMs,
                                     { timeout: 10000, polling: 5 }).then((handle) => handle.jsonValue())
        : await page.waitForFunction(() => window.firstFrameMs, { timeout: 10000 }).then((handle) => handle.jsonValue());
    await context.close();
    return ms;
}

async function lighthouseScores(url, preset) {
    const { default: lighthouse } = await importPinned("lighthouse");
    const { launch: launchChrome } = await importPinned("chrome-launcher");
    const chromePath = require("child_process").execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
    const flags = ["--headless=new", "--disable-gpu"];
    if (process.getuid && process.getuid() === 0) {
        flags.push("--no-sandbox");
    }
    const chrome = await launchChrome({ chromePath, chromeFlags: flags });
    try {
        const config = preset === "desktop" ? (await importPinned("lighthouse/core/config/desktop-config.js")).default : undefined;
        const result = await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error" }, config);
        const scores = {};
        for (const [name, category] of Object.entries(result.lhr.categories)) {
            scores[name] = Math.round(category.score * 100);
        }
        return { scores, version: result.lhr.lighthouseVersion, cls: result.lhr.audits["cumulative-layout-shift"].numericValue };
    } finally {
        await chrome.kill();
    }
}

(async () => {
    const blankFolder = fs.mkdtempSync(path.join(os.tmpdir(), "drawpoker-blank-"));
    fs.writeFileSync(path.join(blankFolder, "index.html"), blankPage);
    const aloneFolder = fs.mkdtempSync(path.join(os.tmpdir(), "drawpoker-alone-"));
    fs.writeFileSync(path.join(aloneFolder, "index.html"), gameAlonePage);
    for (const name of fs.readdirSync(site).filter((file) => /^drawpoker\.(js|wasm)(\.(gz|br))?$/.test(file))) {
        fs.copyFileSync(path.join(site, name), path.join(aloneFolder, name));
    }
    const game = await serve(site);
    const blank = await serve(blankFolder);
    const alone = await serve(aloneFolder);
    const chromium = await launch();
    let over = false;
    try {
        const times = { game: [], blank: [], alone: [] };
        for (let i = 0; i < loads; i++) {
            times.blank.push(await firstVisit(chromium.browser, blank.url, false));
            times.game.push(await firstVisit(chromium.browser, game.url, true));
            times.alone.push(await firstVisit(chromium.browser, alone.url, true));
        }
        const ratio = median(times.game) / median(times.blank);
        console.log(`first frame, first visit (median of ${loads}): game ${median(times.game).toFixed(1)} ms, ` +
                    `blank canvas page ${median(times.blank).toFixed(1)} ms, ratio ${ratio.toFixed(2)} ` +
                    `(limit ${firstFrameRatio})${ratio > firstFrameRatio ? "   OVER" : ""}`);
        console.log(`  the game alone, no page around it: ${median(times.alone).toFixed(1)} ms, ratio ` +
                    `${(median(times.alone) / median(times.blank)).toFixed(2)}`);
        over = ratio > firstFrameRatio;
        await chromium.close();
        for (const preset of ["mobile", "desktop"]) {
            const { scores, version, cls } = await lighthouseScores(game.url, preset);
            const short = Object.entries(scoresWanted).filter(([name, least]) => scores[name] < least);
            console.log(`Lighthouse ${version}, ${preset}: ${JSON.stringify(scores)}, CLS ${cls.toFixed(4)}` +
                        `${short.length ? "   BELOW" : ""}`);
            over = over || short.length > 0;
        }
    } finally {
        await game.server.close();
        await blank.server.close();
        await alone.server.close();
        fs.rmSync(blankFolder, { recursive: true, force: true });
        fs.rmSync(aloneFolder, { recursive: true, force: true });
    }
    process.exit(over ? 1 : 0);
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
