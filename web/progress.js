// The Progress dialog, opened from the coach's Review: the record's
// figures as `drawpoker --progress` gives them (worked out by the game, progress.hpp), a small plot of
// mistakes per 100 hands day by day, Export and Import of the record as the
// terminal's own file, and the drill.
import { announce } from "./announce.js";
import { tickCoach } from "./coach.js";
import { drilling, setDrill } from "./quiz.js";
import { recordText, recordVersion, replaceRecord } from "./record.js";

const canvas = document.getElementById("screen");
const button = document.getElementById("progress-button");
const review = document.getElementById("coach-review");
const dialog = document.getElementById("progress");
const figures = document.getElementById("progress-figures");
const plot = document.getElementById("progress-plot");
const drillButton = document.getElementById("progress-drill");
const exportButton = document.getElementById("progress-export");
const importInput = document.getElementById("progress-import");
const note = document.getElementById("progress-note");

// The version of the record this page reads.
const readsVersion = 1;

// "NUM/DEN" as a decimal.
function decimal(fraction, places) {
    const [num, den] = fraction.split("/").map(Number);
    return (num / den).toFixed(places);
}

function cell(row, text, header) {
    const node = document.createElement(header ? "th" : "td");
    node.textContent = text;
    row.appendChild(node);
}

function tallyTable(caption, rows) {
    const table = document.createElement("table");
    const title = document.createElement("caption");
    title.textContent = caption;
    table.appendChild(title);
    const head = table.insertRow();
    ["", "hands", "mistakes", "coins", "hinted", "chart"]
        .forEach(function (text) {
            cell(head, text, true);
        });
    rows.forEach(function ([label, tally]) {
        const row = table.insertRow();
        cell(row, label, true);
        cell(row, String(tally.hands));
        cell(row, decimal(tally.mistakes_per_100, 1));
        cell(row, decimal(tally.given_up_per_100, 2));
        cell(row, String(tally.hinted));
        cell(row, String(tally.exceptions));
    });
    return table;
}

// Mistakes per 100 hands, a point a day, as an SVG line with its words.
function drawPlot(series) {
    plot.replaceChildren();
    const days = series.filter(function (day) {
        return day.hands > 0;
    });
    plot.hidden = days.length < 2;
    if (plot.hidden) {
        return;
    }
    const rates = days.map(function (day) {
        return 100 * day.mistakes / day.hands;
    });
    const width = 300;
    const height = 80;
    const top = Math.max(1, ...rates);
    const points = rates.map(function (rate, i) {
        const x = 4 + (width - 8) * i / (rates.length - 1);
        const y = height - 4 - (height - 8) * rate / top;
        return x.toFixed(1) + "," + y.toFixed(1);
    });
    const svg = "http://www.w3.org/2000/svg";
    const picture = document.createElementNS(svg, "svg");
    picture.setAttribute("viewBox", "0 0 " + width + " " + height);
    picture.setAttribute("role", "img");
    picture.setAttribute("aria-label", "Mistakes per 100 hands, day by day, from "
        + days[0].date + " (" + rates[0].toFixed(1) + ") to " + days[days.length - 1].date
        + " (" + rates[rates.length - 1].toFixed(1) + ")");
    const line = document.createElementNS(svg, "polyline");
    line.setAttribute("points", points.join(" "));
    picture.appendChild(line);
    plot.appendChild(picture);
}

function show() {
    figures.replaceChildren();
    if (!window.Module._drawpoker_progress) {
        figures.textContent = "The game is still loading.";
        drawPlot([]);
        return;
    }
    const progress = JSON.parse(window.Module.UTF8ToString(window.Module._drawpoker_progress()));
    if (progress.newer) {
        figures.textContent = "The record here is of a newer version than this page reads.";
        drawPlot([]);
        return;
    }
    if (progress.all.hands === 0) {
        figures.textContent = "No hands kept yet: play with Coach ticked, or Quiz, or the drill.";
    } else {
        const modes = [["all", progress.all]];
        [["with the coach", progress.coach], ["in the quiz", progress.quiz],
         ["in the drill", progress.drill]].forEach(function (mode) {
            if (mode[1].hands > 0) {
                modes.push(mode);
            }
        });
        const note = document.createElement("p");
        note.textContent = "Mistakes and coins given up per 100 hands; the chart's own holds "
            + "where another was best count apart, under chart, as its exceptions.";
        figures.appendChild(note);
        figures.appendChild(tallyTable("Every hand kept", modes));
        figures.appendChild(tallyTable("The last days played", progress.days.map(function (day) {
            return [day.date, day.all];
        })));
        if (progress.confusions.length > 0) {
            const list = document.createElement("ul");
            progress.confusions.forEach(function (c) {
                const item = document.createElement("li");
                item.textContent = c.mode + ": you kept " + (c.kept || "a hold on no chart line")
                    + " where " + (c.best || "a hold on no chart line") + " was best: " + c.times
                    + (c.times === 1 ? " time, " : " times, ") + decimal(c.given_up, 2) + " coins";
                list.appendChild(item);
            });
            const heading = document.createElement("h3");
            heading.textContent = "The chart lines you confuse most";
            figures.append(heading, list);
        }
    }
    if (progress.skipped > 0) {
        const skipped = document.createElement("p");
        skipped.textContent = progress.skipped + " lines of the record could not be read.";
        figures.appendChild(skipped);
    }
    drawPlot(progress.series);
}

function showDrill() {
    drillButton.textContent = drilling() ? "Stop the drill" : "Drill";
}

// The record as the terminal's own file.
function exportRecord() {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([recordText()], { type: "text/plain" }));
    link.download = "drawpoker-progress.txt";
    link.click();
    URL.revokeObjectURL(link.href);
    note.textContent = "Exported as drawpoker-progress.txt.";
}

// A file from the terminal (or another page) in place of the record here.
function importRecord(file) {
    file.text().then(function (text) {
        const version = recordVersion(text);
        if (version === null) {
            note.textContent = file.name + " is not a drawpoker progress file; nothing was imported.";
        } else if (version > readsVersion) {
            note.textContent = file.name + " is of a newer version (" + version + ") than this "
                + "page reads; nothing was imported.";
        } else if (recordText() !== "" && !window.confirm("Replace the record kept here with "
                                                          + file.name + "?")) {
            note.textContent = "Nothing was imported.";
        } else if (!replaceRecord(text)) {
            note.textContent = "The browser's storage refused " + file.name + ".";
        } else {
            note.textContent = "Imported " + file.name + ".";
            show();
        }
        announce(note.textContent);
    });
}

export function startProgress() {
    button.addEventListener("click", function () {
        note.textContent = "";
        showDrill();
        show();
        review.close();
        dialog.showModal();
    });
    dialog.addEventListener("keydown", function (event) {
        event.stopPropagation();
    });
    dialog.addEventListener("close", function () {
        setTimeout(function () {
            canvas.focus();
        }, 0);
    });
    drillButton.addEventListener("click", function () {
        const on = !drilling();
        if (on) {
            tickCoach();
        }
        setDrill(on);
        dialog.close();
    });
    exportButton.addEventListener("click", exportRecord);
    importInput.addEventListener("change", function () {
        if (importInput.files.length > 0) {
            importRecord(importInput.files[0]);
        }
        importInput.value = "";
    });
}
