// The page kept for play without the network (worker.js), and the notice
// that a new version is ready. A browser without service workers, or a
// page from file://, simply plays without them. The notice stands among
// the page's controls, which make room for it.
import { fit } from "./layout.js";
import { firstScreen } from "./screen.js";

const notice = document.getElementById("update");
const takeIt = document.getElementById("update-now");
const later = document.getElementById("update-later");

// An open tab asks again for a new version when it comes back into view,
// at most this often.
const recheckMs = 60 * 60 * 1000;

let taking = false;

function showNotice(shown) {
    notice.hidden = !shown;
    fit();
}

function offer(registration) {
    showNotice(true);
    takeIt.onclick = function () {
        taking = true;
        if (registration.waiting) {
            registration.waiting.postMessage("take-new-version");
        } else {
            window.location.reload();
        }
    };
}

// A worker installed while another controls the page is a new version.
function watch(registration) {
    if (registration.waiting && navigator.serviceWorker.controller) {
        offer(registration);
    }
    registration.addEventListener("updatefound", function () {
        const worker = registration.installing;
        worker.addEventListener("statechange", function () {
            if (worker.state === "installed" && navigator.serviceWorker.controller) {
                offer(registration);
            }
        });
    });
    let checked = Date.now();
    document.addEventListener("visibilitychange", function () {
        if (document.visibilityState === "visible" && Date.now() - checked > recheckMs) {
            checked = Date.now();
            registration.update().catch(function () {});
        }
    });
}

export function startOffline() {
    [takeIt, later].forEach(function (button) {
        button.addEventListener("mousedown", function (event) {
            event.preventDefault();
        });
    });
    // Put off, the new version comes with the next visit.
    later.addEventListener("click", function () {
        showNotice(false);
    });
    if (!("serviceWorker" in navigator) || !window.isSecureContext) {
        return;
    }
    // The first worker takes the page over too; only a new version the
    // player asked for reloads it.
    navigator.serviceWorker.addEventListener("controllerchange", function () {
        if (taking) {
            window.location.reload();
        }
    });
    // Once the page has loaded and the game shows its first screen, so that
    // keeping the site never slows that screen (a game that never starts
    // keeps nothing). The worker and its list are always asked of the
    // server, never of the HTTP cache, so a new build is seen at the next
    // visit.
    function register() {
        navigator.serviceWorker.register("worker.js", { updateViaCache: "none" })
            .then(watch)
            .catch(function () {
                // Without the worker the page plays on; it just needs the network.
            });
    }
    const loaded = document.readyState === "complete" ? Promise.resolve() : new Promise(function (resolve) {
        window.addEventListener("load", resolve, { once: true });
    });
    Promise.all([loaded, firstScreen]).then(register);
}
