// The coach on the page as a learner uses it: the verdict on the marks in
// its colour with a sign that reads without it, and the session's review
// behind the Review button beside the Coach box.
//
//     node tests/web/coach_review_test.js build-web/site
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { siteFolder, serveAndLaunch, stoppedClock, waitForElementText } = require("./harness");

const site = siteFolder("coach_review_test");

let server;
let url;
let chromium;
serveAndLaunch(site, (up) => ({ server, url, chromium } = up));

const waitForTextOf = (page, selector, pattern, timeout = 15000) =>
    waitForElementText(page, selector, pattern, { timeout });

// The verdict line as the page shows it: its words, tone and colour.
function verdict(page) {
    return page.evaluate(() => {
        const line = document.querySelector("#coach .good, #coach .bad");
        return line && { text: line.textContent, tone: line.className, colour: getComputedStyle(line).color,
                         plain: getComputedStyle(document.getElementById("coach")).color };
    });
}

test("the verdict follows the marks before the draw; the review names the mistake", async () => {
    const page = await chromium.browser.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    // The clock stands still, so the shuffle deals 9h Th 3c Jd 4d; the coach
    // is on from the start.
    await page.evaluateOnNewDocument(stoppedClock);
    await page.evaluateOnNewDocument(() => localStorage.setItem("drawpoker.coach", "1"));
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(url, { waitUntil: "load" });
    await waitForTextOf(page, "#coach", /SESSION +0 HANDS/);
    // Before the first hand the review has nothing to name; closed, the
    // keys are the game's again.
    await page.click("#coach-review-button");
    assert.equal(await page.$eval("#coach-review", (d) => d.open), true);
    await waitForTextOf(page, "#coach-review-text", /0 hands, 0 mistakes/);
    await page.keyboard.press("Escape");  // the dialog's, not the game's
    assert.equal(await page.$eval("#coach-review", (d) => d.open), false);
    await page.waitForFunction(() => document.activeElement.id === "screen");
    assert.doesNotMatch(await page.$eval("#screen-text", (t) => t.textContent), /QUIT/);

    await page.keyboard.press("Enter");
    await waitForTextOf(page, "#screen-text", /C=Change Coin/);
    await page.keyboard.press("Enter");
    await waitForTextOf(page, "#coach", /BEST HOLD +0\.3648/);
    await page.evaluate(() => window.testClock.run());
    // All five held: 9h Th is the best hold at 0.3648 a coin, keeping all
    // five pays nothing.
    assert.deepEqual(await verdict(page).then((v) => [v.text, v.tone]), ["✗ costs 0.3648", "bad"]);
    // 3c and 4d thrown: 9h Th Jd, 0.0679 short of the best.
    await page.keyboard.type("35");
    await waitForTextOf(page, "#coach", /✗ costs 0\.0679/);
    // Jd thrown too: the best hold, in the other colour.
    await page.keyboard.type("4");
    await waitForTextOf(page, "#coach", /✓ best/);
    const good = await verdict(page);
    assert.equal(good.tone, "good");
    await page.keyboard.type("4");
    await waitForTextOf(page, "#coach", /✗ costs 0\.0679/);
    const bad = await verdict(page);
    assert.notEqual(bad.colour, good.colour);
    assert.notEqual(bad.colour, bad.plain);
    // The tone marks never reach the page's text.
    assert.doesNotMatch(await page.$eval("#coach", (c) => c.textContent), /[\x01\x02]/);

    await page.keyboard.press("Enter");
    await waitForTextOf(page, "#coach", /SESSION +1 HAND\nmistakes +1\nexceptions +0\ngiven up +0\.0679\n +coins/);
    // From the keyboard: Tab reaches Review after Mute, Enter opens it; a
    // game key there is the dialog's.
    for (const id of ["mute", "coach-review-button"]) {
        await page.keyboard.press("Tab");
        assert.equal(await page.evaluate(() => document.activeElement.id), id, `Tab to ${id}`);
    }
    await page.keyboard.press("Enter");
    await waitForTextOf(page, "#coach-review-text",
        /1 hand, 1 mistake, 0\.0679 coins given up\.[^]*1\. Hand 1, high poker, 1 coin: 9♥ 10♥ 3♣ J♦ 4♦\n {3}your hold {2}9♥ 10♥ -- J♦ -- +0\.2969 [^\n]*\n {3}best hold {2}9♥ 10♥ -- -- -- +0\.3648 [^\n]*\n {3}cost 0\.0679 a coin bet, 0\.0679 coins/);
    const before = await page.$eval("#screen-text", (t) => t.textContent);
    await page.keyboard.press("b");
    assert.equal(await page.$eval("#screen-text", (t) => t.textContent), before);
    await page.click("#coach-review button[type=submit]");
    assert.equal(await page.$eval("#coach-review", (d) => d.open), false);

    // Cleared, the coach takes its Review with it.
    await page.click("#coach-toggle");
    await page.waitForFunction(() => document.getElementById("coach").textContent === "");
    assert.equal(await page.$eval("#coach-review-button", (b) => b.hidden), true);
    assert.equal(await page.$eval("#coach-review-text", (t) => t.textContent), "");
    await page.click("#coach-toggle");
    await waitForTextOf(page, "#coach-review-text", /0 hands, 0 mistakes/);
    assert.deepEqual(problems, []);
    await page.close();
});
