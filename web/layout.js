// Where the screen, the coach's panel, the page's controls and the touch
// keys stand for the window, and the size of the screen (drawpoker.css
// names the layouts).
//
// The screen is drawn with whole device pixels a dot, the same in every
// dot, so letters and suits stay crisp: the largest dot at which
// everything fits the window, counted in device pixels (a phone at 3x uses
// its density). Each layout that may stand is tried with each dot, largest
// first, and the first that fits the window is kept.
import { screenHeight, screenRows, screenWidth } from "./screen.js";
import { remember, remembered } from "./storage.js";

// A PC monitor showed the 360 x 400 dots at 4:3, so a dot was 1.48 times
// as wide as tall. A dot of any whole device pixels across and down whose
// shape is within 13 % of that keeps the look (3 x 2, 4 x 3, 5 x 3, 6 x 4,
// 7 x 5, ...), and the picture may be as large as the window allows. The
// square look draws each dot two square pixels wide, a 9:5 picture: where
// no dot of the PC's shape fits, and whenever the player asks for it.
const pcShape = (4 / 3) * (screenHeight / screenWidth);
const shapeSlack = 0.13;
const squareLook = { across: 2, down: 1 };
// The PC's shape at its smallest, for a window too small for any dot.
const smallestPcDot = { across: 3, down: 2 };

const canvas = document.getElementById("screen");
const screenBox = document.getElementById("screen-box");
const machine = document.getElementById("machine");
const controls = document.getElementById("controls");
const touchKeys = document.getElementById("touch-keys");
const coachPanel = document.getElementById("coach");
const squareBox = document.getElementById("square-on");

// Touch keys wherever a thumb or a narrow window is likely.
const touchScreen = window.matchMedia("(pointer: coarse), (max-width: 760px)");
const layoutClasses = ["desk", "upright", "sideways", "edge-to-edge", "controls-beside",
                       "controls-under-panel", "panel-beside", "panel-below", "panel-between",
                       "panel-last"];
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
// The touch keys' least size, in CSS pixels: a fingertip a key, five keys
// a row with their gaps (drawpoker.css); and their most, in the screen's rows.
const fingertip = 44;
const smallestKeys = { width: 5 * fingertip + 4 * 6 };
const keyRows = 4;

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
//
// The touch keys follow the screen: their rows no wider than it, each key
// at most four of its text rows tall, and never less than a fingertip.
function setScreenSize(across, down) {
    const ratio = window.devicePixelRatio || 1;
    const wide = across / ratio;
    const high = down / ratio;
    screenBox.style.width = Math.ceil(screenWidth * wide * 64) / 64 + "px";
    screenBox.style.height = Math.ceil(screenHeight * high * 64) / 64 + "px";
    canvas.style.transform = "scale(" + wide + ", " + high + ")";
    machine.style.setProperty("--keys-width", Math.max(screenWidth * wide, smallestKeys.width) + "px");
    machine.style.setProperty("--key-height", Math.max(screenHeight * high / screenRows * keyRows,
                                                       fingertip) + "px");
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

// Laid out: neither it nor what holds it hidden.
function shown(element) {
    return element.getClientRects().length > 0;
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
    // Edge to edge, the screen alone may touch the window's sides.
    const screenEdge = machine.classList.contains("edge-to-edge") ? 0 : edge;
    // The keys' rows may overflow their box, which the room left sizes:
    // their first and last keys say where they reach.
    const keys = touchKeys.querySelectorAll("button");
    [canvas, controls, touchKeys, keys[0], keys[keys.length - 1],
     withPanel ? coachPanel : null].forEach(function (element) {
        if (element && shown(element)) {
            const box = element.getBoundingClientRect();
            const room = element === canvas ? screenEdge : edge;
            left = Math.min(left, box.left - room);
            top = Math.min(top, box.top);
            right = Math.max(right, box.right + room);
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
    // A phone upright may give the screen its whole width, where the
    // room at the sides is all that keeps a larger dot out.
    if (!panel) {
        return [[plain(["upright"]), plain(["upright", "edge-to-edge"]), plain(["sideways"])]];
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
             { classes: ["upright", "edge-to-edge", "panel-between"], fit: betweenKeys },
             { classes: ["sideways", "panel-beside"], fit: besideKeys }],
            [afterAll(["upright", "panel-last"]), afterAll(["upright", "edge-to-edge", "panel-last"]),
             afterAll(["sideways", "panel-below"])]];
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

function shapeError(dot) {
    return Math.abs(dot.across / dot.down / pcShape - 1);
}

// Every dot the window could hold, largest first, in two lists: those of
// the PC's shape (none while Square pixels is ticked), then the square
// look's at each whole scale. Of two dots as large, the truer shape first.
function dotSizes() {
    const ratio = window.devicePixelRatio || 1;
    const view = document.documentElement;
    const mostAcross = Math.floor(view.clientWidth * ratio / screenWidth);
    const mostDown = Math.floor(view.clientHeight * ratio / screenHeight);
    const square = [];
    for (let scale = Math.min(Math.floor(mostAcross / squareLook.across), mostDown); scale >= 1; scale--) {
        square.push({ across: squareLook.across * scale, down: squareLook.down * scale });
    }
    if (squarePixels) {
        return [square];
    }
    const pc = [];
    for (let down = 1; down <= mostDown; down++) {
        for (let across = 1; across <= mostAcross; across++) {
            if (shapeError({ across, down }) <= shapeSlack) {
                pc.push({ across, down });
            }
        }
    }
    pc.sort((one, other) => other.across * other.down - one.across * one.down ||
                            shapeError(one) - shapeError(other));
    return [pc, square];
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
    let chosen = firstFitting(passes, dotSizes(), touch);
    if (chosen === null) {
        const last = passes[passes.length - 1];
        chosen = shrunk(last[0], squarePixels ? squareLook : smallestPcDot);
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
