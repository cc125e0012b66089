// The page around the machine: the canvas, the keys (keyboard and touch),
// the sound, the waits, the coach's panel and the offer of another game. The game itself runs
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
    var screenRows = 25;
    // One sound unit's worth of fade at each edge keeps the tones from clicking.
    var fadeSeconds = 0.003;
    var volume = 0.12;

    var canvas = document.getElementById("screen");
    var context = canvas.getContext("2d", { alpha: false });
    var screenText = document.getElementById("screen-text");
    var playAgain = document.getElementById("play-again");
    var muteButton = document.getElementById("mute");
    var machine = document.getElementById("machine");
    var controls = document.getElementById("controls");
    var touchKeys = document.getElementById("touch-keys");
    var coachPanel = document.getElementById("coach");
    var coachBox = document.getElementById("coach-on");
    var coachToggle = document.getElementById("coach-toggle");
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
    var coached = false;
    // The box as the game last asked after it: the game's coach follows it.
    var coachAsked = false;
    // A key wait ends without a key when the box changes, for the game to
    // follow it.
    var coachBoxChanged = -2;
    var hop = new MessageChannel();
    var hopWaiters = [];

    // panels: how many times the game has sent the coach's lines.
    var stats = { presents: 0, totalMs: 0, maxMs: 0, firstScreenMs: null, firstPanelMs: null, panels: 0 };

    // A browser that refuses storage plays with the defaults.
    function remembered(name) {
        try {
            return window.localStorage.getItem(name) === "1";
        } catch (e) {
            return false;
        }
    }

    function remember(name, on) {
        try {
            window.localStorage.setItem(name, on ? "1" : "0");
        } catch (e) {
            // A page without storage just forgets the choice.
        }
    }

    muted = remembered("drawpoker.muted");
    coached = remembered("drawpoker.coach");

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

    // The coach's lines, sent while "Coach" is ticked (and once empty when
    // it is cleared). As text: the page never reads them as markup.
    function setPanel(text) {
        stats.panels += 1;
        coachPanel.textContent = text;
        if (stats.firstPanelMs === null && text !== "") {
            stats.firstPanelMs = performance.now();
        }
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
        coachPanel.textContent = "";
    }

    // Touch keys wherever a thumb or a narrow window is likely.
    var touchScreen = window.matchMedia("(pointer: coarse), (max-width: 760px)");
    var layouts = ["desk", "upright", "sideways"];
    var panelPlaces = ["panel-beside", "panel-below", "panel-between", "panel-last"];
    // Sideways, the panel's 24 lines share the window's height, at most 16
    // px a line, while the screen keeps 320 px (8 a column) beside it.
    var panelRows = 24;
    var panelLargestRow = 16;
    var narrowestBeside = 320;

    function setLayout(layout, panelPlace) {
        layouts.forEach(function (name) {
            machine.classList.toggle(name, name === layout);
        });
        panelPlaces.forEach(function (name) {
            machine.classList.toggle(name, name === panelPlace);
        });
    }

    function boxOf(element) {
        return element.getBoundingClientRect();
    }

    // The grid's gaps in the layout as it stands.
    function gaps() {
        var style = getComputedStyle(machine);
        return { row: parseFloat(style.rowGap) || 0, column: parseFloat(style.columnGap) || 0 };
    }

    // Whole device pixels a screen pixel where the window has room for
    // that; a narrow screen (a phone) gets the screen across its room.
    function screenWidthFor(roomWidth, roomHeight) {
        var ratio = window.devicePixelRatio || 1;
        var scale = Math.floor(Math.min(roomWidth * ratio / shownWidth, roomHeight * ratio / screenHeight));
        if (scale >= 1 && roomWidth >= shownWidth) {
            return shownWidth * scale / ratio;
        }
        return Math.max(Math.min(roomWidth, roomHeight * shownWidth / screenHeight), 160);
    }

    // The panel's lines a given height each, its letters a little smaller.
    function setPanelRow(row) {
        coachPanel.style.fontSize = row * 0.875 + "px";
        coachPanel.style.lineHeight = row + "px";
    }

    function clearPanelRow() {
        coachPanel.style.fontSize = "";
        coachPanel.style.lineHeight = "";
    }

    // On a desk: the screen at whole pixels with the controls under it. The
    // panel goes beside where both fit with the screen at least its own
    // size, taking the largest such size, its lines as tall as the
    // machine's rows; otherwise under the controls, and the screen is sized
    // as without it.
    function fitDesk(room, panel) {
        setLayout("desk", panel ? "panel-below" : null);
        var gap = gaps();
        var underneath = boxOf(controls).height + gap.row;
        var alone = screenWidthFor(room.width, room.height - underneath);
        if (!panel) {
            return alone;
        }
        var ratio = window.devicePixelRatio || 1;
        setLayout("desk", "panel-beside");
        for (var scale = Math.round(alone * ratio / shownWidth); scale >= 1; scale--) {
            var width = shownWidth * scale / ratio;
            if (width < shownWidth) {
                break;
            }
            setPanelRow(width * screenHeight / shownWidth / screenRows);
            var box = boxOf(coachPanel);
            if (width + gap.column + box.width <= room.width && box.height + underneath <= room.height) {
                return width;
            }
        }
        clearPanelRow();
        setLayout("desk", "panel-below");
        return alone;
    }

    // On a touch screen: the keys under the screen, or beside it on a short
    // wide one where that leaves the screen larger. The keys always stay in
    // view; the panel may need a scroll.
    function fitTouch(room, panel) {
        setLayout("upright", panel ? "panel-between" : null);
        var gap = gaps();
        var underneath = boxOf(controls).height + boxOf(touchKeys).height + 2 * gap.row;
        var upright = screenWidthFor(room.width, room.height - underneath);
        var panelHeight = panel ? boxOf(coachPanel).height + gap.row : 0;

        setLayout("sideways", null);
        gap = gaps();
        var side = Math.max(boxOf(controls).width, boxOf(touchKeys).width) + gap.column;
        var beside = Math.min(room.width - side, room.height * shownWidth / screenHeight);
        if (beside <= upright) {
            var fits = upright * screenHeight / shownWidth + underneath + panelHeight <= room.height;
            setLayout("upright", panel ? (fits ? "panel-between" : "panel-last") : null);
            return upright;
        }
        if (!panel) {
            return beside;
        }
        // The panel between the screen and the keys, its lines filling the
        // height, while that leaves the screen wide enough to read.
        setLayout("sideways", "panel-beside");
        setPanelRow(panelLargestRow);
        var chrome = boxOf(coachPanel).height - panelRows * panelLargestRow;
        setPanelRow(Math.min(panelLargestRow, (room.height - chrome) / panelRows));
        var between = Math.min(beside - boxOf(coachPanel).width - gap.column, room.height * shownWidth / screenHeight);
        if (between >= narrowestBeside) {
            return between;
        }
        clearPanelRow();
        setLayout("sideways", "panel-below");
        return beside;
    }

    function fit() {
        var style = getComputedStyle(machine);
        var room = {
            width: machine.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
            height: document.documentElement.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
        };
        clearPanelRow();
        var width = (touchScreen.matches ? fitTouch : fitDesk)(room, !coachPanel.hidden);
        canvas.style.width = width + "px";
        canvas.style.height = width * screenHeight / shownWidth + "px";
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

    // A focused button of the page takes its own Enter and Space, the
    // Coach box its Space; every other key is the game's.
    function isControlsKey(event) {
        if (event.target instanceof HTMLButtonElement) {
            return event.key === "Enter" || event.key === " ";
        }
        return event.target instanceof HTMLInputElement && event.key === " ";
    }

    function onKeyDown(event) {
        unlockAudio();
        if (isControlsKey(event)) {
            return;
        }
        // A key for the game sends the keys back to its screen, where a
        // keyboard player expects them after a Tab to the page's controls.
        if (event.target === coachBox) {
            canvas.focus();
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
        } else if (coached !== coachAsked) {
            wakeUp(coachBoxChanged);
        } else {
            keyWaiter = wakeUp;
        }
    }

    function coachTicked() {
        coachAsked = coached;
        return coached;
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

    // Once the browser has drawn what was presented (a hidden tab draws
    // nothing, so a timer stands in for the frame).
    function afterFrame(wakeUp) {
        var woken = false;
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

    function showCoach() {
        coachBox.checked = coached;
        coachPanel.hidden = !coached;
        fit();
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
    touchScreen.addEventListener("change", fit);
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
        remember("drawpoker.muted", muted);
        showMute();
        canvas.focus();
    });
    // The game goes on as it was; its coach starts or stops at once if the
    // game is waiting for a key, or else when it next waits. The keys go
    // back to the screen.
    coachBox.addEventListener("change", function () {
        coached = coachBox.checked;
        remember("drawpoker.coach", coached);
        showCoach();
        canvas.focus();
        if (keyWaiter !== null && coached !== coachAsked) {
            var wake = keyWaiter;
            keyWaiter = null;
            wake(coachBoxChanged);
        }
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
    [muteButton, playAgain, coachToggle].forEach(function (button) {
        button.addEventListener("mousedown", function (event) {
            event.preventDefault();
        });
    });
    showMute();
    showCoach();
    canvas.focus();

    return {
        present: present,
        setText: setText,
        setPanel: setPanel,
        coachTicked: coachTicked,
        afterFrame: afterFrame,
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
        // For whatever changes the room around the screen.
        fit: fit,
    };
})();
