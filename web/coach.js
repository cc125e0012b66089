// The "Coach" box and the coach's panel. The game's coach runs only while
// the box is ticked; the game asks after the box at its waits for a key.
import { fit } from "./layout.js";
import { stats } from "./screen.js";
import { remember, remembered } from "./storage.js";

const canvas = document.getElementById("screen");
const coachPanel = document.getElementById("coach");
const coachBox = document.getElementById("coach-on");

let coached = false;
// The box as the game last asked after it: the game's coach follows it.
let coachAsked = false;

export function coachTicked() {
    coachAsked = coached;
    return coached;
}

// Whether the box has changed since the game last asked.
export function coachUnasked() {
    return coached !== coachAsked;
}

// The coach's lines, sent while "Coach" is ticked (and once empty when
// it is cleared). As text: the page never reads them as markup.
export function setPanel(text) {
    stats.panels += 1;
    coachPanel.textContent = text;
    if (stats.firstPanelMs === null && text !== "") {
        stats.firstPanelMs = performance.now();
    }
}

export function clearPanel() {
    coachPanel.textContent = "";
}

function showCoach() {
    coachBox.checked = coached;
    coachPanel.hidden = !coached;
    fit();
}

// The game goes on as it was; its coach starts or stops at once if the
// game is waiting for a key (changed() sees to that), or else when it next
// waits. The keys go back to the screen.
export function startCoachBox(changed) {
    coached = remembered("drawpoker.coach");
    coachBox.addEventListener("change", function () {
        coached = coachBox.checked;
        remember("drawpoker.coach", coached);
        showCoach();
        canvas.focus();
        changed();
    });
    showCoach();
}
