// Where the screen, the coach's panel, the page's controls and the touch
// keys stand for the window, and the size of the screen (drawpoker.css
// names the layouts).
//
// The screen is drawn with whole device pixels a dot, the same in every
// dot, so letters and suits stay crisp: the largest whole scale at which
// everything fits the window, counted in device pixels (a phone at 3x uses
// its density). Each layout that may stand is tried at each scale, largest
// first, and the first that fits the window is kept.
import { screenHeight, screenRows, screenWidth } from "./screen.js";
import { remember, remembered } from "./storage.js";

// Device pixels a dot at scale 1. A PC monitor showed the 360 x 400 dots
// at 4:3, each dot about 1.5 times as wide as tall; 3 across and 2 down is
// within 1.5 % of that. The square look draws each dot two square pixels
// wide, a 9:5 picture.
const pcLook = { across: 3, down: 2 };
const squareLook = { across: 2, down: 1 };

const canvas = document.getElementById("screen");
const screenBox = document.getElementById("screen-box");
const machine = document.getElementById("machine");
const controls = document.getElementById("controls");
const touchKeys = document.getElementById("touch-keys");
const coachPanel = document.getElementById("coach");
const squareBox = document.getElementById("square-on");

// Touch keys wherever a thumb or a narrow window is likely.
const touchScreen = window.matchMedia("(pointer: coarse), (max-width: 760px)");
const layoutClasses = ["desk", "upright", "sideways", "controls-beside", "controls-under-panel",
                       "panel-beside", "panel-below", "panel-between", "panel-last"];
// Sideways, the panel's 24 lines share the window's height, at most 16 px
// a line; beside the screen on a desk they are as tall as the machine's
// rows. Letters smaller than this would be hard to read: the panel goes
// elsewhere instead.
const panelRows = 24;
const sidewaysLargestRow = 16;
const uprightPanelFont = 13;
const smallestPanelFont = 11;
// The fraction of a pixel a layout may overshoot the window by, and the
// room left at the window's sides.
const slack = 0.5;
const edge = 4;

let squarePixels = false;

function setLayout(classes) {
    layoutClasses.forEach(function (name) {
        machine.classList.toggle(name, classes.includes(name));
    });
}

// The screen's size in device pixels a dot, across and down. A layout
// cannot always give it: browsers lay pages out in 64ths of a CSS pixel,
// and 800 device pixels at 3x are no whole number of those. So the box
// holds the place, a 64th larger at most, and the canvas, one CSS pixel a
// dot, is scaled into it by a transform, which is exact.
function setScreenSize(across, down) {
    const ratio = window.devicePixelRatio || 1;
    const wide = across / ratio;
    const high = down / ratio;
    screenBox.style.width = Math.ceil(screenWidth * wide * 64) / 64 + "px";
    screenBox.style.height = Math.ceil(screenHeight * high * 64) / 64 + "px";
    canvas.style.transform = "scale(" + wide + ", " + high + ")";
}

// The canvas's corner on a whole device pixel, where the layout put the
// box between two: the smallest step of CSS pixels that is whole device
// pixels too, so the corner lands on one whether the browser snaps to
// either.
function alignScreen() {
    const ratio = window.devicePixelRatio || 1;
    let step = 1;
    while (step < 8 && Math.abs(step * ratio - Math.round(step * ratio)) > 1e-6) {
        step += 1;
    }
    canvas.style.left = "0px";
    canvas.style.top = "0px";
    const box = screenBox.getBoundingClientRect();
    const x = box.left + window.scrollX;
    const y = box.top + window.scrollY;
    canvas.style.left = Math.round(x / step) * step - x + "px";
    canvas.style.top = Math.round(y / step) * step - y + "px";
}

// The panel's lines a given height each, its letters a little smaller.
function setPanelFont(font) {
    coachPanel.style.fontSize = font + "px";
    coachPanel.style.lineHeight = font / 0.875 + "px";
}

function clearPanelFont() {
    coachPanel.style.fontSize = "";
    coachPanel.style.lineHeight = "";
}

function shown(element) {
    return !element.hidden && getComputedStyle(element).display !== "none";
}

// How far the parts of the page reach past the window, across and down;
// without the panel where it comes after the rest and may need a scroll.
// Across, nothing may touch the window's edge; down, a desk's screen may
// take the whole height.
function overshoot(withPanel = true) {
    const view = document.documentElement;
    let left = 0;
    let top = 0;
    let right = view.clientWidth;
    let bottom = view.clientHeight;
    [canvas, controls, touchKeys, withPanel ? coachPanel : null].forEach(function (element) {
        if (element !== null && shown(element)) {
            const box = element.getBoundingClientRect();
            left = Math.min(left, box.left - edge);
            top = Math.min(top, box.top);
            right = Math.max(right, box.right + edge);
            bottom = Math.max(bottom, box.bottom);
        }
    });
    return { across: right - left - view.clientWidth, down: bottom - top - view.clientHeight };
}

function fitsWith(withPanel) {
    const over = overshoot(withPanel);
    return over.across <= slack && over.down <= slack;
}

const fits = () => fitsWith(true);
const fitsBeforePanel = () => fitsWith(false);

// The panel's letters at a size, or smaller where the window has no room
// for them across (the panel beside the rest) or down (between them);
// false when they would be too small to read.
function fitPanel(font, direction) {
    setPanelFont(font);
    for (let tries = 0; tries < 3; tries++) {
        const over = overshoot()[direction];
        if (over <= slack) {
            return fits();
        }
        // The panel grows with its letters: its padding is in em too.
        const box = coachPanel.getBoundingClientRect();
        const size = direction === "across" ? box.width : box.height;
        font = Math.min(font - 0.25, Math.floor(font * (size - over) / size * 4) / 4);
        if (font < smallestPanelFont) {
            return false;
        }
        setPanelFont(font);
    }
    return fits();
}

