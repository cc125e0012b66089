// The machine's tones through Web Audio, square as the PC's speaker, and
// the page's Mute button.
import { remember, remembered } from "./storage.js";

// One sound unit's worth of fade at each edge keeps the tones from clicking.
const fadeSeconds = 0.003;
const volume = 0.12;

const canvas = document.getElementById("screen");
const muteButton = document.getElementById("mute");

// Where the game and the audio clock stand apart: the two drift, and the
// game's timers run late by a few milliseconds, so each tone is placed on
// the audio clock where the game's own pace puts it. A tone the game
// starts as the last one ends (a tune, a run of wrong keys) starts on the
// audio clock exactly where that one ends there; any other starts a new
// run, a little ahead, so the audio thread plays it whole.
const lateStart = 25;

let audio = null;
let muted = false;
// The tones scheduled and not yet over: { oscillator, gain, start, end }.
let tones = [];
// Where the last tone ends, on the audio clock (seconds) and the game's
// (performance.now(), milliseconds); null before the first.
let run = null;

// Browsers let a page sound only after the player has touched it.
export function unlockAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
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

// The game's moment on the audio clock, never in its past: within a run
// as far from the run's end as on the game's clock, otherwise as soon as
// the audio thread can play it.
function onAudioClock(gameTime) {
    // The audio clock moves by the audio thread's whole buffers (its base
    // latency), the render quanta behind them: that far ahead it never
    // overtakes a run on its way.
    const soonest = audio.currentTime + (audio.baseLatency || 0) + 2 * 128 / audio.sampleRate;
    if (run === null || gameTime - run.gameEnd > lateStart) {
        return soonest;
    }
    return Math.max(soonest, run.audioEnd + (gameTime - run.gameEnd) / 1000);
}

// Ends what sounds after the given audio time, with the fade that keeps
// it from clicking; a tone all but over is left to end.
function cutAt(time) {
    tones = tones.filter(function (tone) {
        if (tone.end <= time + fadeSeconds) {
            return tone.end > audio.currentTime;
        }
        const from = Math.max(time, tone.start);
        tone.gain.gain.cancelScheduledValues(from);
        tone.gain.gain.setValueAtTime(from > tone.start ? volume : 0, from);
        tone.gain.gain.linearRampToValueAtTime(0, from + fadeSeconds);
        tone.oscillator.stop(from + fadeSeconds);
        return false;
    });
}

export function silence() {
    if (audio === null || run === null) {
        return;
    }
    const now = performance.now();
    const time = onAudioClock(now);
    cutAt(time);
    if (time < run.audioEnd) {
        run = { audioEnd: time, gameEnd: now };
    }
}

export function sound(hz, seconds) {
    if (audio === null || audio.state !== "running") {
        return;
    }
    const now = performance.now();
    let start;
    let gameStart;
    if (run !== null && now - run.gameEnd >= -1 && now - run.gameEnd <= lateStart) {
        start = Math.max(run.audioEnd, audio.currentTime);
        gameStart = run.gameEnd;
    } else {
        start = onAudioClock(now);
        gameStart = now;
    }
    cutAt(start);
    const end = start + Math.max(seconds, 0);
    run = { audioEnd: end, gameEnd: gameStart + Math.max(seconds, 0) * 1000 };
    if (hz <= 0 || muted || seconds <= 0) {
        return;
    }
    const fade = Math.min(fadeSeconds, seconds / 2);
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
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
    tones.push({ oscillator: oscillator, gain: gain, start: start, end: end });
}

function showMute() {
    muteButton.setAttribute("aria-pressed", muted ? "true" : "false");
}

export function startSound() {
    muted = remembered("drawpoker.muted");
    window.addEventListener("pointerdown", unlockAudio);
    muteButton.addEventListener("click", function () {
        unlockAudio();
        muted = !muted;
        if (muted && audio !== null) {
            cutAt(audio.currentTime);
        }
        remember("drawpoker.muted", muted);
        showMute();
        canvas.focus();
    });
    showMute();
}
