// The page's picture, tones and faults in the system's headless Chromium:
// the screen at whole device pixels a dot on the windows players have, read
// back from screenshots dot by dot; the tones on the audio clock; the
// game's keys from the page's controls; and a sentence for every load
// that fails.
//
//     node tests/web/picture_test.js build-web/site
"use strict";

const assert = require("node:assert/strict");
const path = require("path");
const { describe, test } = require("node:test");
const { siteFolder, serveAndLaunch } = require("./harness");
const png = require("./png");

const site = siteFolder("picture_test");

const phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const betting = /C=Change Coin B=Raise Bet F10=Help/;

let server;
let url;
let chromium;
serveAndLaunch(site, (up) => ({ server, url, chromium } = up));

// A fresh page with the choices remembered as given (once: a reload
// finds what the page itself remembered).
async function openPage(viewport, remembered = {}) {
    const page = await chromium.browser.newPage();
    page.problems = [];
    page.on("pageerror", (error) => page.problems.push(error.message));
    await page.evaluateOnNewDocument((choices) => {
        if (location.protocol.startsWith("http") && !sessionStorage.getItem("choices-set")) {
            sessionStorage.setItem("choices-set", "1");
            for (const name of ["coach", "square", "muted"]) {
                localStorage.setItem(`drawpoker.${name}`, choices[name] ? "1" : "0");
            }
        }
    }, remembered);
    await page.setViewport(viewport);
    return page;
}

async function openGame(viewport, remembered) {
    const page = await openPage(viewport, remembered);
    await page.goto(url, { waitUntil: "load" });
    await waitForScreen(page, /PRESS Any Key To Start/);
    return page;
}

function waitForScreen(page, pattern, timeout = 10000) {
    return page.waitForFunction((source) => new RegExp(source).test(document.getElementById("screen-text").textContent),
                                { timeout, polling: 20 }, pattern.source);
}

// Every device pixel of the screen in a screenshot against the canvas's
// dot it should show. Whole device pixels a dot means each dot is a block
// of the same size, all of one colour, with no row or column of another
// size anywhere.
async function screenAsShown(page) {
    const seen = await page.evaluate(() => {
        const canvas = document.getElementById("screen");
        const dots = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        let text = "";
        for (let at = 0; at < dots.length; at += 0x8000) {
            text += String.fromCharCode.apply(null, dots.subarray(at, at + 0x8000));
        }
        return { box: canvas.getBoundingClientRect().toJSON(), ratio: window.devicePixelRatio,
                 width: canvas.width, height: canvas.height, dots: btoa(text) };
    });
    const dots = Buffer.from(seen.dots, "base64");
    const shot = png.decode(Buffer.from(await page.screenshot({ type: "png" })));
    const device = (css) => Math.round(css * seen.ratio);
    const left = device(seen.box.left);
    const top = device(seen.box.top);
    const across = (device(seen.box.right) - left) / seen.width;
    const down = (device(seen.box.bottom) - top) / seen.height;
    let wrong = 0;
    if (Number.isInteger(across) && Number.isInteger(down)) {
        for (let y = 0; y < seen.height * down; y++) {
            for (let x = 0; x < seen.width * across; x++) {
                const shown = ((top + y) * shot.width + left + x) * 4;
                const dot = (Math.floor(y / down) * seen.width + Math.floor(x / across)) * 4;
                if (shot.pixels.compare(dots, dot, dot + 3, shown, shown + 3) !== 0) {
                    wrong += 1;
                }
            }
        }
    }
    return { across, down, wrong, box: seen.box };
}

