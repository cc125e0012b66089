// The page's keys typed ahead: of a flood of keys only the last few stay for
// the game, the rest go unheard, and a key typed after the flood is taken
// soon.
//
//     node tests/web/type_ahead_test.js build-web/site
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { siteFolder, serveAndLaunch } = require("./harness");

const site = siteFolder("type_ahead_test");

// As many keys as the page keeps ahead of the game (web/waits.js).
const typeAhead = 15;

let server;
let url;
let chromium;
serveAndLaunch(site, (up) => ({ server, url, chromium } = up));

function waitForText(page, pattern, timeout = 10000) {
    return page.waitForFunction(
        (source) => new RegExp(source).test(document.getElementById("screen-text").textContent),
        { timeout, polling: 20 }, pattern.source);
}

test("a flood of wrong keys buzzes only the last few, and the Enter after it draws", async () => {
    const page = await chromium.browser.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    await page.goto(url, { waitUntil: "load" });
    await waitForText(page, /PRESS Any Key To Start/);
    await page.evaluate(() => {
        window.buzzes = 0;
        const start = OscillatorNode.prototype.start;
        OscillatorNode.prototype.start = function (...args) {
            if (this.frequency.value === 100) {
                window.buzzes += 1;  // the wrong-key buzz
            }
            return start.apply(this, args);
        };
    });
    await page.keyboard.press("Enter");
    await waitForText(page, /C=Change Coin/);
    await page.keyboard.press("Enter");
    await waitForText(page, /HOLD +HOLD +HOLD +HOLD +HOLD/);
    // Twenty thousand wrong keys and an Enter, all at once: each wrong key
    // would buzz for a tick, over eighteen minutes before the Enter.
    await page.evaluate(() => {
        const screen = document.getElementById("screen");
        const press = (key, code) => screen.dispatchEvent(
            new KeyboardEvent("keydown", { key, code, bubbles: true, cancelable: true }));
        for (let i = 0; i < 20000; i += 1) {
            press("x", "KeyX");
        }
        press("Enter", "Enter");
    });
    await waitForText(page, /ANY KEY TO PLAY AGAIN/);
    // The keys the waiting game took at once (the first buzz waits for
    // nothing, so the game is back for the second before the flood goes
    // on), and those kept ahead of the Enter.
    const buzzes = await page.evaluate(() => window.buzzes);
    assert.ok(buzzes >= 1 && buzzes <= typeAhead + 1, `${buzzes} buzzes for the flood`);
    assert.deepEqual(problems, []);
    await page.close();
});
