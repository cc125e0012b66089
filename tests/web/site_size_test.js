// The site's size as the docs state it, held to what the build made: each
// figure within 5 % of the sizes `make web` writes beside the site
// (build-web/site-size.json), so a doc cannot go on quoting an old build.
//
//     node tests/web/site_size_test.js build-web/site
//
// The forms read:
//   doc/web.md  a line of its own, exactly
//                   The site is 390,908 bytes (117,919 gzip, 95,217 brotli).
//               with the thousands' commas; the doc must state it.
//   README.md   on any line that says "site", each "NNN kB" (kB = 1000
//               bytes; a decimal point allowed), the gzip or brotli size
//               when "gzip" or "brotli" follows it (a "with" between is
//               fine), the plain size otherwise; the README need state none.
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { test } = require("node:test");
const { siteFolder } = require("./harness");

const site = siteFolder("site_size_test");
const root = path.join(__dirname, "..", "..");
const allowance = 0.05;
const kinds = ["bytes", "gzip", "brotli"];

function builtSizes() {
    const file = path.join(site, "..", "site-size.json");
    assert.ok(fs.existsSync(file), `${file} is missing: make web writes it`);
    const sizes = JSON.parse(fs.readFileSync(file, "utf8"));
    for (const kind of kinds) {
        assert.ok(Number.isInteger(sizes[kind]) && sizes[kind] > 0, `${file}: no ${kind} size`);
    }
    return sizes;
}

const grouped = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ",");
const sentence = (sizes) =>
    `The site is ${grouped(sizes.bytes)} bytes (${grouped(sizes.gzip)} gzip, ${grouped(sizes.brotli)} brotli).`;

// Each stated figure against the built one: [{kind, stated, where}].
function assertClose(stated, sizes, renew) {
    for (const { kind, bytes, where } of stated) {
        const off = Math.abs(bytes - sizes[kind]) / sizes[kind];
        assert.ok(off <= allowance,
                  `${where} states ${bytes} bytes ${kind === "bytes" ? "plain" : `with ${kind}`}, ` +
                  `the build made ${sizes[kind]} (${(off * 100).toFixed(1)} % off); ${renew}`);
    }
}

function docFigures(text) {
    const form = /^The site is ([\d,]+) bytes \(([\d,]+) gzip, ([\d,]+) brotli\)\.$/;
    const lines = text.split("\n").map((line) => line.trim());
    const found = lines.map((line) => form.exec(line)).filter(Boolean);
    return found.flatMap((match) =>
        kinds.map((kind, i) => ({ kind, bytes: Number(match[i + 1].replace(/,/g, "")), where: "doc/web.md" })));
}

function readmeFigures(text) {
    const figure = /(\d+(?:\.\d+)?)\s*kB(?:\s+(?:with\s+)?(gzip|brotli)\b)?/g;
    return text.split("\n")
        .map((line, i) => ({ line, where: `README.md line ${i + 1}` }))
        .filter(({ line }) => /\bsite\b/i.test(line))
        .flatMap(({ line, where }) =>
            [...line.matchAll(figure)].map((m) => ({ kind: m[2] || "bytes", bytes: Number(m[1]) * 1000, where })));
}

test("doc/web.md states the site's size as the build made it", () => {
    const sizes = builtSizes();
    const stated = docFigures(fs.readFileSync(path.join(root, "doc", "web.md"), "utf8"));
    assert.ok(stated.length > 0, `doc/web.md has no line of the form: ${sentence(sizes)}`);
    assertClose(stated, sizes, `write: ${sentence(sizes)}`);
});

test("the README's size of the site, if it gives one, is the build's", () => {
    const sizes = builtSizes();
    const stated = readmeFigures(fs.readFileSync(path.join(root, "README.md"), "utf8"));
    assertClose(stated, sizes, `the build's are ${sizes.bytes / 1000} kB, ` +
                `${sizes.gzip / 1000} kB with gzip, ${sizes.brotli / 1000} kB with brotli`);
});

test("the forms read are the forms written", () => {
    const sizes = { bytes: 390908, gzip: 117919, brotli: 95217 };
    assert.deepEqual(docFigures(`# Hosting\n\n${sentence(sizes)}\n`).map((f) => f.bytes), [390908, 117919, 95217]);
    assert.deepEqual(docFigures("The site is 390,908 bytes, 117,919 with gzip.\n"), []);
    assert.deepEqual(
        readmeFigures("The site is about 391 kB (118 kB with gzip, 95.2 kB brotli).\nA 4 kB glyph atlas.\n")
            .map(({ kind, bytes }) => [kind, bytes]),
        [["bytes", 391000], ["gzip", 118000], ["brotli", 95200]]);
});
