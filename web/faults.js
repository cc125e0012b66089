// What went wrong, in the page's problem line, as a sentence a player can
// act on: a game that did not load (the connection lost on the way, a
// file missing from the site, the page opened from a file) or one that
// stopped. A plain script, not a module, and the first to run: a page
// opened from a file never runs its modules at all.
(function () {
    "use strict";

    const fromFile = "This page has to come from a web server, not from a file: run " +
        "\"make play-web\" and open the address it prints, or put the site on any web server.";
    const connectionLost = "The game could not be loaded: the connection to the site failed. " +
        "Check the connection, then reload the page.";
    const fileMissing = "The game could not be loaded: a file of it is missing from the site " +
        "(%s). The site needs building again (make web).";
    const stopped = "The game stopped on an error. Reload the page to play again.";

    let shown = null;

    function show(text) {
        // The first word stands: what follows from it says less.
        if (shown !== null) {
            return;
        }
        shown = text;
        const line = document.getElementById("problem");
        if (line === null) {
            document.addEventListener("DOMContentLoaded", function () {
                shown = null;
                show(text);
            });
            return;
        }
        line.textContent = text;
        line.hidden = false;
        // The game will not come now: no "Loading" over the screen.
        document.getElementById("loading").hidden = true;
    }

    function started() {
        return document.body !== null && document.body.dataset.started === "yes";
    }

    // A file that did not come: asked again, the answer tells a missing
    // file (a status) from a lost connection (none).
    function notLoaded(address) {
        if (location.protocol === "file:") {
            show(fromFile);
            return;
        }
        const name = String(address || "").replace(/^.*\//, "") || "a file";
        fetch(address, { method: "HEAD", cache: "no-store" }).then(function (response) {
            show(response.ok ? connectionLost : fileMissing.replace("%s", name));
        }, function () {
            show(connectionLost);
        });
    }

    function failed() {
        if (started()) {
            show(stopped);
        } else {
            notLoaded(new URL("drawpoker.wasm", location.href).href);
        }
    }

    if (location.protocol === "file:") {
        show(fromFile);
    }
    // A script or style sheet that did not load (their errors do not
    // bubble, so they are caught on the way down).
    window.addEventListener("error", function (event) {
        const target = event.target;
        if (target instanceof HTMLScriptElement || target instanceof HTMLLinkElement) {
            notLoaded(target.src || target.href);
        } else if (event instanceof ErrorEvent) {
            failed();
        }
    }, true);
    // The runtime fetching and compiling the game fails in a promise.
    window.addEventListener("unhandledrejection", failed);

    // Emscripten's abort: before the game ran, its file did not load.
    window.drawpokerFaults = { aborted: failed };
})();
