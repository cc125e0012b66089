// The page around the machine: the canvas, the keys (keyboard and touch),
// the sound, the waits and the offer of another game. The game itself runs
// in drawpoker.wasm and calls the functions of drawpokerPage; it asks for
// the meaning of every key (the table lives in the game's C++).
"use strict";

var Module = {
    onAbort: function (what) {
        drawpokerPage.problem("The game stopped: " + what);
    },
    onRuntimeInitialized: function () {
        drawpokerPage.ready();
    },
};

var drawpokerPage = (function () {
    // The canvas holds 360 x 400 dots; the page shows them twice as wide.
    var screenWidth = 360;
    var screenHeight = 400;
    var shownWidth = 720;
    // One sound unit's worth of fade at each edge keeps the tones from clicking.
    var fadeSeconds = 0.003;
    var volume = 0.12;

    var canvas = document.getElementById("screen");
    var context = canvas.getContext("2d", { alpha: false });
    var screenText = document.getElementById("screen-text");
    var playAgain = document.getElementById("play-again");
    var muteButton = document.getElementById("mute");
    var problemLine = document.getElementById("problem");

    var image = null;
    var keys = [];
    var keyWaiter = null;
    var playAgainWaiter = null;
    var early = [];
    var wasmReady = false;
    var audio = null;
    var tone = null;
    var muted = false;
    var hop = new MessageChannel();
    var hopWaiters = [];

    var stats = { presents: 0, totalMs: 0, maxMs: 0, firstScreenMs: null };

    try {
        muted = window.localStorage.getItem("drawpoker.muted") === "1";
    } catch (e) {
        muted = false;
    }

    context.fillStyle = "#000";
    context.fillRect(0, 0, screenWidth, screenHeight);

    // --- the screen -----------------------------------------------------

    function present(pointer, x, y, width, height) {
        var heap = Module.HEAPU8;
        if (image === null || image.data.buffer !== heap.buffer) {
            var pixels = new Uint8ClampedArray(heap.buffer, pointer, screenWidth * screenHeight * 4);
            image = new ImageData(pixels, screenWidth, screenHeight);
        }
        context.putImageData(image, 0, 0, x, y, width, height);
        if (stats.firstScreenMs === null) {
            stats.firstScreenMs = performance.now();
            document.body.dataset.started = "yes";
        }
    }

    function setText(text) {
        screenText.textContent = text;
    }

    function presented(milliseconds) {
        stats.presents += 1;
        stats.totalMs += milliseconds;
        if (milliseconds > stats.maxMs) {
            stats.maxMs = milliseconds;
        }
    }

    function clear() {
        context.fillStyle = "#000";
        context.fillRect(0, 0, screenWidth, screenHeight);
        screenText.textContent = "";
    }

    // Whole device pixels a screen pixel where the window has room for
    // that; a narrow screen (a phone) gets the screen across its width.
    function fit() {
        var stage = document.getElementById("stage");
        var ratio = window.devicePixelRatio || 1;
        var roomWidth = stage.clientWidth;
        var row = getComputedStyle(stage).flexDirection === "row";
        Array.prototype.forEach.call(stage.children, function (child) {
            if (child.id !== "screen-box" && row && !child.hidden) {
                roomWidth -= child.getBoundingClientRect().width + 16;
            }
        });
        var below = 0;
        ["controls", "touch-keys"].forEach(function (id) {
            var element = document.getElementById(id);
            if (getComputedStyle(element).display !== "none") {
                below += element.getBoundingClientRect().height + 8;
            }
        });
        var roomHeight = window.innerHeight - below - 24;
        var scale = Math.floor(Math.min(roomWidth * ratio / shownWidth, roomHeight * ratio / screenHeight));
        var cssWidth;
        if (scale >= 1 && roomWidth >= shownWidth) {
            cssWidth = shownWidth * scale / ratio;
        } else {
            cssWidth = Math.max(Math.min(roomWidth, roomHeight * shownWidth / screenHeight), 160);
        }
        canvas.style.width = cssWidth + "px";
        canvas.style.height = cssWidth * screenHeight / shownWidth + "px";
    }

    // --- keys -------------------------------------------------------------

    function mapKey(event) {
        Module.stringToUTF8(event.key || "", Module._drawpoker_key_name(), 64);
        Module.stringToUTF8(event.code || "", Module._drawpoker_key_code(), 64);
        return Module._drawpoker_map_key(event.shiftKey ? 1 : 0, event.ctrlKey ? 1 : 0,
                                         event.altKey ? 1 : 0, event.metaKey ? 1 : 0);
    }

    function deliver(number) {
        if (playAgainWaiter !== null) {
            takePlayAgain();
            return;
        }
        keys.push(number);
        if (keyWaiter !== null) {
            var wake = keyWaiter;
            keyWaiter = null;
            wake(keys.shift());
        }
    }

    function isControl(target) {
        return target instanceof HTMLButtonElement || target instanceof HTMLInputElement;
    }

    function onKeyDown(event) {
        unlockAudio();
        // A focused button of the page takes its own Enter and Space.
        if (isControl(event.target) && (event.key === "Enter" || event.key === " ")) {
            return;
        }
        if (!wasmReady) {
            if (/^F([1-9]|10)$/.test(event.key) && !event.ctrlKey && !event.altKey && !event.metaKey) {
                event.preventDefault();
            }
            early.push({ key: event.key, code: event.code, shiftKey: event.shiftKey,
                         ctrlKey: event.ctrlKey, altKey: event.altKey, metaKey: event.metaKey });
            return;
        }
        var number = mapKey(event);
        if (number < 0) {
            return;
        }
        event.preventDefault();
        deliver(number);
    }

    function takeKey() {
        return keys.length > 0 ? keys.shift() : -1;
    }

    function waitKey(wakeUp) {
        if (keys.length > 0) {
            wakeUp(keys.shift());
        } else {
            keyWaiter = wakeUp;
        }
    }

    function ready() {
        wasmReady = true;
        early.forEach(function (event) {
            var number = mapKey(event);
            if (number >= 0) {
                deliver(number);
            }
        });
        early = [];
    }

    // --- waits and clocks -----------------------------------------------

    hop.port1.onmessage = function () {
        var wake = hopWaiters.shift();
        if (wake) {
            wake();
        }
    };

    // Timers are rounded up to a few milliseconds; a shorter wait only
    // hands the browser a turn.
    function sleep(milliseconds, wakeUp) {
        if (milliseconds >= 4) {
            setTimeout(wakeUp, milliseconds);
        } else {
            hopWaiters.push(wakeUp);
            hop.port2.postMessage(0);
        }
    }

    function timeOfDay() {
        var now = new Date();
        return now.getHours() * 1000000 + now.getMinutes() * 10000 + now.getSeconds() * 100 +
               Math.floor(now.getMilliseconds() / 10);
    }

    // --- sound ------------------------------------------------------------

    // Browsers let a page sound only after the player has touched it.
    function unlockAudio() {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
            return;
        }
        if (audio === null) {
            try {
                audio = new Context();
            } catch (e) {
                return;
            }
        }
        if (audio.state === "suspended") {
            audio.resume();
        }
    }

    function silence() {
        if (tone === null) {
            return;
        }
        var now = audio.currentTime;
        tone.gain.gain.cancelScheduledValues(now);
        tone.gain.gain.setValueAtTime(tone.gain.gain.value, now);
        tone.gain.gain.linearRampToValueAtTime(0, now + fadeSeconds);
        tone.oscillator.stop(now + fadeSeconds);
        tone = null;
    }

    function sound(hz, seconds) {
        if (audio === null || audio.state !== "running") {
            return;
        }
        silence();
        if (hz <= 0 || muted || seconds <= 0) {
            return;
        }
        var start = audio.currentTime;
        var end = start + seconds;
        var fade = Math.min(fadeSeconds, seconds / 2);
        var oscillator = audio.createOscillator();
        var gain = audio.createGain();
        oscillator.type = "square";
        oscillator.frequency.value = hz;
        gain.gain.setValueAtTime(0, start);
        gain.gain.linearRampToValueAtTime(volume, start + fade);
        gain.gain.setValueAtTime(volume, end - fade);
        gain.gain.linearRampToValueAtTime(0, end);
        oscillator.connect(gain);
        gain.connect(audio.destination);
        oscillator.start(start);
        oscillator.stop(end);
        var playing = { oscillator: oscillator, gain: gain };
        tone = playing;
        oscillator.onended = function () {
            if (tone === playing) {
                tone = null;
            }
        };
    }

    function showMute() {
        muteButton.setAttribute("aria-pressed", muted ? "true" : "false");
    }

    // --- the end, and another game ---------------------------------------

    function offerPlayAgain(wakeUp) {
        keys = [];
        playAgainWaiter = wakeUp;
        playAgain.hidden = false;
        playAgain.focus();
    }

    function takePlayAgain() {
        var wake = playAgainWaiter;
        playAgainWaiter = null;
        playAgain.hidden = true;
        canvas.focus();
        wake();
    }

    function problem(text) {
        problemLine.textContent = text;
        problemLine.hidden = false;
    }

    // --- wiring -----------------------------------------------------------

    window.addEventListener("keydown", onKeyDown);
    window.addEventListener("pointerdown", unlockAudio);
    window.addEventListener("resize", fit);
    playAgain.addEventListener("click", function () {
        if (playAgainWaiter !== null) {
            takePlayAgain();
        }
    });
    muteButton.addEventListener("click", function () {
        unlockAudio();
        muted = !muted;
        if (muted) {
            silence();
        }
        try {
            window.localStorage.setItem("drawpoker.muted", muted ? "1" : "0");
        } catch (e) {
            // A page without storage just forgets the choice.
        }
        showMute();
    });
    Array.prototype.forEach.call(document.querySelectorAll("#touch-keys button"), function (button) {
        // A tap must not take the focus away from the screen.
        button.addEventListener("mousedown", function (event) {
            event.preventDefault();
        });
        button.addEventListener("click", function () {
            unlockAudio();
            if (wasmReady) {
                deliver(Number(button.dataset.key));
            }
        });
    });
    [muteButton, playAgain].forEach(function (button) {
        button.addEventListener("mousedown", function (event) {
            event.preventDefault();
        });
    });
    showMute();
    fit();
    canvas.focus();

    return {
        present: present,
        setText: setText,
        presented: presented,
        clear: clear,
        takeKey: takeKey,
        waitKey: waitKey,
        sleep: sleep,
        timeOfDay: timeOfDay,
        sound: sound,
        silence: silence,
        offerPlayAgain: offerPlayAgain,
        ready: ready,
        problem: problem,
        stats: stats,
        // For whatever changes the room around the screen (a side panel).
        fit: fit,
    };
})();
