// The game told in short sentences for screen readers: announcer.cpp makes
// them, and each becomes a line of a polite log, which a screen reader reads
// out as it comes. The screen's own text stays out of it: rewritten whole at
// every step, it could not be followed by ear.
const log = document.getElementById("announcements");
// Enough to read back the last hand or two; older lines go.
const linesKept = 40;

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
