// Where the screen, the coach's panel, the page's controls and the touch
// keys stand for the window, and the size of the screen (drawpoker.css
// names the layouts).
import { screenHeight, screenRows, shownWidth } from "./screen.js";

const canvas = document.getElementById("screen");
const machine = document.getElementById("machine");
const controls = document.getElementById("controls");
const touchKeys = document.getElementById("touch-keys");
const coachPanel = document.getElementById("coach");

// Touch keys wherever a thumb or a narrow window is likely.
const touchScreen = window.matchMedia("(pointer: coarse), (max-width: 760px)");
const layouts = ["desk", "upright", "sideways"];
const panelPlaces = ["panel-beside", "panel-below", "panel-between", "panel-last"];
// Sideways, the panel's 24 lines share the window's height, at most 16
// px a line, while the screen keeps 320 px (8 a column) beside it.
const panelRows = 24;
const panelLargestRow = 16;
const narrowestBeside = 320;

function setLayout(layout, panelPlace) {
    layouts.forEach(function (name) {
        machine.classList.toggle(name, name === layout);
    });
    panelPlaces.forEach(function (name) {
        machine.classList.toggle(name, name === panelPlace);
    });
}

function boxOf(element) {
    return element.getBoundingClientRect();
}

// The grid's gaps in the layout as it stands.
function gaps() {
    const style = getComputedStyle(machine);
    return { row: parseFloat(style.rowGap) || 0, column: parseFloat(style.columnGap) || 0 };
}

// Whole device pixels a screen pixel where the window has room for
// that; a narrow screen (a phone) gets the screen across its room.
function screenWidthFor(roomWidth, roomHeight) {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.floor(Math.min(roomWidth * ratio / shownWidth, roomHeight * ratio / screenHeight));
    if (scale >= 1 && roomWidth >= shownWidth) {
        return shownWidth * scale / ratio;
    }
    return Math.max(Math.min(roomWidth, roomHeight * shownWidth / screenHeight), 160);
}

// The panel's lines a given height each, its letters a little smaller.
function setPanelRow(row) {
    coachPanel.style.fontSize = row * 0.875 + "px";
    coachPanel.style.lineHeight = row + "px";
}

function clearPanelRow() {
    coachPanel.style.fontSize = "";
    coachPanel.style.lineHeight = "";
}

// On a desk: the screen at whole pixels with the controls under it. The
// panel goes beside where both fit with the screen at least its own
// size, taking the largest such size, its lines as tall as the
// machine's rows; otherwise under the controls, and the screen is sized
// as without it.
function fitDesk(room, panel) {
    setLayout("desk", panel ? "panel-below" : null);
    const gap = gaps();
    const underneath = boxOf(controls).height + gap.row;
    const alone = screenWidthFor(room.width, room.height - underneath);
    if (!panel) {
        return alone;
    }
    const ratio = window.devicePixelRatio || 1;
    setLayout("desk", "panel-beside");
    for (let scale = Math.round(alone * ratio / shownWidth); scale >= 1; scale--) {
        const width = shownWidth * scale / ratio;
        if (width < shownWidth) {
            break;
        }
        setPanelRow(width * screenHeight / shownWidth / screenRows);
        const box = boxOf(coachPanel);
        if (width + gap.column + box.width <= room.width && box.height + underneath <= room.height) {
            return width;
        }
    }
    clearPanelRow();
    setLayout("desk", "panel-below");
    return alone;
}

// On a touch screen: the keys under the screen, or beside it on a short
// wide one where that leaves the screen larger. The keys always stay in
// view; the panel may need a scroll.
function fitTouch(room, panel) {
    setLayout("upright", panel ? "panel-between" : null);
    let gap = gaps();
    const underneath = boxOf(controls).height + boxOf(touchKeys).height + 2 * gap.row;
    const upright = screenWidthFor(room.width, room.height - underneath);
    const panelHeight = panel ? boxOf(coachPanel).height + gap.row : 0;

    setLayout("sideways", null);
    gap = gaps();
    const side = Math.max(boxOf(controls).width, boxOf(touchKeys).width) + gap.column;
    const beside = Math.min(room.width - side, room.height * shownWidth / screenHeight);
    if (beside <= upright) {
        const fits = upright * screenHeight / shownWidth + underneath + panelHeight <= room.height;
        setLayout("upright", panel ? (fits ? "panel-between" : "panel-last") : null);
        return upright;
    }
    if (!panel) {
        return beside;
    }
    // The panel between the screen and the keys, its lines filling the
    // height, while that leaves the screen wide enough to read.
    setLayout("sideways", "panel-beside");
    setPanelRow(panelLargestRow);
    const chrome = boxOf(coachPanel).height - panelRows * panelLargestRow;
    setPanelRow(Math.min(panelLargestRow, (room.height - chrome) / panelRows));
    const between = Math.min(beside - boxOf(coachPanel).width - gap.column, room.height * shownWidth / screenHeight);
    if (between >= narrowestBeside) {
        return between;
    }
    clearPanelRow();
    setLayout("sideways", "panel-below");
    return beside;
}

// For whatever changes the room around the screen.
export function fit() {
    const style = getComputedStyle(machine);
    const room = {
        width: machine.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
        height: document.documentElement.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
    };
    clearPanelRow();
    const width = (touchScreen.matches ? fitTouch : fitDesk)(room, !coachPanel.hidden);
    canvas.style.width = width + "px";
    canvas.style.height = width * screenHeight / shownWidth + "px";
}

export function startLayout() {
    window.addEventListener("resize", fit);
    touchScreen.addEventListener("change", fit);
}
