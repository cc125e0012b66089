// The page's parts as a player first sees them and then touches them: no
// part moves once painted, even when the page's modules come late; every
// control is a fingertip's size and none lies over another; the notice of
// a new version makes room for itself beside the keys and the screen.
//
//     node tests/web/page_layout_test.js build-web/site
"use strict";

const assert = require("node:assert/strict");
const { describe, test } = require("node:test");
const { siteFolder, serveAndLaunch } = require("./harness");

const site = siteFolder("page_layout_test");

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const laptop = { width: 1280, height: 800 };
const shortLaptop = { width: 1366, height: 768 };

let server;
let url;
let chromium;
serveAndLaunch(site, (up) => ({ server, url, chromium } = up));

async function openPage(viewport, coached) {
    const page = await chromium.browser.newPage();
    page.problems = [];
    page.on("pageerror", (error) => page.problems.push(error.message));
    await page.evaluateOnNewDocument((on) => {
        if (location.protocol.startsWith("http")) {
            localStorage.setItem("drawpoker.coach", on ? "1" : "0");
        }
        // Every shift of a part already painted, as Chromium scores them;
        // takeShifts() also takes those not yet handed to the observer.
        const shifts = [];
        const keep = (entries) => {
            for (const entry of entries) {
                if (!entry.hadRecentInput) {
                    shifts.push({ value: entry.value, moved: entry.sources.map((source) =>
                        source.node ? source.node.id || source.node.nodeName : "?") });
                }
            }
        };
        const observer = new PerformanceObserver((list) => keep(list.getEntries()));
        observer.observe({ type: "layout-shift", buffered: true });
        window.takeShifts = () => {
            keep(observer.takeRecords());
            return shifts;
        };
    }, coached);
    await page.setViewport(viewport);
    return page;
}

const waitForHelp = (page) => page.waitForFunction(
    () => /PRESS Any Key To Start/.test(document.getElementById("screen-text").textContent), { timeout: 15000 });

describe("the page's layout", () => {
    // The modules come 400 ms after the style sheet, as on a slow line:
    // whatever is painted before they run must already stand where it stays.
    const loads = [["a phone", phone, false], ["a laptop", laptop, false], ["a laptop with the coach", laptop, true]];
    for (const [name, viewport, coached] of loads) {
        test(`${name}: nothing moves once painted, the modules late or not`, async () => {
            const page = await openPage(viewport, coached);
            await page.setBypassServiceWorker(true);
            await page.setRequestInterception(true);
            page.on("request", (request) => {
                const late = /\.js$/.test(request.url()) && !/faults\.js$/.test(request.url());
                setTimeout(() => request.continue(), late ? 400 : 0);
            });
            await page.goto(url, { waitUntil: "load" });
            await waitForHelp(page);
            // Two frames painted after the help screen's: a shift of either
            // is scored by then.
            const shifts = await page.evaluate(async () => {
                for (let frame = 0; frame < 2; frame++) {
                    await new Promise((resolve) => requestAnimationFrame(resolve));
                }
                return window.takeShifts();
            });
            const total = shifts.reduce((sum, shift) => sum + shift.value, 0);
            assert.ok(total <= 0.01, `a layout shift of ${total.toFixed(4)}: ${JSON.stringify(shifts)}`);
            assert.deepEqual(page.problems, []);
            await page.close();
        });
    }

    // Where each control, the screen, the notice and the touch keys stand.
    function parts(page) {
        return page.evaluate(() => {
            const box = (element) => ({ name: element.textContent.trim(), ...element.getBoundingClientRect().toJSON() });
            const laidOut = (element) => element.getClientRects().length > 0;
            const controls = [...document.querySelectorAll("#controls > :is(button, label), #update button, #touch-keys button")]
                .filter(laidOut).map(box);
            const view = document.documentElement;
            return { controls, screen: box(document.getElementById("screen")),
                     notice: box(document.getElementById("update")),
                     keys: [...document.querySelectorAll("#touch-keys button")].filter(laidOut).map(box),
                     scrolls: view.scrollHeight > view.clientHeight || view.scrollWidth > view.clientWidth };
        });
    }

    const overlap = (one, other) => one.left < other.right && other.left < one.right &&
                                    one.top < other.bottom && other.top < one.bottom;
    const spans = (part) => `${part.name} at ${part.left}..${part.right} x ${part.top}..${part.bottom}`;

    function fingertipsApart(seen, viewport, what) {
        for (const [at, control] of seen.controls.entries()) {
            assert.ok(control.width >= 44 && control.height >= 44, `${what}: ${control.name} is ${control.width}x${control.height}`);
            assert.ok(control.left >= 0 && control.right <= viewport.width, `${what}: ${spans(control)} is out of the window`);
            assert.ok(!overlap(control, seen.screen), `${what}: ${spans(control)} lies over the screen`);
            for (const other of seen.controls.slice(at + 1)) {
                assert.ok(!overlap(control, other), `${what}: ${spans(control)} lies over ${spans(other)}`);
            }
        }
    }

    // The notice shown as offline.js shows it; then the coach's Review
    // beside the rest, and its dialog.
    for (const [name, viewport] of [["a phone", phone], ["a laptop", laptop], ["a short laptop", shortLaptop]]) {
        test(`${name}: every control a fingertip's size, none over another, the notice over nothing`, async () => {
            const page = await openPage(viewport, false);
            await page.goto(url, { waitUntil: "load" });
            await waitForHelp(page);
            await page.evaluate(() => {
                document.getElementById("update").hidden = false;
                window.drawpokerPage.fit();
            });
            const withNotice = await parts(page);
            assert.equal(withNotice.scrolls, false, "the page scrolls");
            assert.ok(withNotice.controls.some((control) => control.name === "Reload"), "the notice is not shown");
            assert.equal(viewport.hasTouch === true, withNotice.keys.length > 0);
            fingertipsApart(withNotice, viewport, "with the notice");
            for (const covered of [withNotice.screen, ...withNotice.keys]) {
                assert.ok(!overlap(withNotice.notice, covered), `the notice lies over ${spans(covered)}`);
                assert.ok(withNotice.notice.bottom <= viewport.height, "the notice is out of the window");
            }

            await page.click("#coach-toggle");
            await page.waitForFunction(() => /SESSION/.test(document.getElementById("coach").textContent));
            const coached = await parts(page);
            assert.ok(coached.controls.some((control) => control.name === "Review"), "no Review");
            fingertipsApart(coached, viewport, "with the coach");
            await page.click("#coach-review-button");
            const close = await page.$eval("#coach-review button", (button) => button.getBoundingClientRect().toJSON());
            assert.ok(close.width >= 44 && close.height >= 44, `Close is ${close.width}x${close.height}`);
            assert.deepEqual(page.problems, []);
            await page.close();
        });
    }
});
