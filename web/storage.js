// The choices the page remembers between visits. A browser that refuses
// storage plays with the defaults.

export function remembered(name) {
    try {
        return window.localStorage.getItem(name) === "1";
    } catch (e) {
        return false;
    }
}

export function remember(name, on) {
    try {
        window.localStorage.setItem(name, on ? "1" : "0");
    } catch (e) {
        // A page without storage just forgets the choice.
    }
}
