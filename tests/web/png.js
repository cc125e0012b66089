// Just enough PNG for the golden pictures: 8-bit RGBA, written unfiltered,
// read back with any of the five row filters; the browser's screenshots,
// 8-bit RGB, read as RGBA too.
"use strict";

const zlib = require("zlib");

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) {
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    return c >>> 0;
});

function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) {
        c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    }
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, "latin1");
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, crc]);
}

function encode(width, height, rgba) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8; // bits a channel
    header[9] = 6; // RGBA
    const stride = width * 4;
    const raw = Buffer.alloc((stride + 1) * height);
    for (let y = 0; y < height; y++) {
        Buffer.from(rgba.buffer, rgba.byteOffset + y * stride, stride).copy(raw, y * (stride + 1) + 1);
    }
    return Buffer.concat([signature, chunk("IHDR", header),
                          chunk("IDAT", zlib.deflateSync(raw, { level: 9 })), chunk("IEND", Buffer.alloc(0))]);
}

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

function decode(file) {
    if (!file.subarray(0, 8).equals(signature)) {
        throw new Error("not a PNG");
    }
    let at = 8;
    let width = 0;
    let height = 0;
    let channels = 4;
    const data = [];
    while (at < file.length) {
        const length = file.readUInt32BE(at);
        const type = file.toString("latin1", at + 4, at + 8);
        const body = file.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            if (body[8] !== 8 || (body[9] !== 6 && body[9] !== 2) || body[12] !== 0) {
                throw new Error("only 8-bit RGBA or RGB PNGs without interlacing are read here");
            }
            channels = body[9] === 6 ? 4 : 3;
        } else if (type === "IDAT") {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; y++) {
        const filter = raw[y * (stride + 1)];
        for (let x = 0; x < stride; x++) {
            const value = raw[y * (stride + 1) + 1 + x];
            const left = x >= channels ? rows[y * stride + x - channels] : 0;
            const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
            const upLeft = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
            const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
            if (predicted === undefined) {
                throw new Error(`unknown PNG row filter ${filter}`);
            }
            rows[y * stride + x] = (value + predicted) & 0xff;
        }
    }
    if (channels === 4) {
        return { width, height, pixels: rows };
    }
    const pixels = Buffer.alloc(width * height * 4, 0xff);
    for (let at = 0; at < width * height; at++) {
        rows.copy(pixels, at * 4, at * 3, at * 3 + 3);
    }
    return { width, height, pixels };
}

// Indexes of the pixels whose colour differs.
function differingPixels(expected, actual) {
    const out = [];
    const count = Math.max(expected.length, actual.length) / 4;
    for (let i = 0; i < count; i++) {
        for (let c = 0; c < 4; c++) {
            if (expected[i * 4 + c] !== actual[i * 4 + c]) {
                out.push(i);
                break;
            }
        }
    }
    return out;
}

module.exports = { encode, decode, differingPixels };
