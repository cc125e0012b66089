// The browser build played in the system's headless Chromium: the help
// screen, the table and its option keys, a hand dealt and drawn, the end and
// another game, the touch keys on a phone and what each sends, the coach's
// panel, and the pixels of a card and of the help box against golden PNGs
// (UPDATE_GOLDEN=1 rewrites them).
//
//     node tests/web/browser_test.js build-web/site
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { describe, test } = require("node:test");
const { siteFolder, serveAndLaunch, stoppedClock } = require("./harness");
const png = require("./png");

const site = siteFolder("browser_test");
const goldenDir = path.join(__dirname, "golden");
const updateGolden = process.env.UPDATE_GOLDEN === "1";


// The last line the betting phase writes: the table stands and waits.
const betting = /C=Change Coin B=Raise Bet F10=Help/;
const uprightPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const sidewaysPhone = { ...uprightPhone, width: 844, height: 390 };
const touchLabels = ["F1", "F2", "F3", "F4", "F5", "F6", "F7", "F10", "Esc", "Enter",
                     "1", "2", "3", "4", "5", "S", "C", "B", "Y", "N"];

let server;
let url;
let chromium;
serveAndLaunch(site, (up) => ({ server, url, chromium } = up));

async function openGame(viewport = { width: 1280, height: 800 }) {
    const page = await chromium.browser.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    await page.evaluateOnNewDocument(stoppedClock);
    await page.setViewport(viewport);
    await page.goto(url, { waitUntil: "load" });
    await waitForText(page, /PRESS Any Key To Start/);
    page.problems = problems;
    return page;
}

function textOf(page, id) {
    return page.$eval(`#${id}`, (element) => element.textContent);
}

// Until the element's text matches; the failure shows what it does show.
async function waitForTextOf(page, id, what, pattern, timeout) {
    try {
        await page.waitForFunction(
            (id, source, flags) => new RegExp(source, flags).test(document.getElementById(id).textContent),
            { timeout, polling: 20 }, id, pattern.source, pattern.flags);
    } catch (error) {
        throw new Error(`the ${what} never showed ${pattern}; it shows:\n${await textOf(page, id)}`);
    }
}

const screenText = (page) => textOf(page, "screen-text");
const panelText = (page) => textOf(page, "coach");
const waitForText = (page, pattern, timeout = 10000) => waitForTextOf(page, "screen-text", "screen", pattern, timeout);
const waitForPanel = (page, pattern, timeout = 10000) => waitForTextOf(page, "coach", "panel", pattern, timeout);

// Where the screen, the panel, the page's controls and each touch key
// stand, and whether the panel is shown.
function layout(page) {
    return page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
        const touchKeys = [...document.querySelectorAll("#touch-keys button:not([hidden])")]
            .map((button) => ({ label: button.textContent, ...button.getBoundingClientRect().toJSON() }));
        return { screen: box("screen"), coach: box("coach"), keys: box("touch-keys"), touchKeys,
                 mute: box("mute"), coachToggle: box("coach-toggle"),
                 shown: !document.getElementById("coach").hidden };
    });
}

function within(box, viewport) {
    return box.width > 0 && box.left >= 0 && box.top >= 0 && box.right <= viewport.width && box.bottom <= viewport.height;
}

function overlap(one, other) {
    return one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
}

const spans = (box) => `${box.left}..${box.right} x ${box.top}..${box.bottom}`;

// Ticks or clears "Coach" as a player would; the page remembers it.
async function setCoach(page, on) {
    if (await page.$eval("#coach-on", (box) => box.checked) !== on) {
        await page.click("#coach-toggle");
    }
}

async function line(page, row) {
    return (await screenText(page)).split("\n")[row - 1] || "";
}

// The ranks of the hand as "9 10 3 ...", from the cards' top rows.
async function handOnScreen(page) {
    const top = await line(page, 16);
    return [2, 8, 14, 20, 26].map((column) => {
        const face = top.substring(column - 1, column + 4);
        return face.substring(0, 2).trim();
    }).join(" ");
}

