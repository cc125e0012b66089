// The site served from a folder on 127.0.0.1 and opened in the system's
// headless Chromium through puppeteer-core.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync, spawn } = require("child_process");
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

module.exports = { serve, launch };
