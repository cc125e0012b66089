// The machine's screen: the pixels the game paints onto the canvas, the same
// screen as text for screen readers, and how long the presents take.

// The canvas holds 360 x 400 dots, one a pixel; layout.js sizes it on the
// page, at whole device pixels a dot.
export const screenWidth = 360;
export const screenHeight = 400;
export const screenRows = 25;

const canvas = document.getElementById("screen");
const context = canvas.getContext("2d", { alpha: false });
const screenText = document.getElementById("screen-text");

let image = null;

// Settled at the game's first screen, for what waits until the player has it.
let firstScreenShown;
export const firstScreen = new Promise(function (resolve) {
    firstScreenShown = resolve;
});

// panels: how many times the game has sent the coach's lines.
export const stats = { presents: 0, totalMs: 0, maxMs: 0, firstScreenMs: null, firstPanelMs: null, panels: 0 };

function fillBlack() {
    context.fillStyle = "#000";
    context.fillRect(0, 0, screenWidth, screenHeight);
}

export function present(pointer, x, y, width, height) {
    const heap = window.Module.HEAPU8;
    if (image === null || image.data.buffer !== heap.buffer) {
        const pixels = new Uint8ClampedArray(heap.buffer, pointer, screenWidth * screenHeight * 4);
        image = new ImageData(pixels, screenWidth, screenHeight);
    }
    context.putImageData(image, 0, 0, x, y, width, height);
    if (stats.firstScreenMs === null) {
        stats.firstScreenMs = performance.now();
        document.body.dataset.started = "yes";
        firstScreenShown();
    }
}

export function setText(text) {
    screenText.textContent = text;
}

export function presented(milliseconds) {
    stats.presents += 1;
    stats.totalMs += milliseconds;
    if (milliseconds > stats.maxMs) {
        stats.maxMs = milliseconds;
    }
}

export function clearScreen() {
    fillBlack();
    screenText.textContent = "";
}

export function startScreen() {
    fillBlack();
}
