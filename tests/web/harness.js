// The site served from a folder on 127.0.0.1 and opened in the system's
// headless Chromium through puppeteer-core.
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const puppeteer = require("puppeteer-core");

const types = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
};

// A static server on a free port; only files inside the folder are served.
function serve(folder) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        let name;
        try {
            name = decodeURIComponent(new URL(request.url, "http://x").pathname);
        } catch (error) {
            response.writeHead(400).end();
            return;
        }
        const file = path.resolve(root, "." + (name.endsWith("/") ? name + "index.html" : name));
        if (!file.startsWith(root + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
            response.end(data);
        });
    });
    return new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(0, "127.0.0.1", () => {
            resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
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
