// The page for a player who cannot see it: a hand played from the
// announcements alone, the screen's text kept out of every live region, the
// touch keys' names, the screen's focus outline, and axe-core's audit of the
// help screen, the table and the coach.
//
//     node tests/web/a11y_test.js build-web/site
"use strict";

const assert = require("node:assert/strict");
const { describe, test } = require("node:test");
const { siteFolder, serveAndLaunch } = require("./harness");

const site = siteFolder("a11y_test");

const uprightPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const ranks = ["ace", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
               "jack", "queen", "king"];
const suits = { hearts: "♥", diamonds: "♦", clubs: "♣", spades: "♠" };
const rankOnScreen = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"];

let server;
let url;
let chromium;
serveAndLaunch(site, (up) => ({ server, url, chromium } = up));

// Every line the announcements' log gains, as a screen reader is handed it:
// watched from the document's start, whatever runs first, and in the game's
// own document only (a document without the log hears nothing).
function listen() {
    window.heard = [];
    new MutationObserver((changes) => {
        for (const change of changes) {
            if (change.target.id === "announcements") {
                for (const node of change.addedNodes) {
                    window.heard.push(node.textContent);
                }
            }
        }
    }).observe(document, { childList: true, subtree: true });
}

async function openGame(viewport = { width: 1280, height: 800 }) {
    const page = await chromium.browser.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    await page.evaluateOnNewDocument(listen);
    await page.setViewport(viewport);
    await page.goto(url, { waitUntil: "load" });
    page.problems = problems;
    page.readFrom = 0;
    await hear(page, /^Help screen/);
    return page;
}

// The next line heard that matches, after those already read; the failure
// shows what was heard.
async function hear(page, pattern, timeout = 15000) {
    try {
        const at = await page.waitForFunction((from, source) => {
            const index = window.heard.findIndex((line, i) => i >= from && new RegExp(source).test(line));
            return index >= 0 ? { index } : false;
        }, { timeout, polling: 20 }, page.readFrom, pattern.source);
        const { index } = await at.jsonValue();
        page.readFrom = index + 1;
        return page.evaluate((i) => window.heard[i], index);
    } catch (error) {
        const heard = await page.evaluate(() => window.heard);
        throw new Error(`never heard ${pattern}; heard:\n  ${heard.join("\n  ")}`);
    }
}

const heardAll = (page) => page.evaluate(() => window.heard);

// A card said as "ten of clubs", as rank 1..13 and suit glyph.
function cardOf(words) {
    const match = /^(\w+) of (\w+)$/.exec(words);
    assert.ok(match && ranks.includes(match[1]) && suits[match[2]], `not a card: "${words}"`);
    return { rank: ranks.indexOf(match[1]) + 1, suit: suits[match[2]], words };
}

// The five cards as the screen's text shows them: the rank on each card's
// top row, the first suit glyph in its rows.
async function cardsOnScreen(page) {
    const lines = (await page.$eval("#screen-text", (element) => element.textContent)).split("\n");
    return [2, 8, 14, 20, 26].map((column) => {
        const rows = lines.slice(15, 22).map((line) => [...line].slice(column - 1, column + 4).join(""));
        const suit = rows.join("").match(/[♥♦♣♠]/);
        return `${rows[0].trim()}${suit ? suit[0] : "?"}`;
    });
}

const asOnScreen = (cards) => cards.map((card) => `${rankOnScreen[card.rank - 1]}${card.suit}`);

// The audit's serious and critical findings, each with where it was found.
async function auditFindings(page) {
    await page.addScriptTag({ path: require.resolve("axe-core/axe.min.js") });
    const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
    return results.violations
        .filter((violation) => violation.impact === "serious" || violation.impact === "critical")
        .map((violation) => `${violation.id} (${violation.impact}): ${violation.help} at ` +
             violation.nodes.map((node) => node.target.join(" ")).join(", "));
}