// The layouts that may stand, the ones the page prefers first, each with
// what it does to the panel and whether it fits with the screen as set;
// then, with the panel, those where it goes after the rest.
function arrangements(touch, panel) {
    const plain = function (classes) {
        return { classes: classes, fit: fits };
    };
    const afterAll = function (classes) {
        return { classes: classes, fit: fitsBeforePanel };
    };
    if (!touch) {
        if (!panel) {
            return [[plain(["desk"]), plain(["desk", "controls-beside"])]];
        }
        // Its lines as tall as the machine's rows they stand beside.
        const besideScreen = function () {
            return fitPanel(canvas.getBoundingClientRect().height / screenRows * 0.875, "across");
        };
        return [[{ classes: ["desk", "panel-beside"], fit: besideScreen },
                 { classes: ["desk", "panel-beside", "controls-beside"], fit: besideScreen },
                 { classes: ["desk", "panel-beside", "controls-under-panel"], fit: besideScreen }],
                [afterAll(["desk", "panel-below"])]];
    }
    if (!panel) {
        return [[plain(["upright"]), plain(["sideways"])]];
    }
    // Sideways its lines share the window's height.
    const besideKeys = function () {
        setPanelFont(sidewaysLargestRow * 0.875);
        const chrome = coachPanel.getBoundingClientRect().height - panelRows * sidewaysLargestRow;
        const room = document.documentElement.clientHeight - 16;
        return fitPanel(Math.min(sidewaysLargestRow, (room - chrome) / panelRows) * 0.875, "across");
    };
    const betweenKeys = function () {
        return fitPanel(uprightPanelFont, "down");
    };
    return [[{ classes: ["upright", "panel-between"], fit: betweenKeys },
             { classes: ["sideways", "panel-beside"], fit: besideKeys }],
            [afterAll(["upright", "panel-last"]), afterAll(["sideways", "panel-below"])]];
}

// A window too small for the screen at one device pixel a dot's height:
// the screen shrunk to fit, crisp or not.
function shrunk(layout, look) {
    const ratio = window.devicePixelRatio || 1;
    const width = screenWidth * look.across / ratio;
    const height = screenHeight * look.down / ratio;
    setLayout(layout.classes);
    clearPanelFont();
    setScreenSize(look.across, look.down);
    const over = overshoot(false);
    const shrink = Math.max(160 / width, Math.min(1, (width - Math.max(0, over.across)) / width,
                                                  (height - Math.max(0, over.down)) / height));
    setScreenSize(look.across * shrink, look.down * shrink);
    return { across: look.across * shrink, down: look.down * shrink };
}

// The device pixels a dot at each whole scale that the window could hold,
// largest first, for each look: the chosen one, then (for the PC's look,
// which has few scales) the square look.
function scales() {
    const ratio = window.devicePixelRatio || 1;
    const view = document.documentElement;
    const looks = squarePixels ? [squareLook] : [pcLook, squareLook];
    return looks.map(function (look) {
        const largest = Math.floor(Math.min(view.clientWidth * ratio / (screenWidth * look.across),
                                            view.clientHeight * ratio / (screenHeight * look.down)));
        const dots = [];
        for (let scale = largest; scale >= 1; scale--) {
            dots.push({ across: look.across * scale, down: look.down * scale });
        }
        return dots;
    });
}

function fitsAt(dot, tries) {
    setScreenSize(dot.across, dot.down);
    return tries.some(function (arrangement) {
        setLayout(arrangement.classes);
        clearPanelFont();
        return arrangement.fit();
    });
}

// The device pixels a dot of the first layout that fits, or null. On a
// desk every look is tried before the panel goes below the rest, where it
// needs a scroll; a phone keeps its look, and the panel comes after the
// keys instead.
function firstFitting(passes, looks, touch) {
    const order = [];
    if (touch) {
        looks.forEach((dots) => passes.forEach((tries) => order.push({ dots, tries })));
    } else {
        passes.forEach((tries) => looks.forEach((dots) => order.push({ dots, tries })));
    }
    for (const { dots, tries } of order) {
        const dot = dots.find((at) => fitsAt(at, tries));
        if (dot !== undefined) {
            return dot;
        }
    }
    return null;
}

// For whatever changes the room around the screen.
export function fit() {
    const touch = touchScreen.matches;
    const passes = arrangements(touch, !coachPanel.hidden);
    let chosen = firstFitting(passes, scales(), touch);
    if (chosen === null) {
        const last = passes[passes.length - 1];
        chosen = shrunk(last[0], squarePixels ? squareLook : pcLook);
    }
    alignScreen();
    // For the tests and anyone curious: device pixels a dot, across x down.
    machine.dataset.dot = chosen.across + "x" + chosen.down;
}

// A new density (the page zoomed, the window moved to another monitor)
// is a new count of device pixels.
function watchDensity() {
    const query = window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    query.addEventListener("change", function () {
        fit();
        watchDensity();
    }, { once: true });
}

export function startLayout() {
    squarePixels = remembered("drawpoker.square");
    squareBox.checked = squarePixels;
    squareBox.addEventListener("change", function () {
        squarePixels = squareBox.checked;
        remember("drawpoker.square", squarePixels);
        fit();
        canvas.focus();
    });
    window.addEventListener("resize", fit);
    touchScreen.addEventListener("change", fit);
    // New lines in the panel may move the screen by a fraction of a pixel.
    if (window.ResizeObserver) {
        new ResizeObserver(alignScreen).observe(coachPanel);
    }
    watchDensity();
    fit();
}
