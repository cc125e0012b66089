// The "Quiz" box beside Coach, the drill the Progress dialog starts, and
// the Hint touch key they bring: how the game's coach is asked for. The
// coach's box still says whether there is one (coach.js).
import { announce } from "./announce.js";
import { fit } from "./layout.js";
import { remember, remembered } from "./storage.js";

const canvas = document.getElementById("screen");
// Two boxes, one choice: beside Coach, and in the Review dialog.
const quizBoxes = [document.getElementById("quiz-on"), document.getElementById("quiz-in-review")];
const hintKey = document.getElementById("hint-key");

// The game's words for them (browser_device.hpp's PageCoach).
export const coachModes = { none: 0, coach: 1, quiz: 2, drill: 3 };

let quizzed = false;
let drill = false;
let changed = function () {};

// How a ticked Coach box asks for the coach.
export function quizMode() {
    if (drill) {
        return coachModes.drill;
    }
    return quizzed ? coachModes.quiz : coachModes.coach;
}

export function drilling() {
    return drill;
}

function showQuiz() {
    quizBoxes.forEach(function (box) {
        box.checked = quizzed;
    });
    hintKey.hidden = !(quizzed || drill);
    fit();
}

// The drill from the Progress dialog, until it is stopped there or the
// Coach box is cleared.
export function setDrill(on) {
    drill = on;
    announce(on ? "Drill: the hands you got wrong come back, with hard hands between."
                : "Drill stopped.");
    showQuiz();
    changed();
}

export function startQuizBox(whenChanged) {
    changed = whenChanged;
    quizzed = remembered("drawpoker.quiz");
    quizBoxes.forEach(function (box) {
        box.addEventListener("change", function () {
            quizzed = box.checked;
            remember("drawpoker.quiz", quizzed);
            announce(quizzed ? "Quiz on: the coach's verdict only after the draw; Hint gives the "
                               + "best hold's chart line." : "Quiz off.");
            showQuiz();
            if (!box.closest("dialog")) {
                canvas.focus();
            }
            changed();
        });
    });
    showQuiz();
}
