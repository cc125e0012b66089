// The README's picture of the page: the site in headless Chromium at a
// laptop's size, with the coach ticked, one hand dealt and a card marked.
//   node tools/make_screenshots.js build-web/site doc/images/browser.png
// (run from the project's folder after `make web` and the browser tests'
// `npm ci`; the clock is stopped at noon, so the deal is the same each time)
"use strict";

const path = require("path");
const { serve, launch, stoppedClock } = require(path.join(__dirname, "..", "tests", "web", "harness.js"));

async function main() {
    const [site, out] = process.argv.slice(2);
    if (!site || !out) {
        console.error("usage: node tools/make_screenshots.js SITE-FOLDER OUT.png");
        process.exit(2);
    }
    const { server, url } = await serve(site);
    const chromium = await launch();
    try {
        const page = await chromium.browser.newPage();
        await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
        await page.evaluateOnNewDocument(stoppedClock);
        await page.evaluateOnNewDocument(() => localStorage.setItem("drawpoker.coach", "1"));
        await page.goto(url, { waitUntil: "load" });
        const screenSays = (pattern) => page.waitForFunction(
            (source) => new RegExp(source).test(document.getElementById("screen-text").textContent),
            { timeout: 15000 }, pattern.source);
        await screenSays(/PRESS Any Key To Start/);
        await page.evaluate(() => window.testClock.run());
        await page.keyboard.press("Enter");
        await screenSays(/PURSE/);
        await page.keyboard.press("Enter");
        await screenSays(/HOLD/);
        await page.keyboard.press("4");
        await new Promise((done) => setTimeout(done, 1500));
        await page.screenshot({ path: out });
    } finally {
        await chromium.close();
        await server.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
