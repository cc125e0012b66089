// The game told in short sentences for screen readers: announcer.cpp makes
// them, and each becomes a line of a polite log, which a screen reader reads
// out as it comes. The screen's own text stays out of it: rewritten whole at
// every step, it could not be followed by ear.
const log = document.getElementById("announcements");
// Enough to read back the last hand or two; older lines go.
const linesKept = 40;

// How long the player's keys must rest before a sentence kept for a
// pause is said (the coach's word on the marks).
const pauseMs = 1500;
let pauseTimer = null;
let saidAfterPause = "";

export function announce(text) {
    for (const sentence of text.split("\n")) {
        const line = document.createElement("p");
        line.textContent = sentence;
        log.append(line);
    }
    while (log.childElementCount > linesKept) {
        log.firstElementChild.remove();
    }
}

// Said once no key has come for a moment, and only if it differs from
// the last one said so; empty forgets that one.
export function announceAfterPause(text) {
    clearTimeout(pauseTimer);
    if (text === "") {
        saidAfterPause = "";
    } else if (text !== saidAfterPause) {
        pauseTimer = setTimeout(function () {
            saidAfterPause = text;
            announce(text);
        }, pauseMs);
    }
}

// A key for the game: the pause, if one was awaited, is broken.
export function keyPressed() {
    clearTimeout(pauseTimer);
}
