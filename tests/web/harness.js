// The site served from a folder on 127.0.0.1 and opened in the system's
// headless Chromium through puppeteer-core.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync, spawn } = require("child_process");
const { after, before } = require("node:test");
const puppeteer = require("puppeteer-core");

// The project's own server (tools/serve_site.py), as make play-web runs it,
// on a free port unless one is given; server.close() stops it.
function serve(folder, port = 0) {
    const script = path.join(__dirname, "..", "..", "tools", "serve_site.py");
    const child = spawn("python3", [script, folder, "--port", String(port)],
                        { stdio: ["ignore", "pipe", "inherit"] });
    // Never left running after the tests, however they end.
    process.once("exit", () => child.kill());
    return new Promise((resolve, reject) => {
        let said = "";
        child.once("error", reject);
        child.once("exit", (code) => reject(new Error(`serve_site.py stopped (${code}) before serving`)));
        child.stdout.on("data", (data) => {
            said += data;
            const where = /http:\/\/127\.0\.0\.1:\d+\//.exec(said);
            if (where) {
                child.removeAllListeners("exit");
                const server = {
                    close: () => new Promise((done) => {
                        if (child.exitCode !== null || child.signalCode !== null) {
                            done();
                            return;
                        }
                        child.once("exit", () => done());
                        child.kill();
                    }),
                };
                resolve({ server, url: where[0] });
            }
        });
    });
}

// The system's Chromium, never a downloaded one.
function chromiumPath() {
    for (const name of ["chromium", "chromium-browser"]) {
        try {
            return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
        } catch (e) {
            // try the next name
        }
    }
    throw new Error("no chromium on PATH: install Debian's chromium package");
}

async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "drawpoker-chromium-"));
    const args = [
        "--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--autoplay-policy=no-user-gesture-required", `--user-data-dir=${profile}`,
    ];
    if (process.getuid && process.getuid() === 0) {
        args.push("--no-sandbox");
    }
    const browser = await puppeteer.launch({
        executablePath: chromiumPath(), headless: true, args, userDataDir: profile, timeout: 30000,
    });
    const close = async () => {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return { browser, close };
}

// The built site's folder, from the command line or DRAWPOKER_SITE; a run
// without one stops at once with how to give it.
function siteFolder(testName, marker = "index.html") {
    const site = process.argv[2] || process.env.DRAWPOKER_SITE;
    if (!site || !fs.existsSync(path.join(site, marker))) {
        console.error(`${testName}: give the built site folder (build-web/site) as the argument`);
        process.exit(2);
    }
    return site;
}

// One server and one Chromium for a test file: started before its first
// test, handed to `started`, and stopped after its last. Never a quiet skip:
// without a browser the tests fail.
function serveAndLaunch(site, started) {
    const up = {};
    before(async () => {
        ({ server: up.server, url: up.url } = await serve(site));
        try {
            up.chromium = await launch();
        } catch (error) {
            console.error(`Chromium could not start: ${error.message}`);
            throw error;
        }
        started(up);
    });
    after(async () => {
        if (up.chromium) {
            await up.chromium.close();
        }
        if (up.server) {
            await up.server.close();
        }
    });
}

// For evaluateOnNewDocument: the page's clock stands at noon until the test
// lets it run (window.testClock.run()), so the shuffle, seeded from the
// clock, deals the same hand every time.
function stoppedClock() {
    const RealDate = Date;
    const noon = new RealDate(2024, 0, 1, 12, 0, 0, 0).getTime();
    let startedAt = null;
    const now = () => (startedAt === null ? noon : noon + (RealDate.now() - startedAt));
    class TestDate extends RealDate {
        constructor(...args) {
            if (args.length === 0) {
                super(now());
            } else {
                super(...args);
            }
        }
        static now() {
            return now();
        }
    }
    window.Date = TestDate;
    window.testClock = { run: () => { startedAt = RealDate.now(); } };
}

// Waits until an element's text matches: its textContent, or its innerText
// (the text as it shows, a table's cells apart). On a timeout the error says
// what the element shows instead.
async function waitForElementText(page, selector, pattern,
                                  { timeout = 15000, shown = "textContent" } = {}) {
    try {
        await page.waitForFunction(
            (selector, source, shown) => new RegExp(source).test(document.querySelector(selector)[shown]),
            { timeout, polling: 20 }, selector, pattern.source, shown);
    } catch (error) {
        const text = await page.$eval(selector, (element, shown) => element[shown], shown);
        throw new Error(`${selector} never showed ${pattern}; it shows:\n${text}`);
    }
}

module.exports = { serve, launch, siteFolder, serveAndLaunch, stoppedClock, waitForElementText };