// Where the parts stand, and how far the page scrolls.
function layout(page) {
    return page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
        const keys = [...document.querySelectorAll("#touch-keys button")].map((button) => button.getBoundingClientRect().toJSON());
        const view = document.documentElement;
        const controls = [...document.querySelectorAll("#controls > :is(button, label)")]
            .filter((control) => control.getBoundingClientRect().height > 0)
            .map((control) => {
                // The lines its words take, told by their boxes' tops.
                const words = [...control.childNodes].find((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim());
                const range = document.createRange();
                range.selectNodeContents(words);
                return { name: control.textContent.trim(),
                         lines: new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size };
            });
        return { screen: box("screen"), coach: box("coach"), controls: box("controls"), keys: box("touch-keys"), keyBoxes: keys,
                 controlBoxes: controls,
                 scrolls: view.scrollHeight > view.clientHeight || view.scrollWidth > view.clientWidth };
    });
}

const inView = (box, viewport) => box.left >= 0 && box.top >= 0 && box.right <= viewport.width && box.bottom <= viewport.height;

describe("the page's picture", () => {
    // Device pixels a dot, across x down, on each window, and the least
    // width of the screen in CSS pixels: the largest dot of whole device
    // pixels within 13 % of the PC's shape (1.48 times as wide as tall)
    // that fits with the page's parts, the square look where none does.
    // First the windows players have most, then some of our own.
    const windows = [
        ["the commonest Android phone, edge to edge", { width: 360, height: 780, ...phone }, {}, "3x2", 360],
        ["a phone upright", { width: 390, height: 844, ...phone }, {}, "3x2", 360],
        ["a phone at 2.625x, edge to edge", { width: 412, height: 915, ...phone, deviceScaleFactor: 2.625 }, {}, "3x2", 411],
        ["Lighthouse's phone at 1.75x", { width: 412, height: 823, ...phone, deviceScaleFactor: 1.75 }, {}, "2x1", 411],
        ["a phone sideways", { width: 844, height: 390, ...phone }, {}, "3x2", 360],
        ["a tablet upright", { width: 820, height: 1180, ...phone, deviceScaleFactor: 2 }, {}, "4x3", 720],
        ["a short laptop", { width: 1366, height: 768 }, {}, "2x1", 720],
        ["a 1440p monitor", { width: 2560, height: 1440 }, {}, "5x3", 1440],
        ["a 4K monitor at 1.5x", { width: 3840, height: 2160, deviceScaleFactor: 1.5 }, {}, "13x8", 2880],
        ["a 4K monitor at 1.5x with the coach", { width: 3840, height: 2160, deviceScaleFactor: 1.5 }, { coach: true }, "13x8", 2880],
        ["a phone upright with the coach", { width: 390, height: 844, ...phone }, { coach: true }, "3x2", 360],
        ["a small tablet upright", { width: 768, height: 1024, ...phone, deviceScaleFactor: 2 }, {}, "4x3", 720],
        ["a laptop", { width: 1280, height: 800 }, {}, "3x2", 1080],
        ["a laptop with the coach", { width: 1280, height: 800 }, { coach: true }, "3x2", 1080],
        ["a laptop at 2x", { width: 1280, height: 800, deviceScaleFactor: 2 }, {}, "6x4", 1080],
        ["a short laptop at 1.25x", { width: 1366, height: 768, deviceScaleFactor: 1.25 }, {}, "3x2", 864],
        ["a mid-width window with the coach", { width: 900, height: 700 }, { coach: true }, "2x1", 720],
        ["a wide screen", { width: 1920, height: 1080 }, {}, "3x2", 1080],
        // 5 x 3 would fill the height, with no room beside it for the controls.
        ["a 1920 x 1200 monitor", { width: 1920, height: 1200 }, {}, "4x3", 1440],
        ["a wide screen, square pixels", { width: 1920, height: 1080 }, { square: true }, "4x2", 1440],
    ];
    for (const [name, viewport, remembered, dot, leastWidth] of windows) {
        test(`${name}: ${dot} device pixels a dot, everything in view`, async () => {
            const page = await openGame(viewport, remembered);
            if (remembered.coach) {
                await page.waitForFunction(() => /SESSION/.test(document.getElementById("coach").textContent));
            }
            const shown = await screenAsShown(page);
            assert.equal(`${shown.across}x${shown.down}`, dot, `the screen spans ${JSON.stringify(shown.box)}`);
            assert.equal(shown.wrong, 0, "device pixels differ from the dots they show");
            const seen = await layout(page);
            assert.ok(seen.screen.width >= leastWidth, `the screen is ${seen.screen.width} wide`);
            assert.equal(seen.scrolls, false, "the page scrolls");
            for (const part of ["screen", "controls", ...(remembered.coach ? ["coach"] : [])]) {
                assert.ok(inView(seen[part], viewport), `the ${part} spans ${JSON.stringify(seen[part])}`);
            }
            // Every control whole on one line, however narrow its column.
            for (const control of seen.controlBoxes) {
                assert.equal(control.lines, 1, `${control.name} wraps`);
            }
            if (viewport.hasTouch) {
                // A fingertip a key at least, and no more than the screen
                // calls for: four of its rows tall, the rows no wider than it.
                const row = seen.screen.height / 25;
                for (const key of seen.keyBoxes) {
                    assert.ok(key.width >= 44 && key.height >= 44, `a key of ${key.width}x${key.height}`);
                    assert.ok(key.height <= Math.max(44, 4 * row) + 0.5, `a key ${key.height} tall by rows of ${row}`);
                }
                assert.ok(seen.keys.width <= Math.max(seen.screen.width, 5 * 44 + 4 * 6) + 0.5,
                          `the keys span ${seen.keys.width} by a screen ${seen.screen.width} wide`);
                if (viewport.width > viewport.height) {
                    assert.ok(seen.keys.left >= seen.screen.right, "the keys are not beside the screen");
                }
            }
            assert.deepEqual(page.problems, []);
            await page.close();
        });
    }

    test("a phone upright: the screen across the width, the keys at the foot of the window, each a thumb's size", async () => {
        const viewport = { width: 390, height: 844, ...phone };
        const page = await openGame(viewport);
        const seen = await layout(page);
        assert.ok(seen.screen.width >= 0.9 * viewport.width, `the screen is ${seen.screen.width} wide`);
        assert.ok(seen.keys.top >= seen.screen.bottom && viewport.height - seen.keys.bottom <= 16,
                  `the keys span ${seen.keys.top}..${seen.keys.bottom} under a screen ending at ${seen.screen.bottom}`);
        for (const key of seen.keyBoxes) {
            assert.ok(key.width >= 44 && key.height >= 44, `a key of ${key.width}x${key.height}`);
        }
        await page.close();
    });

    test("a laptop: the screen fills most of the window, the controls beside it", async () => {
        const viewport = { width: 1280, height: 800 };
        const page = await openGame(viewport);
        const seen = await layout(page);
        assert.ok(seen.screen.width * seen.screen.height >= 0.8 * viewport.width * viewport.height,
                  `the screen is ${seen.screen.width}x${seen.screen.height}`);
        assert.ok(seen.controls.left >= seen.screen.right, "the controls are not beside the screen");
        await page.close();
    });

    test("Square pixels: ticked, the screen is twice as many across as down a dot, and the page remembers it", async () => {
        const page = await openGame({ width: 900, height: 600, deviceScaleFactor: 2 });
        const dot = () => page.$eval("#machine", (machine) => machine.dataset.dot);
        assert.equal(await dot(), "4x3");
        await page.click("#square-toggle");
        assert.equal(await dot(), "4x2");
        assert.equal(await page.evaluate(() => document.activeElement.id), "screen", "the keys left the game");
        await page.reload({ waitUntil: "load" });
        await waitForScreen(page, /PRESS Any Key To Start/);
        assert.equal(await dot(), "4x2", "the page forgot the look");
        assert.equal((await screenAsShown(page)).wrong, 0);
        await page.click("#square-toggle");  // leave it as found
        assert.equal(await dot(), "4x3");
        await page.close();
    });
});

