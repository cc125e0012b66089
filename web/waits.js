// The game's waits: drawpoker.wasm blocks in these (through Asyncify) and
// goes on when they call wakeUp. The queue of keys for the game, the offer
// of another game, sleeps and the clock.
import { keyPressed } from "./announce.js";
import { coachUnasked } from "./coach.js";

// What a key wait gives back, instead of a key, when the player has ticked
// or cleared "Coach" meanwhile: the game then follows the box.
const coachBoxChanged = -2;

const canvas = document.getElementById("screen");
const playAgain = document.getElementById("play-again");

// Keys kept ahead of the game, as many as the PC's keyboard buffer held: a
// key past them pushes the oldest out unheard, so after a flood of keys the
// game answers the next one within a second.
export const typeAhead = 15;

let keys = [];
let keyWaiter = null;
let playAgainWaiter = null;
const hop = new MessageChannel();
const hopWaiters = [];

// A key for the game, as its number (key_map.hpp); while "Play again" is
// offered, any key takes it.
export function keyArrived(number) {
    keyPressed();
    if (playAgainWaiter !== null) {
        takePlayAgain();
        return;
    }
    if (keys.length === typeAhead) {
        keys.shift();
    }
    keys.push(number);
    if (keyWaiter !== null) {
        const wake = keyWaiter;
        keyWaiter = null;
        wake(keys.shift());
    }
}

export function waitKey(wakeUp) {
    if (keys.length > 0) {
        wakeUp(keys.shift());
    } else if (coachUnasked()) {
        wakeUp(coachBoxChanged);
    } else {
        keyWaiter = wakeUp;
    }
}

// The box has changed: a game waiting for a key follows it at once.
export function coachBoxTouched() {
    if (keyWaiter !== null && coachUnasked()) {
        const wake = keyWaiter;
        keyWaiter = null;
        wake(coachBoxChanged);
    }
}

export function offerPlayAgain(wakeUp) {
    keys = [];
    playAgainWaiter = wakeUp;
    playAgain.hidden = false;
    playAgain.focus();
}

function takePlayAgain() {
    const wake = playAgainWaiter;
    playAgainWaiter = null;
    playAgain.hidden = true;
    canvas.focus();
    wake();
}

// Timers are rounded up to a few milliseconds; a shorter wait only
// hands the browser a turn.
export function sleep(milliseconds, wakeUp) {
    if (milliseconds >= 4) {
        setTimeout(wakeUp, milliseconds);
    } else {
        hopWaiters.push(wakeUp);
        hop.port2.postMessage(0);
    }
}

// Once the browser has drawn what was presented (a hidden tab draws
// nothing, so a timer stands in for the frame).
export function afterFrame(wakeUp) {
    let woken = false;
    function wake() {
        if (!woken) {
            woken = true;
            wakeUp();
        }
    }
    requestAnimationFrame(function () {
        setTimeout(wake, 0);
    });
    setTimeout(wake, 100);
}

export function timeOfDay() {
    const now = new Date();
    return now.getHours() * 1000000 + now.getMinutes() * 10000 + now.getSeconds() * 100 +
           Math.floor(now.getMilliseconds() / 10);
}

export function startWaits() {
    hop.port1.onmessage = function () {
        const wake = hopWaiters.shift();
        if (wake) {
            wake();
        }
    };
    playAgain.addEventListener("click", function () {
        if (playAgainWaiter !== null) {
            takePlayAgain();
        }
    });
}