describe("the page for a player who cannot see it", () => {
    // A control as a screen reader finds it: by its role and its name in
    // the accessibility tree, never by an id or a place on the page.
    const control = async (page, role, name) => {
        const found = await page.$(`aria/${name}[role="${role}"]`);
        assert.ok(found, `no ${role} named "${name}"`);
        return found;
    };
    const tapKey = async (page, name) => (await control(page, "button", name)).tap();

    // Three hands on a phone, each step taken from what was heard: keeps a
    // pair or better, else the highest card, and draws the rest; the
    // screen only checks what was heard. The coach comes in for the third.
    test("three hands played from the announcements and the accessibility tree alone", async (t) => {
        const page = await openGame(uprightPhone);
        const enter = "Enter, deal or draw";
        await tapKey(page, enter);
        await hear(page, /^High poker, quarters: bet 1 coin, purse \$9\.75\.$/);
        await hear(page, /^Enter deals; B raises the bet; C changes the coin; F10 for help\.$/);
        // The coin notes off: a big win then counts up at once.
        await tapKey(page, "S, sound on or off");
        await hear(page, /^Sound off\.$/);
        await tapKey(page, "F3, next card-back colour");
        await hear(page, /^Card backs now \w+\.$/);

        for (let hand = 1; hand <= 3; hand++) {
            if (hand === 3) {
                const coach = await control(page, "checkbox", "Coach");
                await coach.tap();
                await hear(page, /^Coach on/);
            }
            const before = (await heardAll(page)).length;
            await tapKey(page, enter);
            const dealt = await hear(page, /^Your cards: /);
            const cards = /^Your cards: (.*)\.$/.exec(dealt)[1].split(", ").map(cardOf);
            assert.equal(cards.length, 5, dealt);
            assert.deepEqual(await cardsOnScreen(page), asOnScreen(cards), "the cards heard are not those shown");
            await hear(page, hand === 1 ? /^1 to 5 drops a card or keeps it again; Enter draws\.$/ : /^1 to 5 drop, Enter draws\.$/);
            assert.ok((await heardAll(page)).length - before <= 3, "the deal was told in more than its cards and the keys");

            const count = (rank) => cards.filter((card) => card.rank === rank).length;
            const paired = cards.map((card) => count(card.rank) >= 2);
            const highest = cards.reduce((best, card, k) =>
                ((card.rank === 1 ? 14 : card.rank) > (cards[best].rank === 1 ? 14 : cards[best].rank) ? k : best), 0);
            const drop = cards.map((card, k) => (paired.some(Boolean) ? !paired[k] : k !== highest));
            const marked = (k, how) => new RegExp(`^${cards[k].words[0].toUpperCase()}${cards[k].words.slice(1)} ${how}, card ${k + 1}\\.$`);
            // A mark taken back is told too.
            const kept = drop.indexOf(false);
            await tapKey(page, `${kept + 1}, drop or keep card ${kept + 1}`);
            await hear(page, marked(kept, "dropped"));
            await tapKey(page, `${kept + 1}, drop or keep card ${kept + 1}`);
            await hear(page, marked(kept, "kept"));
            for (const [k, dropped] of drop.entries()) {
                if (dropped) {
                    await tapKey(page, `${k + 1}, drop or keep card ${k + 1}`);
                    await hear(page, marked(k, "dropped"));
                }
            }
            if (hand === 3) {
                // The coach's word on the marks, once they rest: on a slow
                // machine a pause between two taps may have brought it.
                const marksTold = page.readFrom;
                page.readFrom = before;
                await hear(page, /^Coach: your marks (are a best hold|cost \d\.\d{4} a coin bet; best: (keep the .+|stand pat|draw five new cards))\.$/);
                page.readFrom = Math.max(page.readFrom, marksTold);
            }

            await tapKey(page, enter);
            const drawn = await hear(page, /^(Drawn: |You stand pat\.$)/);
            const replaced = drawn.startsWith("You") ? [] : /^Drawn: (.*)\.$/.exec(drawn)[1].split("; ").map((part) => {
                const [, position, words] = /^card (\d), (.*)$/.exec(part);
                return { k: Number(position) - 1, card: cardOf(words) };
            });
            assert.deepEqual(replaced.map((r) => r.k), drop.flatMap((d, k) => (d ? [k] : [])));
            const final = cards.map((card, k) => (replaced.find((r) => r.k === k) || { card }).card);

            const result = await hear(page, /you win|^No win/);
            if (result.startsWith("No win")) {
                assert.equal(result.replace(/; purse.*/, ""), `No win with ${final.map((card) => card.words).join(", ")}`);
            }
            const purse = /purse (-?\$\d+\.\d\d)\.$/.exec(result);
            assert.ok(purse, `no purse in "${result}"`);
            if (hand === 3) {
                await hear(page, /^Coach: (your hold was best|best was to .+; yours gave up \d+\.\d{4} a coin bet)\.$/);
            }
            await hear(page, /^Any key plays again; Esc quits\.$/);
            assert.deepEqual(await cardsOnScreen(page), asOnScreen(final), "the hand heard is not the one shown");
            const shownPurse = (await page.$eval("#screen-text", (element) => element.textContent)).split("\n")[16];
            assert.ok(shownPurse.includes(purse[1]), `heard ${purse[1]}, the screen shows "${shownPurse}"`);
            if (hand < 3) {
                await tapKey(page, enter);
                await hear(page, /^New hand: bet 1 coin, purse .*\. Enter deals, B raises, C the coin, F10 help\.$/);
            }
        }

        await tapKey(page, "Esc, end the game");
        await hear(page, /^Quit\? Y or N\.$/);
        await tapKey(page, "N, no");
        await hear(page, /^New hand: bet 1 coin, purse /);
        await tapKey(page, "F10, help");
        await hear(page, /^Help screen/);
        // The end, and another game: the key that leaves the help counts.
        await tapKey(page, "Esc, end the game");
        await hear(page, /^Quit\? Y or N\.$/);
        await tapKey(page, "Y, yes");
        await hear(page, /^Game over\. Any key starts a new game with \$10\.00\.$/);
        await (await control(page, "button", "Play again")).tap();
        await hear(page, /^Help screen/);
        (await control(page, "checkbox", "Coach")).tap();  // leave it as found
        await hear(page, /^Coach off\.$/);
        for (const line of await heardAll(page)) {
            t.diagnostic(`heard: ${line}`);
        }
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    // Tab takes the touch keys as they stand, row by row.
    test("Tab takes the touch keys in the order they are seen", async () => {
        const page = await openGame(uprightPhone);
        const seen = await page.$$eval("#touch-keys button", (buttons) => buttons
            .map((button) => ({ key: button.textContent, box: button.getBoundingClientRect() }))
            .sort((one, other) => one.box.top - other.box.top || one.box.left - other.box.left)
            .map((button) => button.key));
        const tabbed = [];
        for (let tabs = 0; tabs < 40 && tabbed.length < seen.length; tabs++) {
            await page.keyboard.press("Tab");
            const key = await page.evaluate(() => (document.activeElement.dataset || {}).key && document.activeElement.textContent);
            if (key) {
                tabbed.push(key);
            }
        }
        assert.deepEqual(tabbed, seen);
        await page.close();
    });

    test("the screen's text is there to read, out of every live region", async () => {
        const page = await openGame();
        const regions = await page.evaluate(() => {
            const text = document.getElementById("screen-text");
            const live = (element) => element.closest("[aria-live], [role=log], [role=status], [role=alert]");
            const log = document.getElementById("announcements");
            return { text: live(text) === null, hidden: text.closest("[aria-hidden=true]") === null,
                     words: text.textContent.length, log: log.getAttribute("role") };
        });
        assert.deepEqual(regions, { text: true, hidden: true, words: regions.words, log: "log" });
        assert.ok(regions.words > 500, "the screen's text is missing");

        // A deal rewrites the screen some 36 times; the log gains its sentences.
        await page.keyboard.press("Enter");
        await hear(page, /^High poker/);
        const before = (await heardAll(page)).length;
        await page.keyboard.press("Enter");
        await hear(page, /^1 to 5 drops a card/);
        assert.equal((await heardAll(page)).length - before, 2);
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    test("the touch keys say what they do, and the screen shows where the keys go", async () => {
        const page = await openGame(uprightPhone);
        const named = await page.$$eval("#touch-keys button", (buttons) =>
            buttons.map((button) => ({ label: button.textContent, name: button.getAttribute("aria-label") })));
        for (const { label, name } of named) {
            // The name begins with the label seen, so a spoken "tap F4" finds it.
            assert.ok(name && name.startsWith(`${label}, `) && name.length > label.length + 2,
                      `${label} is named "${name}"`);
        }
        assert.equal(new Set(named.map((key) => key.name)).size, named.length, "two keys share a name");
        assert.equal(named.find((key) => key.label === "F4").name, "F4, lowball or high poker");

        const desk = await openGame();
        await desk.keyboard.press("Tab");
        await desk.keyboard.down("Shift");
        await desk.keyboard.press("Tab");
        await desk.keyboard.up("Shift");
        // Drawn round the screen's box: the canvas itself is scaled.
        const outline = await desk.$eval("#screen", (canvas) => {
            const style = getComputedStyle(canvas.parentElement);
            return { focused: document.activeElement === canvas, style: style.outlineStyle,
                     width: parseFloat(style.outlineWidth) };
        });
        assert.equal(outline.focused, true);
        assert.equal(outline.style, "solid");
        assert.ok(outline.width >= 2, `an outline of ${outline.width}px`);
        await page.close();
        await desk.close();
    });

    test("axe finds nothing serious on the help screen, the table and the coach", async () => {
        const page = await openGame();
        assert.deepEqual(await auditFindings(page), [], "the help screen");
        await page.keyboard.press("Enter");
        await hear(page, /^High poker/);
        assert.deepEqual(await auditFindings(page), [], "the table");

        await page.click("#coach-toggle");
        await page.keyboard.press("Enter");
        await hear(page, /^Your cards: /);
        await page.waitForFunction(() => /BEST HOLD/.test(document.getElementById("coach").textContent));
        assert.deepEqual(await auditFindings(page), [], "the coach");
        // The coach's verdict follows the result.
        await page.keyboard.press("Enter");
        await hear(page, /you win|^No win/);
        await hear(page, /^Coach: (your hold was best|best was to .+; yours gave up \d+\.\d{4} a coin bet)\.$/);
        assert.deepEqual(await auditFindings(page), [], "the coach's verdict");
        await page.click("#coach-toggle");  // leave it as found

        const phone = await openGame(uprightPhone);
        await phone.tap("#touch-keys button[data-key='Enter']");
        await hear(phone, /^High poker/);
        assert.deepEqual(await auditFindings(phone), [], "the table on a phone, its keys showing");
        assert.deepEqual(page.problems, []);
        await page.close();
        await phone.close();
    });
});
