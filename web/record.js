// The progress record in the browser's storage: the same text as the
// terminal's file (doc/progress-format.md), which the game appends a line
// to after every coached hand. A browser that refuses storage keeps none,
// and the game says so in the coach's review.
const key = "drawpoker.progress";

export function recordText() {
    try {
        return window.localStorage.getItem(key) || "";
    } catch (e) {
        return "";
    }
}

// -1 when the storage cannot be read at all.
export function recordLength() {
    try {
        const text = window.localStorage.getItem(key) || "";
        return new TextEncoder().encode(text).length;
    } catch (e) {
        return -1;
    }
}

export function replaceRecord(text) {
    try {
        window.localStorage.setItem(key, text);
        return true;
    } catch (e) {
        return false;
    }
}

export function appendRecord(text) {
    return replaceRecord(recordText() + text);
}

// The version a record's first line names, or null when it has none.
export function recordVersion(text) {
    for (const line of text.split("\n")) {
        const trimmed = line.replace(/\r$/, "");
        if (trimmed === "" || trimmed.startsWith("#")) {
            continue;
        }
        const match = /^drawpoker progress ([1-9][0-9]*)$/.exec(trimmed);
        return match ? Number(match[1]) : null;
    }
    return null;
}