async function canvasPixels(page, x, y, width, height) {
    const data = await page.evaluate((x, y, width, height) => {
        const context = document.getElementById("screen").getContext("2d");
        const pixels = context.getImageData(x, y, width, height).data;
        let text = "";
        for (let i = 0; i < pixels.length; i += 0x8000) {
            text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
        }
        return btoa(text);
    }, x, y, width, height);
    return Buffer.from(data, "base64");
}

async function matchesGolden(page, name, x, y, width, height) {
    const pixels = await canvasPixels(page, x, y, width, height);
    const file = path.join(goldenDir, name);
    if (updateGolden) {
        fs.mkdirSync(goldenDir, { recursive: true });
        fs.writeFileSync(file, png.encode(width, height, pixels));
        return;
    }
    assert.ok(fs.existsSync(file), `no golden ${name}; run with UPDATE_GOLDEN=1 to make it`);
    const golden = png.decode(fs.readFileSync(file));
    assert.equal(`${golden.width}x${golden.height}`, `${width}x${height}`, `${name}: size`);
    const differing = png.differingPixels(golden.pixels, pixels);
    if (differing.length > 0) {
        const actual = path.join(path.dirname(site), `actual-${name}`);
        fs.writeFileSync(actual, png.encode(width, height, pixels));
        assert.fail(`${name}: ${differing.length} pixels differ, the first at ` +
                    `${differing[0] % width},${Math.floor(differing[0] / width)}; see ${actual}`);
    }
}

