// The machine's tones through Web Audio, square as the PC's speaker, and
// the page's Mute button.
import { remember, remembered } from "./storage.js";

// One sound unit's worth of fade at each edge keeps the tones from clicking.
const fadeSeconds = 0.003;
const volume = 0.12;

const canvas = document.getElementById("screen");
const muteButton = document.getElementById("mute");

let audio = null;
let tone = null;
let muted = false;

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

export function silence() {
    if (tone === null) {
        return;
    }
    const now = audio.currentTime;
    tone.gain.gain.cancelScheduledValues(now);
    tone.gain.gain.setValueAtTime(tone.gain.gain.value, now);
    tone.gain.gain.linearRampToValueAtTime(0, now + fadeSeconds);
    tone.oscillator.stop(now + fadeSeconds);
    tone = null;
}

export function sound(hz, seconds) {
    if (audio === null || audio.state !== "running") {
        return;
    }
    silence();
    if (hz <= 0 || muted || seconds <= 0) {
        return;
    }
    const start = audio.currentTime;
    const end = start + seconds;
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
    const playing = { oscillator: oscillator, gain: gain };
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

export function startSound() {
    muted = remembered("drawpoker.muted");
    window.addEventListener("pointerdown", unlockAudio);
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
    showMute();
}
