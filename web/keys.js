// The keys: the keyboard's, and the touch keys under or beside the screen.
// The game's C++ gives every key its meaning (key_map.hpp); a touch key is
// named as the keyboard's key it stands for (KeyboardEvent.key), so both
// go through the same table.
import { unlockAudio } from "./sound.js";
import { keyArrived, typeAhead } from "./waits.js";

const canvas = document.getElementById("screen");
const controls = document.getElementById("controls");
const touchKeys = document.getElementById("touch-keys");

let wasmReady = false;
// Keys pressed before the game has loaded, for it once it has.
let early = [];

// A key or tap before the game has loaded, kept as the queue keeps them.
function keepEarly(press) {
    if (early.length === typeAhead) {
        early.shift();
    }
    early.push(press);
}

// The key's number in the game's queue, or -1 when the key is the browser's.
function mapKey(press) {
    const Module = window.Module;
    Module.stringToUTF8(press.key || "", Module._drawpoker_key_name(), 64);
    Module.stringToUTF8(press.code || "", Module._drawpoker_key_code(), 64);
    return Module._drawpoker_map_key(press.shiftKey ? 1 : 0, press.ctrlKey ? 1 : 0,
                                     press.altKey ? 1 : 0, press.metaKey ? 1 : 0);
}

// A focused button of the page takes its own Enter and Space, the
// Coach box its Space; every other key is the game's.
function isControlsKey(event) {
    if (event.target instanceof HTMLButtonElement) {
        return event.key === "Enter" || event.key === " ";
    }
    return event.target instanceof HTMLInputElement && event.key === " ";
}

// A key for the game sends the keys back to its screen, where a keyboard
// player expects them after a Tab to the page's controls or touch keys:
// the next Enter or Space is the game's too, not Mute's, a box's or a
// touch key's.
function backToScreen(event) {
    if (controls.contains(event.target) || touchKeys.contains(event.target)) {
        canvas.focus();
    }
}

function onKeyDown(event) {
    unlockAudio();
    if (isControlsKey(event)) {
        return;
    }
    if (!wasmReady) {
        if (/^F([1-9]|10)$/.test(event.key) && !event.ctrlKey && !event.altKey && !event.metaKey) {
            event.preventDefault();
        }
        keepEarly({ key: event.key, code: event.code, shiftKey: event.shiftKey,
                    ctrlKey: event.ctrlKey, altKey: event.altKey, metaKey: event.metaKey });
        return;
    }
    const number = mapKey(event);
    if (number < 0) {
        return;
    }
    event.preventDefault();
    backToScreen(event);
    keyArrived(number);
}

// The game has loaded: the keys pressed meanwhile go to it.
export function keysReady() {
    wasmReady = true;
    early.forEach(function (press) {
        const number = mapKey(press);
        if (number >= 0) {
            keyArrived(number);
        }
    });
    early = [];
}

export function startKeys() {
    window.addEventListener("keydown", onKeyDown);
    document.querySelectorAll("#touch-keys button").forEach(function (button) {
        // A tap must not take the focus away from the screen.
        button.addEventListener("mousedown", function (event) {
            event.preventDefault();
        });
        button.addEventListener("click", function () {
            unlockAudio();
            if (!wasmReady) {
                keepEarly({ key: button.dataset.key });
                return;
            }
            const number = mapKey({ key: button.dataset.key });
            if (number >= 0) {
                keyArrived(number);
            }
        });
    });
}
