// The "Coach" box and the coach's panel, with its Review. The game's coach runs only while
// the box is ticked; the game asks after the box at its waits for a key.
import { announce } from "./announce.js";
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

const reviewButton = document.getElementById("coach-review-button");
const review = document.getElementById("coach-review");
const reviewText = document.getElementById("coach-review-text");

// A line's first character may be a tone mark (device.hpp): the line
// then shows in the tone's colour; its words say the same without it.
const tones = { "\x01": "good", "\x02": "bad" };

function lineNode(line) {
    const tone = tones[line.charAt(0)];
    if (tone === undefined) {
        return document.createTextNode(line);
    }
    const span = document.createElement("span");
    span.className = tone;
    span.textContent = line.slice(1);
    return span;
}

// The coach's lines, sent while "Coach" is ticked (and once empty when
// it is cleared). As text: the page never reads them as markup.
export function setPanel(text) {
    stats.panels += 1;
    const nodes = [];
    text.split("\n").forEach(function (line, i) {
        if (i > 0) {
            nodes.push(document.createTextNode("\n"));
        }
        nodes.push(lineNode(line));
    });
    if (text === "") {
        clearPanel();  // the coach has gone, and its review with it
        return;
    }
    coachPanel.replaceChildren(...nodes);
    if (stats.firstPanelMs === null) {
        stats.firstPanelMs = performance.now();
    }
}

// The session's review, which the Review button shows.
export function setReview(text) {
    reviewText.textContent = text;
}

export function clearPanel() {
    coachPanel.textContent = "";
    reviewText.textContent = "";
    if (review.open) {
        review.close();
    }
}

// The review over the page until closed. The game's keys wait meanwhile;
// closed, the keys go back to the screen.
function startReview() {
    reviewButton.addEventListener("click", function () {
        review.showModal();
    });
    review.addEventListener("keydown", function (event) {
        event.stopPropagation();
    });
    review.addEventListener("close", function () {
        // After the browser has given the focus back to the button.
        setTimeout(function () {
            canvas.focus();
        }, 0);
    });
}

function showCoach() {
    coachBox.checked = coached;
    coachPanel.hidden = !coached;
    reviewButton.hidden = !coached;
    fit();
}

// The game goes on as it was; its coach starts or stops at once if the
// game is waiting for a key (changed() sees to that), or else when it next
// waits. The keys go back to the screen.
export function startCoachBox(changed) {
    startReview();
    coached = remembered("drawpoker.coach");
    coachBox.addEventListener("change", function () {
        coached = coachBox.checked;
        remember("drawpoker.coach", coached);
        announce(coached ? "Coach on: its word on your marks once you pause, its verdict after "
                           + "each hand." : "Coach off.");
        showCoach();
        canvas.focus();
        changed();
    });
    showCoach();
}
