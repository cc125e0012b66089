// The browser build's size and speed, measured in the system's headless
// Chromium: the whole site's bytes, the time from the start of loading to
// the first screen (the coach off, as at first), how long after it the
// coach's panel has its lines when the page remembers "Coach" (its draw
// tables are built then), the main-thread time of one present, and what
// an idle game costs while it waits for a key. Each figure is printed beside its
// limit; the exit status is 1 when one is over.
//
//     node bench/web_bench.js build-web/site
"use strict";

const fs = require("fs");
const path = require("path");
const { serve, launch } = require("../tests/web/harness");

const site = process.argv[2];
if (!site || !fs.existsSync(path.join(site, "index.html"))) {
    console.error("web_bench: give the built site folder (build-web/site) as the argument");
    process.exit(2);
}

const limits = { siteBytes: 600 * 1024, firstScreenMs: 1000, coachReadyMs: 1000, presentMs: 1, idleMsPerSecond: 5 };
const loads = 7;
const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The site's own files, beside the .gz and .br copies the build makes.
const siteFiles = () => fs.readdirSync(site).filter((name) => !/\.(gz|br)$/.test(name)).sort();
const sizeOf = (name) => fs.statSync(path.join(site, name)).size;

// What the files come to as sent with the coding: the copy where there is
// one, else the file.
function siteBytes(suffix = "") {
    return siteFiles().reduce((sum, name) => sum + sizeOf(fs.existsSync(path.join(site, name + suffix)) ? name + suffix : name), 0);
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

// Looked at when the page changes, not on a timer: a poll's garbage would
// land in the presents being measured.
async function untilText(page, pattern) {
    await page.waitForFunction((source) => new RegExp(source).test(document.getElementById("screen-text").textContent),
                               { timeout: 10000, polling: "mutation" }, pattern);
}

// The page's stats once it is up: with the coach on, once its panel is.
async function load(browser, url, coached) {
    const page = await browser.newPage();
    await page.setCacheEnabled(false);
    await page.evaluateOnNewDocument((on) => localStorage.setItem("drawpoker.coach", on ? "1" : "0"), coached);
    await page.goto(url);
    await untilText(page, "PRESS Any Key");
    if (coached) {
        await page.waitForFunction(() => drawpokerPage.stats.firstPanelMs !== null, { timeout: 10000, polling: 10 });
    }
    const stats = await page.evaluate(() => drawpokerPage.stats);
    await page.close();
    return stats;
}

async function firstScreen(browser, url) {
    const times = [];
    const coach = [];
    for (let i = 0; i < loads; i++) {
        times.push((await load(browser, url, false)).firstScreenMs);
        const stats = await load(browser, url, true);
        coach.push(stats.firstPanelMs - stats.firstScreenMs);
    }
    return { times, coach };
}

// Main-thread time of the page's tasks, in milliseconds, per second of
// waiting for a key.
async function idleCost(page) {
    const session = await page.target().createCDPSession();
    await session.send("Performance.enable");
    const taskTime = async () => {
        const { metrics } = await session.send("Performance.getMetrics");
        return metrics.find((metric) => metric.name === "TaskDuration").value * 1000;
    };
    const before = await taskTime();
    const seconds = 3;
    await wait(seconds * 1000);
    return ((await taskTime()) - before) / seconds;
}

async function presents(page) {
    await page.keyboard.press("Enter");
    await untilText(page, "C=Change Coin");
    await page.evaluate(() => {
        Object.assign(drawpokerPage.stats, { presents: 0, totalMs: 0, maxMs: 0 });
    });
    // The help page and the table in turn repaint nearly every cell; a
    // hand dealt and drawn repaints a few cells at a time.
    for (let i = 0; i < 10; i++) {
        await page.keyboard.press("F10");
        await untilText(page, "Display this Screen");
        await page.keyboard.press("x");
        await untilText(page, "QUARTERS BET");
    }
    await page.keyboard.press("Enter");
    await untilText(page, "HOLD");
    await page.keyboard.press("Enter");
    await untilText(page, "ANY KEY TO PLAY AGAIN");
    return page.evaluate(() => ({ ...drawpokerPage.stats }));
}

function report(name, value, limit, unit) {
    const over = value > limit;
    console.log(`${name.padEnd(34)} ${value.toFixed(unit === "kB" ? 1 : 3).padStart(9)} ${unit}` +
                `   limit ${limit} ${unit}   ratio ${(value / limit).toFixed(3)}${over ? "   OVER" : ""}`);
    return over;
}

(async () => {
    const { server, url } = await serve(site);
    const chromium = await launch();
    let over = false;
    try {
        for (const name of siteFiles()) {
            const copies = [".gz", ".br"].map((suffix) => (fs.existsSync(path.join(site, name + suffix))
                ? `${suffix.slice(1)} ${sizeOf(name + suffix)}` : `no ${suffix.slice(1)}`));
            console.log(`  ${name.padEnd(22)} ${String(sizeOf(name)).padStart(7)} bytes  (${copies.join(", ")})`);
        }
        over = report("whole site", siteBytes() / 1024, limits.siteBytes / 1024, "kB") || over;
        over = report("whole site sent with gzip", siteBytes(".gz") / 1024, limits.siteBytes / 1024, "kB") || over;
        over = report("whole site sent with brotli", siteBytes(".br") / 1024, limits.siteBytes / 1024, "kB") || over;

        const { times, coach } = await firstScreen(chromium.browser, url);
        over = report(`first screen (median of ${loads} loads)`, median(times), limits.firstScreenMs, "ms") || over;
        over = report("coach ready, after the first screen", median(coach), limits.coachReadyMs, "ms") || over;

        let page;
        for (const coached of [true, false]) {
            page = await chromium.browser.newPage();
            await page.evaluateOnNewDocument((on) => localStorage.setItem("drawpoker.coach", on ? "1" : "0"), coached);
            await page.setViewport({ width: 1280, height: 800 });
            await page.goto(url);
            await untilText(page, "PRESS Any Key");
            const stats = await presents(page);
            const what = coached ? "one present with the coach" : "one present";
            over = report(`${what}, mean of ${stats.presents}`, stats.totalMs / stats.presents, limits.presentMs, "ms") || over;
            over = report(`${what}, the slowest`, stats.maxMs, limits.presentMs, "ms") || over;
            if (coached) {
                await page.close();
            }
        }

        // The coach off, as the page is at first.
        await page.keyboard.press("x");
        await untilText(page, "C=Change Coin");
        over = report("idle, waiting for a key", await idleCost(page), limits.idleMsPerSecond, "ms/s") || over;
    } finally {
        await chromium.close();
        server.close();
    }
    process.exit(over ? 1 : 0);
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
