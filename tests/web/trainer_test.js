// The trainer on the page as a learner uses it on a phone: a quiz hand
// with the Hint key, the record kept in the browser's storage across a
// reload, the Progress dialog with its figures and plot, Export as the
// terminal's file, Import of one the terminal wrote, and the drill.
//
//     node tests/web/trainer_test.js build-web/site
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { test } = require("node:test");
const { siteFolder, serveAndLaunch, stoppedClock, waitForElementText } = require("./harness");

const site = siteFolder("trainer_test");
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// A record the terminal's tests read (tests/trainer/progress_test.cpp).
const terminalRecord = path.join(__dirname, "..", "trainer", "fixtures", "progress.txt");

let server;
let url;
let chromium;
serveAndLaunch(site, (up) => ({ server, url, chromium } = up));

// The text as it shows, a table's cells apart.
const waitForTextOf = (page, selector, pattern, timeout = 15000) =>
    waitForElementText(page, selector, pattern, { timeout, shown: "innerText" });

// The panel's lines above its session: the hand's.
function handPart(page) {
    return page.$eval("#coach", (panel) => panel.textContent.split("SESSION")[0]);
}

async function openProgress(page) {
    await page.click("#coach-review-button");
    await page.click("#progress-button");
    await page.waitForFunction(() => document.getElementById("progress").open);
}

test("a quiz hand, the record across a reload, Export, Import and the drill", async () => {
    const page = await chromium.browser.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    page.on("dialog", (dialog) => dialog.accept());
    // The clock stands still, so the shuffle deals 9h Th 3c Jd 4d; the
    // coach and the quiz are on from the start.
    await page.evaluateOnNewDocument(stoppedClock);
    await page.evaluateOnNewDocument(() => {
        try {
            if (!sessionStorage.getItem("started")) {
                sessionStorage.setItem("started", "1");
                localStorage.setItem("drawpoker.coach", "1");
                localStorage.setItem("drawpoker.quiz", "1");
            }
        } catch (e) {
            // a document without storage (a download's): nothing to set
        }
    });
    await page.setViewport(phone);
    await page.goto(url, { waitUntil: "load" });
    await waitForTextOf(page, "#coach", /QUIZ/);
    // On a phone the Quiz box stands in the Review dialog, beside Coach on a desk.
    assert.equal(await page.$eval("#quiz-in-review", (box) => box.checked), true);
    assert.equal(await page.$eval("#quiz-toggle", (label) => getComputedStyle(label).display), "none");
    assert.equal(await page.$eval("#hint-key", (key) => key.hidden), false);

    await page.keyboard.press("Enter");
    await waitForTextOf(page, "#screen-text", /C=Change Coin/);
    await page.keyboard.press("Enter");
    await waitForTextOf(page, "#coach", /YOUR HOLD\n/);
    await page.evaluate(() => window.testClock.run());
    // Before the draw the best hold, its value and the top five stay back.
    let hand = await handPart(page);
    for (const hidden of ["BEST", "0.3648", "TOP FIVE", "✓", "✗", "STRAIGHT FLUSH"]) {
        assert.equal(hand.includes(hidden), false, `${hidden} shows before the draw:\n${hand}`);
    }
    // The hint: the best hold's chart line, said too.
    await page.tap("#hint-key");
    await waitForTextOf(page, "#coach", /HINT: the best hold\n2 TO A STRAIGHT\nFLUSH, 4 WAYS/);
    await waitForTextOf(page, "#announcements", /Hint: the best hold is on the chart's line 2 TO A STRAIGHT FLUSH, 4 WAYS\./);
    hand = await handPart(page);
    assert.equal(hand.includes("0.3648"), false, hand);
    // 3c, Jd and 4d thrown: 9h Th, the best hold; nothing said of the
    // marks while they rest, then drawn.
    await page.keyboard.type("345");
    await new Promise((resolve) => setTimeout(resolve, 2500));
    assert.doesNotMatch(await page.$eval("#announcements", (log) => log.textContent),
                        /Coach: your marks|best: keep/);
    await page.keyboard.press("Enter");
    await waitForTextOf(page, "#coach", /✓ best, hinted\nBEST HOLD +0\.3648/);
    await waitForTextOf(page, "#announcements", /Coach: your hold was best\./, 20000);
    const record = await page.evaluate(() => localStorage.getItem("drawpoker.progress"));
    assert.match(record, /^drawpoker progress 1\nhand \d{4}-\d\d-\d\d \d\d:\d\d:\d\d [+-]\d{4} \| quiz high 1 \| 9h Th 3c Jd 4d \| best hinted \| kept 12 /);

    // After a reload the record is still there, as the dialog shows.
    await page.reload({ waitUntil: "load" });
    await waitForTextOf(page, "#coach", /QUIZ/);
    await openProgress(page);
    await waitForTextOf(page, "#progress-figures", /Every hand kept/);
    const figures = await page.$eval("#progress-figures", (f) => f.innerText);
    assert.match(figures, /all\s+1\s+0\.0\s+0\.00\s+1\s+0/);
    assert.match(figures, /in the quiz\s+1/);

    // Export: the record as the terminal's own file.
    await page.evaluate(() => {
        window.exported = null;
        const make = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
            window.exported = blob;
            return make(blob);
        };
    });
    await page.click("#progress-export");
    const exported = await page.evaluate(() => window.exported.text());
    assert.equal(exported, record);

    // Import: a record the terminal wrote takes the page's place.
    const input = await page.$("#progress-import");
    await input.uploadFile(terminalRecord);
    await waitForTextOf(page, "#progress-note", /Imported progress\.txt\./);
    await waitForTextOf(page, "#progress-figures", /all\s+58\s/);
    assert.equal(await page.evaluate(() => localStorage.getItem("drawpoker.progress")),
                 fs.readFileSync(terminalRecord, "utf8"));
    // Days enough for the plot, said in words too.
    assert.equal(await page.$eval("#progress-plot", (p) => p.hidden), false);
    assert.match(await page.$eval("#progress-plot svg", (s) => s.getAttribute("aria-label")),
                 /^Mistakes per 100 hands, day by day, from 2025-02-20 \(12\.0\) to 2025-03-03/);
    // A file of a newer version is turned away.
    const newer = path.join(fs.mkdtempSync(path.join(require("os").tmpdir(), "drawpoker-")), "newer.txt");
    fs.writeFileSync(newer, "drawpoker progress 2\n");
    await input.uploadFile(newer);
    await waitForTextOf(page, "#progress-note", /newer version \(2\)/);

    // The drill, from the dialog: the margin counts its round down.
    await page.click("#progress-drill");
    await page.waitForFunction(() => !document.getElementById("progress").open);
    await waitForTextOf(page, "#coach", /DRILL 10 LEFT/);
    await page.keyboard.press("Enter");
    await waitForTextOf(page, "#screen-text", /C=Change Coin/);
    await page.keyboard.press("Enter");
    await waitForTextOf(page, "#coach", /YOUR HOLD\n/);
    await page.keyboard.press("Enter");
    await waitForTextOf(page, "#coach", /DRILL  9 LEFT/);
    assert.match(await page.evaluate(() => localStorage.getItem("drawpoker.progress")),
                 /\nhand [^\n]* \| drill high 1 \| [^\n]*\n$/);
    assert.deepEqual(problems, []);
    await page.close();
});