describe("drawpoker in a browser", () => {
    test("the help screen, the table, F4 and F5 without a reload", async () => {
        const page = await openGame();
        const help = await screenText(page);
        assert.match(help, /┌─+┐/);
        assert.match(help, /Play LOWBALL +PRESS +F4/);
        assert.equal(help.split("\n").length, 25);
        const reader = await page.$eval("#screen-text", (element) => ({
            live: element.getAttribute("aria-live"),
            width: element.getBoundingClientRect().width,
        }));
        assert.deepEqual(reader, { live: null, width: 1 }, "the text is for screen readers only");
        await page.evaluate(() => { window.notReloaded = true; });

        // Enter on the help screen only leaves it: it does not deal.
        await page.keyboard.press("Enter");
        await waitForText(page, betting);
        assert.match(await line(page, 4), /ROYAL FLUSH +│250│500│750│¼K\$│1K\$│/);
        assert.match(await line(page, 16), /PURSE│$/);
        assert.match(await line(page, 17), /\$9\.75│$/);
        assert.doesNotMatch(await screenText(page), /♥|♦|♣|♠/, "the cards stay face down");

        await page.keyboard.press("F4");
        await waitForText(page, /6-4321 SAME SUIT/);
        await page.keyboard.press("F4");
        await waitForText(page, /ROYAL FLUSH/);

        await page.keyboard.press("F5");
        await waitForText(page, /SLOW DOWN DEAL/);
        assert.equal(await page.evaluate(() => window.notReloaded), true, "F5 reloaded the page");
        await page.keyboard.press("F6");
        await waitForText(page, /FAST DEAL/);
        await page.keyboard.press("F1");
        await page.keyboard.press("F10");
        await waitForText(page, /Display this Screen/);
        await page.keyboard.press("x");
        await waitForText(page, /QUARTERS BET/);
        assert.equal(await page.evaluate(() => window.notReloaded), true);
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    test("a first visit asks once for the game's code, taken up from its preload, and once for the page's script", async () => {
        const context = await chromium.browser.createBrowserContext();
        const page = await context.newPage();
        await page.setCacheEnabled(false);
        const asked = [];
        page.on("request", (request) => asked.push(new URL(request.url()).pathname));
        await page.goto(url, { waitUntil: "load" });
        await waitForText(page, /PRESS Any Key To Start/);
        const count = (name) => asked.filter((file) => file === name).length;
        // A preload the fetch does not match (another mode or credentials)
        // is a second download of the whole game.
        assert.equal(count("/drawpoker.wasm"), 1, asked.join(" "));
        assert.deepEqual(asked.filter((file) => file.endsWith(".js")).sort(),
                         ["/drawpoker.js", "/faults.js", "/main.js"]);
        await context.close();
    });

    test("a hand dealt and drawn, then Esc, Y and Play again", async () => {
        const page = await openGame();
        await page.keyboard.press("Enter");
        await waitForText(page, betting);
        await page.keyboard.press("Enter");
        await waitForText(page, /♥|♦|♣|♠/);
        await page.waitForFunction(() => !/XXXXX/.test(document.getElementById("screen-text").textContent));
        assert.equal(await handOnScreen(page), "9 10 3 J 4");

        // Throw away the three and the four, typed ahead in one go.
        await page.evaluate(() => window.testClock.run());
        await page.keyboard.type("35");
        await waitForText(page, /HOLD +HOLD +DROP +HOLD +DROP/);
        await page.keyboard.press("Enter");
        await waitForText(page, /ANY KEY TO PLAY AGAIN OR ESC TO QUIT/, 15000);
        assert.match(await line(page, 16), /PURSE/);

        await page.keyboard.press("Escape");
        await waitForText(page, /QUIT\? +ARE YOU SURE\? Y\/N/);
        await page.keyboard.press("y");
        await page.waitForSelector("#play-again:not([hidden])");
        assert.equal(await screenText(page), "");
        const corner = await canvasPixels(page, 0, 0, 1, 1);
        assert.deepEqual([...corner.subarray(0, 3)], [0, 0, 0], "the screen is cleared to black");

        // Any key starts a fresh game from the help screen with $10.00.
        await page.keyboard.press("n");
        await waitForText(page, /PRESS Any Key To Start/);
        assert.equal(await page.$eval("#play-again", (button) => button.hidden), true);
        await page.keyboard.press("Enter");
        await waitForText(page, /HANDS/);
        assert.match(await line(page, 17), /\$9\.75│$/);
        assert.match(await line(page, 20), / 1  │$/);
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    test("a hidden tab keeps its keys, in order", async () => {
        const page = await openGame();
        const other = await chromium.browser.newPage();
        await other.bringToFront();
        assert.equal(await page.evaluate(() => document.visibilityState), "hidden");
        // Typed ahead of the table, three different keys: the help key, then
        // halves for quarters, then the sound off. A key lost, repeated or
        // taken before the help key would leave some other table.
        await page.keyboard.press("Enter");
        await page.keyboard.press("c");
        await page.keyboard.press("s");
        await waitForText(page, /SOUND OFF/);
        await other.close();
        await page.bringToFront();
        assert.match(await line(page, 2), /HALVES BET/);
        assert.match(await line(page, 17), /\$9\.50│$/);
        assert.match(await line(page, 24), /SOUND OFF/);
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    test("a wrong key sounds a square tone, and Mute silences the page", async () => {
        const page = await openGame();
        await page.evaluate(() => {
            window.tones = [];
            const start = OscillatorNode.prototype.start;
            OscillatorNode.prototype.start = function (...args) {
                window.tones.push({ type: this.type, hz: this.frequency.value });
                return start.apply(this, args);
            };
        });
        await page.keyboard.press("Enter");
        await waitForText(page, betting);
        await page.keyboard.press("Enter");
        await waitForText(page, /HOLD +HOLD +HOLD +HOLD +HOLD/);
        await page.keyboard.press("x");
        await page.waitForFunction(() => window.tones.length > 0);
        assert.deepEqual(await page.evaluate(() => window.tones), [{ type: "square", hz: 100 }]);

        await page.click("#mute");
        assert.equal(await page.$eval("#mute", (button) => button.getAttribute("aria-pressed")), "true");
        await page.keyboard.press("x");
        await page.keyboard.press("1");
        await waitForText(page, /DROP/);
        assert.equal(await page.evaluate(() => window.tones.length), 1, "a muted page sounded");
        await page.click("#mute");  // the page remembers it; leave it as found
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    test("the touch keys on a phone", async () => {
        const page = await openGame(uprightPhone);
        const labels = await page.$$eval("#touch-keys button", (buttons) =>
            buttons.filter((button) => button.getBoundingClientRect().height > 0).map((button) => button.textContent));
        assert.deepEqual([...labels].sort(), [...touchLabels].sort());
        const sizes = await page.$$eval("#touch-keys button:not([hidden])", (buttons) =>
            buttons.map((button) => button.getBoundingClientRect()).map((box) => [box.width, box.height]));
        for (const [width, height] of sizes) {
            assert.ok(width >= 40 && height >= 44, `a key of ${width}x${height} is too small for a thumb`);
        }
        const screen = await page.$eval("#screen", (canvas) => canvas.getBoundingClientRect().toJSON());
        assert.ok(screen.left >= 0 && screen.right <= 390 && screen.width >= 350,
                  `the screen spans ${screen.left}..${screen.right} of 390`);

        const tap = (label) => page.evaluate((label) => {
            [...document.querySelectorAll("#touch-keys button")].find((b) => b.textContent === label).click();
        }, label);
        await page.tap("#touch-keys button[data-key='Enter']");
        await waitForText(page, betting);
        await tap("B");
        await waitForText(page, /\$9\.50/);
        await tap("F10");
        await waitForText(page, /Display this Screen/);
        await tap("5");
        await waitForText(page, /QUARTERS BET/);
        await tap("Esc");
        await waitForText(page, /QUIT\?/);
        await tap("N");
        await page.waitForFunction(() => !/QUIT\?/.test(document.getElementById("screen-text").textContent));
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    // A touch key must send the game what the keyboard's key of its label
    // sends: each label pressed on the keyboard, then tapped, and the two
    // keys the game took compared.
    test("every touch key is the game's key its label names", async () => {
        const page = await openGame(uprightPhone);
        await page.evaluate(() => {
            window.gameKeys = [];
            const bridge = window.drawpokerPage;
            const { waitKey } = bridge;
            const taken = (key) => {
                if (key >= 0) {
                    window.gameKeys.push(key);
                }
                return key;
            };
            bridge.waitKey = (wakeUp) => waitKey((key) => wakeUp(taken(key)));
        });
        // The wait of the help screen began before the watch; from the
        // table's on, every key the game takes is seen.
        await page.keyboard.press("Enter");
        await waitForText(page, betting);
        await page.evaluate(() => { window.gameKeys = []; });

        const keyboardName = { Esc: "Escape" };
        // Esc last: a Y after it would end the game, which takes no keys.
        const labels = [...touchLabels.filter((label) => label !== "Esc"), "Esc"];
        const buttons = await page.$$("#touch-keys button:not([hidden])");
        const byLabel = new Map();
        for (const button of buttons) {
            byLabel.set(await button.evaluate((b) => b.textContent), button);
        }
        const takenAll = (count) => page.waitForFunction((count) => window.gameKeys.length >= count,
                                                         { timeout: 10000, polling: 20 }, count);
        for (const [at, label] of labels.entries()) {
            await page.keyboard.press(keyboardName[label] || label);
            await takenAll(2 * at + 1);
            await byLabel.get(label).tap();
            await takenAll(2 * at + 2);
        }
        const keys = await page.evaluate(() => window.gameKeys);
        assert.equal(keys.length, 2 * labels.length, `the game took ${keys}`);
        const sent = labels.map((label, at) => `${label} ${keys[2 * at + 1]}`);
        const pressed = labels.map((label, at) => `${label} ${keys[2 * at]}`);
        assert.deepEqual(sent, pressed, "a touch key sent another key than the keyboard's");
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    // The deal of the stopped clock is 9h Th 3c Jd 4d; drawpoker-odds gives
    // 9h Th as the best hold at 0.364847 a coin and 9h Th Jd at 0.296947, so
    // holding that gives up 0.067900 a coin.
    test("the Coach checkbox: off at first, then the best hold and the value of the marks", async () => {
        const page = await openGame();
        assert.equal(await page.$eval("#coach-on", (box) => box.checked), false);
        assert.equal((await layout(page)).shown, false);

        await page.click("#coach-toggle");
        assert.equal(await page.$eval("#coach-on", (box) => box.checked), true);
        assert.equal(await page.evaluate(() => document.activeElement.id), "screen", "the keys left the game");
        await waitForPanel(page, /SESSION +0 HANDS/);
        assert.match(await screenText(page), /PRESS Any Key To Start/);

        await page.keyboard.press("Enter");
        await waitForText(page, betting);
        await page.keyboard.press("Enter");
        await waitForPanel(page, /BEST HOLD/);
        const dealt = (await panelText(page)).split("\n");
        // Lines 3 and 4 name the best hold's chart line whole, over two
        // rows of the panel's 19 columns; 7 says the player's is on none.
        assert.deepEqual([0, 1, 2, 3, 4, 5, 6, 7, 8].map((i) => dealt[i]), [
            "HIGH POKER   1 COIN", "EV per coin bet",
            "BEST HOLD    0.3648", "2 TO A STRAIGHT", "FLUSH, 4 WAYS", "9♥ 10♥ -- -- --",
            "YOUR HOLD    0.0000", "not on the chart  =", "9♥ 10♥ 3♣ J♦ 4♦",
        ]);
        await page.evaluate(() => window.testClock.run());
        await page.keyboard.type("35");
        await waitForPanel(page, /YOUR HOLD +0\.2969\n(.*\n){1,2}9♥ 10♥ -- J♦ --\n✗ costs 0\.0679/);

        // Space on the focused checkbox hides the panel and reaches only the
        // page: the game would have sounded its wrong-key tone.
        await page.evaluate(() => {
            window.tones = 0;
            const start = OscillatorNode.prototype.start;
            OscillatorNode.prototype.start = function (...args) {
                window.tones += 1;
                return start.apply(this, args);
            };
        });
        await page.focus("#coach-on");
        await page.keyboard.press("Space");
        assert.equal((await layout(page)).shown, false);
        assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
        // Ticked again, the coach takes up the hand on the table with its marks.
        await page.click("#coach-toggle");
        await waitForPanel(page, /BEST HOLD +0\.3648\n(.*\n){2,3}YOUR HOLD +0\.2969/);
        assert.match(await screenText(page), /HOLD +HOLD +DROP +HOLD +DROP/);
        assert.equal(await page.evaluate(() => window.tones), 0, "the game heard the toggle");

        await page.keyboard.press("Enter");
        await waitForPanel(page, /✗ cost 0\.0679/, 15000);
        await waitForPanel(page, /SESSION +1 HAND\nmistakes +1\n/);

        // Another game has a coach of its own.
        await waitForText(page, /ANY KEY TO PLAY AGAIN/, 15000);
        await page.keyboard.press("Escape");
        await waitForText(page, /QUIT\?/);
        await page.keyboard.press("y");
        await page.waitForSelector("#play-again:not([hidden])");
        assert.equal(await panelText(page), "");
        await page.keyboard.press("n");
        await waitForText(page, /PRESS Any Key To Start/);
        await waitForPanel(page, /SESSION +0 HANDS/);

        await page.reload({ waitUntil: "load" });
        await waitForText(page, /PRESS Any Key To Start/);
        assert.equal(await page.$eval("#coach-on", (box) => box.checked), true, "the page forgot the coach");
        assert.equal((await layout(page)).shown, true);
        await waitForPanel(page, /SESSION +0 HANDS/);
        await setCoach(page, false);  // leave it as found
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    test("the panel beside the screen on a laptop and below it on a phone", async () => {
        const laptop = await openGame();
        await setCoach(laptop, true);
        const wide = await layout(laptop);
        assert.equal(wide.screen.width, 1080, "the screen left the PC's shape at whole pixels");
        assert.ok(wide.coach.left >= wide.screen.right && wide.coach.right <= 1280,
                  `the panel spans ${wide.coach.left}..${wide.coach.right} beside a screen ending at ${wide.screen.right}`);
        assert.ok(wide.coach.top < wide.screen.bottom && wide.coach.bottom > wide.screen.top,
                  "the panel is not beside the screen");

        assert.deepEqual(laptop.problems, []);
        await laptop.close();

        const phone = await openGame(uprightPhone);
        const narrow = await layout(phone);
        assert.equal(narrow.shown, true, "the phone's page forgot the coach");
        assert.ok(narrow.coach.top >= narrow.screen.bottom && narrow.coach.right <= 390,
                  `the panel at ${narrow.coach.top} is not below the screen ending at ${narrow.screen.bottom}`);
        assert.ok(narrow.keys.top >= narrow.coach.bottom && narrow.keys.bottom <= 844,
                  `the touch keys span ${narrow.keys.top}..${narrow.keys.bottom} of 844`);
        await phone.tap("#touch-keys button[data-key='Enter']");
        await waitForText(phone, betting);
        await setCoach(phone, false);  // leave it as found
        assert.deepEqual(phone.problems, []);
        await phone.close();
    });

    // Sideways the keys go beside the screen, and the panel between them.
    test("a phone held sideways: a tall screen, every key in view beside it, with and without the coach", async () => {
        for (const coached of [false, true]) {
            const page = await openGame(sidewaysPhone);
            await setCoach(page, coached);
            if (coached) {
                await waitForPanel(page, /SESSION +0 HANDS/);
            }
            const seen = await layout(page);
            const name = coached ? "with the coach" : "alone";
            assert.deepEqual(seen.touchKeys.map((key) => key.label).sort(), [...touchLabels].sort());
            // Five a row, read across: the function keys, Esc and Enter beside them, the digits.
            const reading = [...seen.touchKeys].sort((one, other) => one.top - other.top || one.left - other.left);
            assert.deepEqual(reading.map((key) => key.label), [
                "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F10", "Esc", "Enter",
                "1", "2", "3", "4", "5", "S", "C", "B", "Y", "N"], `${name}: the keys stand out of order`);
            for (const key of seen.touchKeys) {
                assert.ok(within(key, sidewaysPhone), `${name}: ${key.label} spans ${spans(key)}`);
                assert.ok(key.width >= 40 && key.height >= 44, `${name}: ${key.label} is ${key.width}x${key.height}`);
                assert.ok(!overlap(key, seen.screen), `${name}: ${key.label} lies over the screen`);
            }
            for (const [what, box] of [["the screen", seen.screen], ["Mute", seen.mute], ["Coach", seen.coachToggle]]) {
                assert.ok(within(box, sidewaysPhone), `${name}: ${what} spans ${spans(box)}`);
            }
            if (coached) {
                assert.ok(within(seen.coach, sidewaysPhone), `${name}: the panel spans ${spans(seen.coach)}`);
                assert.ok(!overlap(seen.coach, seen.screen) && !overlap(seen.coach, seen.keys), "the panel lies over the game");
                assert.ok(seen.screen.width >= 320, `${name}: the screen is only ${seen.screen.width} wide`);
            } else {
                // 800 device pixels, 2 a dot: the largest whole scale in 390 at 3x.
                assert.ok(seen.screen.height >= 266, `${name}: the screen is only ${seen.screen.height} tall of 390`);
            }
            await page.tap("#touch-keys button[data-key='Enter']");
            await waitForText(page, betting);
            await setCoach(page, false);  // leave it as found
            assert.deepEqual(page.problems, []);
            await page.close();
        }
    });

    test("Mute and Coach in view without a scroll on mid-width windows", async () => {
        for (const viewport of [{ width: 800, height: 600 }, { width: 900, height: 700 }]) {
            const page = await openGame(viewport);
            for (const coached of [false, true]) {
                await setCoach(page, coached);
                const seen = await layout(page);
                const name = `${viewport.width}x${viewport.height} ${coached ? "with" : "without"} the coach`;
                for (const [what, box] of [["the screen", seen.screen], ["Mute", seen.mute], ["Coach", seen.coachToggle]]) {
                    assert.ok(within(box, viewport), `${name}: ${what} spans ${spans(box)}`);
                }
                assert.equal(seen.screen.width, 720, `${name}: the screen left its whole pixels`);
            }
            await setCoach(page, false);  // leave it as found
            await page.close();
        }
    });

    // The deal of the stopped clock again: 9h Th 3c Jd 4d.
    test("with the Coach off nothing of it runs; ticked in the middle of a hand it takes the hand up", async () => {
        const page = await openGame();
        const panelsSent = () => page.evaluate(() => drawpokerPage.stats.panels);
        await page.keyboard.press("Enter");
        await waitForText(page, betting);
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !/XXXXX/.test(document.getElementById("screen-text").textContent));
        await page.evaluate(() => window.testClock.run());
        await page.keyboard.type("35");
        await waitForText(page, /HOLD +HOLD +DROP +HOLD +DROP/);
        assert.equal(await panelsSent(), 0, "the coach sent its lines while it was off");
        assert.equal(await panelText(page), "");

        await setCoach(page, true);
        await waitForPanel(page, /BEST HOLD +0\.3648\n(.*\n){1,2}9♥ 10♥ -- -- --\nYOUR HOLD +0\.2969\n(.*\n){1,2}9♥ 10♥ -- J♦ --/);
        assert.match(await panelText(page), /TOP FIVE/);
        await page.keyboard.press("Enter");
        await waitForPanel(page, /✗ cost 0\.0679/, 15000);
        await waitForPanel(page, /SESSION +1 HAND\n/);
        await waitForText(page, /ANY KEY TO PLAY AGAIN/, 15000);

        // Cleared, the coach empties its panel once and is gone.
        await setCoach(page, false);
        await page.waitForFunction(() => document.getElementById("coach").textContent === "");
        const sent = await panelsSent();
        await page.keyboard.press("Enter");
        await waitForText(page, betting);
        await page.keyboard.press("Enter");
        await waitForText(page, /HOLD +HOLD +HOLD +HOLD +HOLD/);
        await page.keyboard.press("Enter");
        await waitForText(page, /ANY KEY TO PLAY AGAIN/, 15000);
        assert.equal(await panelsSent(), sent, "the cleared coach still sent its lines");
        assert.equal(await panelText(page), "");
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    test("Tab reaches Mute and Coach, and the game's keys go back to the screen", async () => {
        const page = await openGame();
        const focused = () => page.evaluate(() => document.activeElement.id);
        await page.keyboard.press("Tab");
        assert.equal(await focused(), "mute");
        await page.keyboard.press("Enter");
        assert.equal(await page.$eval("#mute", (button) => button.getAttribute("aria-pressed")), "true");
        assert.equal(await focused(), "screen", "Mute kept the keys");

        await page.keyboard.press("Tab");
        await page.keyboard.press("Tab");
        assert.equal(await focused(), "coach-on");
        // Enter is not the box's key: it is the game's, and the keys go back.
        await page.keyboard.press("Enter");
        await waitForText(page, betting);
        assert.equal(await focused(), "screen");
        assert.equal(await page.$eval("#coach-on", (box) => box.checked), false);

        await page.keyboard.press("Tab");
        await page.keyboard.press("Tab");
        await page.keyboard.press("Space");
        assert.equal(await page.$eval("#coach-on", (box) => box.checked), true);
        await waitForPanel(page, /SESSION +0 HANDS/);
        await page.keyboard.press("b");
        await waitForText(page, /\$9\.50/);

        await setCoach(page, false);  // leave it as found
        await page.click("#mute");
        assert.deepEqual(page.problems, []);
        await page.close();
    });

    test("a browser that refuses storage still plays with the coach", async () => {
        const page = await chromium.browser.newPage();
        const problems = [];
        page.on("pageerror", (error) => problems.push(error.message));
        await page.evaluateOnNewDocument(() => {
            Object.defineProperty(window, "localStorage", {
                get() { throw new DOMException("storage is off", "SecurityError"); },
            });
        });
        await page.goto(url, { waitUntil: "load" });
        await waitForText(page, /PRESS Any Key To Start/);
        assert.equal(await page.$eval("#coach-on", (box) => box.checked), false);
        await page.click("#coach-toggle");
        await waitForPanel(page, /SESSION +0 HANDS/);
        await page.click("#mute");
        assert.deepEqual(problems, []);
        await page.close();
    });

    test("the help box and a card look as the PC drew them", async () => {
        const page = await openGame();
        // Rows 1..22: the help box, frames joined across the cells.
        await matchesGolden(page, "help_box.png", 0, 0, 360, 22 * 16);
        await page.keyboard.press("Enter");
        await waitForText(page, betting);
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !/XXXXX/.test(document.getElementById("screen-text").textContent));
        // The first card, the nine of hearts: rows 16..22, columns 2..6.
        await matchesGolden(page, "nine_of_hearts.png", 9, 15 * 16, 5 * 9, 7 * 16);
        await page.close();
    });
});

