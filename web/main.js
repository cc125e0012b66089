// The page around the machine, started. The game itself runs in
// drawpoker.wasm (drawpoker.js loads it, after this module) and calls the
// functions of the global drawpokerPage (browser_device.cpp); the modules
// beside this one each do one part of the page.
import { announce, announceAfterPause } from "./announce.js";
import { clearPanel, coachTicked, setPanel, setReview, startCoachBox } from "./coach.js";
import { keysReady, startKeys } from "./keys.js";
import { fit, startLayout } from "./layout.js";
import { startOffline } from "./offline.js";
import { clearScreen, present, presented, setText, startScreen, stats } from "./screen.js";
import { silence, sound, startSound } from "./sound.js";
import { afterFrame, coachBoxTouched, offerPlayAgain, sleep, startWaits, timeOfDay, waitKey }
    from "./waits.js";

const canvas = document.getElementById("screen");
const problemLine = document.getElementById("problem");

function problem(text) {
    problemLine.textContent = text;
    problemLine.hidden = false;
    document.getElementById("loading").hidden = true;
}

window.drawpokerPage = {
    present: present,
    setText: setText,
    setPanel: setPanel,
    setReview: setReview,
    announce: announce,
    announceAfterPause: announceAfterPause,
    coachTicked: coachTicked,
    afterFrame: afterFrame,
    presented: presented,
    clear: function () {
        clearScreen();
        clearPanel();
    },
    waitKey: waitKey,
    sleep: sleep,
    timeOfDay: timeOfDay,
    sound: sound,
    silence: silence,
    offerPlayAgain: offerPlayAgain,
    problem: problem,
    stats: stats,
    fit: fit,
};

// Emscripten's runtime takes this object up as its Module; the game's
// code it finds already compiled, by the page's head.
window.Module = {
    instantiateWasm: function (imports, ready) {
        window.drawpokerCode
            .then(function (code) {
                return WebAssembly.instantiate(code, imports).then(function (instance) {
                    ready(instance, code);
                });
            })
            .catch(function () {
                window.drawpokerFaults.aborted();
            });
        return {};
    },
    onAbort: function () {
        window.drawpokerFaults.aborted();
    },
    onRuntimeInitialized: keysReady,
};

startScreen();
startLayout();
startWaits();
startKeys();
startSound();
// A click on one of the page's own controls leaves the keys with the screen.
["mute", "play-again", "coach-toggle", "square-toggle"].forEach(function (id) {
    document.getElementById(id).addEventListener("mousedown", function (event) {
        event.preventDefault();
    });
});
startCoachBox(coachBoxTouched);
startOffline();
canvas.focus();