describe("the page's tones and keys", () => {
    // Each tone's start and its last stop on the audio clock, in seconds.
    function watchTones(page) {
        return page.evaluate(() => {
            window.tones = [];
            const { start, stop } = OscillatorNode.prototype;
            OscillatorNode.prototype.start = function (when) {
                this.seen = { hz: this.frequency.value, start: when, stop: null };
                window.toneClock = this.context;
                window.tones.push(this.seen);
                return start.call(this, when);
            };
            OscillatorNode.prototype.stop = function (when) {
                this.seen.stop = when;
                return stop.call(this, when);
            };
        });
    }

    // The wrong-key tone is a clock tick, 32 sound units of 2,048 counts
    // of the PC's 1,193,180 Hz timer.
    const tick = 65536 / 1193180;

    // Twelve: fewer than the keys the page keeps ahead of the game.
    test("a run of wrong keys at once: as many whole tones, one after the other on the audio clock", async () => {
        const page = await openGame({ width: 1280, height: 800 });
        await page.keyboard.press("Enter");
        await waitForScreen(page, betting);
        await page.keyboard.press("Enter");
        await waitForScreen(page, /HOLD +HOLD +HOLD +HOLD +HOLD/);
        await watchTones(page);
        await page.keyboard.type("x".repeat(12));
        await page.waitForFunction(() => window.tones.length >= 12, { timeout: 10000 });
        // The last one sounds out before the game takes another key.
        await page.keyboard.press("1");
        await waitForScreen(page, /DROP/);
        const tones = await page.evaluate(() => window.tones);
        assert.equal(tones.length, 12);
        tones.forEach((tone, at) => {
            assert.equal(tone.hz, 100);
            assert.ok(Math.abs(tone.stop - tone.start - tick) < 1e-9, `tone ${at} lasts ${tone.stop - tone.start} s`);
            if (at > 0) {
                const apart = tone.start - tones[at - 1].start;
                assert.ok(Math.abs(apart - tick) < 1e-9, `tones ${at - 1} and ${at} start ${apart} s apart`);
            }
        });
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    // The game's own pace with timers that wake it late: the game sleeps
    // until each note ends on its clock and starts the next, a little late;
    // the tune stays whole on the audio clock, and the game's silence at its
    // end cuts nothing. A silence in the middle of a note cuts it there.
    // The game's clock (performance.now) is the test's while it plays, so
    // each timer wakes exactly as late as listed however busy the machine:
    // the calls come in one go, inside the audio the page has placed ahead.
    test("late timers: a tune stays whole, a silence cuts only what still sounds", async () => {
        const page = await openGame({ width: 1280, height: 800 });
        await page.click("#mute");
        await page.click("#mute");  // a click lets the page sound
        await watchTones(page);
        const tones = await page.evaluate(async () => {
            const realNow = performance.now;
            let clock = 0;
            const onTestClock = (steps) => {
                clock = Math.max(clock, realNow.call(performance));
                performance.now = () => clock;
                try {
                    steps();
                } finally {
                    performance.now = realNow;
                }
            };
            const note = 0.0137;
            const late = [3, 0, 6, 1, 9, 2];
            onTestClock(() => {
                const begun = clock;
                for (const [at, ms] of late.entries()) {
                    drawpokerPage.sound(1046, note);
                    clock = begun + (at + 1) * note * 1000 + ms;
                }
                drawpokerPage.silence();
            });
            // Once the tune is over on the audio clock, a long note, and
            // 50 ms later on the game's a silence.
            while (window.toneClock.currentTime < window.tones[late.length - 1].stop) {
                await new Promise((resolve) => setTimeout(resolve, 10));
            }
            onTestClock(() => {
                clock += 50;
                drawpokerPage.sound(523, 0.2);
                clock += 50;
                drawpokerPage.silence();
            });
            return window.tones;
        });
        const tune = tones.slice(0, 6);
        tune.forEach((tone, at) => {
            assert.ok(Math.abs(tone.stop - tone.start - 0.0137) < 1e-9, `note ${at} cut to ${tone.stop - tone.start} s`);
            if (at > 0) {
                assert.ok(Math.abs(tone.start - tune[at - 1].stop) < 1e-9, `a gap of ${tone.start - tune[at - 1].stop} s before note ${at}`);
            }
        });
        const held = tones[6];
        const heard = held.stop - held.start;
        // 50 ms of it, then the fade that keeps the cut from clicking.
        assert.ok(Math.abs(heard - 0.053) < 1e-9, `the long note sounded ${heard} s of 0.2 before its silence`);
        await page.close();
    });

    // Mute on a desk; a touch key where a narrow window shows them, whose
    // Enter would send its own key (F1 turns the table red).
    const tabStops = [
        ["Mute", { width: 1280, height: 800 }, "mute"],
        ["a touch key", { width: 700, height: 900 }, "F1"],
    ];
    for (const [name, viewport, stop] of tabStops) {
        test(`Tab to ${name}, then the game's keys: B raises the bet, Enter and Space reach the game`, async () => {
            const page = await openGame(viewport);
            const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.dataset.key);
            const tabTo = async () => {
                for (let tabs = 0; tabs < 8 && await focused() !== stop; tabs++) {
                    await page.keyboard.press("Tab");
                }
                assert.equal(await focused(), stop);
            };
            const muted = () => page.$eval("#mute", (button) => button.getAttribute("aria-pressed"));
            await page.keyboard.press("Enter");
            await waitForScreen(page, betting);
            await tabTo();
            await page.keyboard.press("b");
            await waitForScreen(page, /\$9\.50/);
            assert.equal(await focused(), "screen", `a game key left the keys with ${name}`);
            await page.keyboard.press("Enter");
            await waitForScreen(page, /HOLD +HOLD +HOLD +HOLD +HOLD/);
            assert.equal(await muted(), "false", "Enter pressed Mute");

            await tabTo();
            await page.keyboard.press("1");
            await waitForScreen(page, /DROP/);
            await page.keyboard.press("Space");
            assert.equal(await muted(), "false", "Space pressed Mute");
            assert.deepEqual(page.problems, []);
            await page.close();
        });
    }
});

describe("a page that cannot load says why", () => {
    const problemLine = async (page) => {
        await page.waitForFunction(() => !document.getElementById("problem").hidden, { timeout: 10000 });
        return page.$eval("#problem", (line) => line.textContent);
    };
    // What the browser gets for the game's files, and the sentence shown.
    const failures = [
        ["the connection lost before the game's code", "drawpoker.wasm", "connectionrefused", /connection to the site failed/],
        ["the connection lost before the page's modules", "main.js", "connectionrefused", /connection to the site failed/],
        ["the game's code missing from the site", "drawpoker.wasm", 404, /missing from the site \(drawpoker\.wasm\)/],
        ["the game's loader missing from the site", "drawpoker.js", 404, /missing from the site \(drawpoker\.js\)/],
    ];
    for (const [name, file, answer, sentence] of failures) {
        test(name, async () => {
            const page = await openPage({ width: 1280, height: 800 });
            // A first visit: the worker an earlier test left would answer
            // from its cache, past the failures made here.
            await page.setBypassServiceWorker(true);
            await page.setRequestInterception(true);
            page.on("request", (request) => {
                if (!request.url().endsWith(`/${file}`)) {
                    request.continue();
                } else if (answer === 404) {
                    request.respond({ status: 404, body: "" });
                } else {
                    request.abort("connectionrefused");
                }
            });
            await page.goto(url, { waitUntil: "load" });
            const text = await problemLine(page);
            assert.match(text, sentence);
            assert.doesNotMatch(text, /ASSERTIONS|Aborted|undefined/);
            assert.equal(await page.$eval("#loading", (line) => getComputedStyle(line).display), "none",
                         "the loading line stayed up beside the problem");
            await page.close();
        });
    }

    test("the page opened from a file", async () => {
        const page = await openPage({ width: 1280, height: 800 });
        await page.goto(`file://${path.resolve(site, "index.html")}`, { waitUntil: "load" });
        assert.match(await problemLine(page), /has to come from a web server.*make play-web/);
        assert.equal(await page.$eval("#loading", (line) => getComputedStyle(line).display), "none");
        await page.close();
    });
});
