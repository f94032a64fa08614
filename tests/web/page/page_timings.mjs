// Measures how long each command of the page takes on one text in headless Chromium, from the
// click until the frame after the result is in the page (so the browser's layout of it counts),
// and how soon the page is ready after opening. A measurement, not a test: it asserts nothing.
//   node page_timings.mjs --page build-web/letterstat.html --text FILE [--runs 3] [--browser chromium]
// Prints a Markdown table of the median of the runs in ms.
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launch, requirePage } from "../support/browsers.mjs";

const options = { runs: "3", browser: "chromium" };
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const pagePath = resolve(options.page);
const textPath = resolve(options.text);
const runs = Number(options.runs);
requirePage(pagePath);
const size = readFileSync(textPath).length;

// What is measured: a name, how to start it in the page, and what says it is done.
const commands = [
  ["Text laden (Datei öffnen)", "laden"],
  ["Text bereinigen", "#bereinigen"],
  ["Aktuelle Häufigkeitsverteilung", "#haeufigkeit"],
  ["Fünferblöcke generieren", "#bloecke"],
  ["Fünferblöcke zurück", "#bloecke"],
  ["Bi- und Trigramme suchen", "#bigramme"],
  ["Anteile neben Deutsch", "analyse:diagramm"],
  ["N-Gramme", "analyse:ngramme"],
  ["Kennzahlen", "analyse:kennzahlen"],
  ["Perioden", "analyse:perioden"],
  ["Caesar-Verschiebung", "analyse:caesar"],
  ["Kasiski-Test", "analyse:kasiski"],
  ["Art der Verschlüsselung", "analyse:erkennen"],
  ["Lösen: Caesar", "loesen:caesar"],
  ["Lösen: Vigenère", "loesen:vigenere"],
  ["Lösen: Affin", "loesen:affine"],
  ["Werkbank öffnen", "#werkbank-zeigen"],
  ["Bericht erstellen", "#bericht-zeigen"],
];

const browser = await launch(options.browser);
const times = new Map(commands.map(([name]) => [name, []]));
const ready = [];
try {
  for (let run = 0; run < runs; ++run) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(pathToFileURL(pagePath).href, { waitUntil: "load" });
    await page.waitForSelector("html[data-bereit]", { timeout: 30000 });
    // From the start of the navigation to ready, as the page itself saw it.
    ready.push(await page.evaluate(() => performance.now()));
    for (const [name, what] of commands) {
      if (what === "laden") {
        const input = await page.$("#datei-wahl");
        const t0 = await page.evaluate(() => performance.now());
        await input.uploadFile(textPath);
        const t1 = await page.evaluate(async (n) => {
          const area = document.getElementById("text");
          while (area.value.length < n) await new Promise((r) => requestAnimationFrame(r));
          await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
          return performance.now();
        }, Math.floor(size / 4));
        times.get(name).push(t1 - t0);
        continue;
      }
      if (what.startsWith("loesen:")) await page.select("#loeser-art", what.slice(7));
      const ms = await page.evaluate(async (w) => {
        const frame = () => new Promise((r) => requestAnimationFrame(r));
        let busy;
        let click;
        if (w.startsWith("analyse:")) {
          busy = document.getElementById("ergebnis-" + w.slice(8));
          click = document.querySelector("#analyse-" + w.slice(8) + " button[type=submit]");
        } else if (w.startsWith("loesen:")) {
          busy = document.getElementById("loesen");
          click = busy;
          document.getElementById("ergebnis-loesen").replaceChildren();
        } else {
          busy = document.querySelector(w);
          click = busy;
        }
        const t0 = performance.now();
        click.click();
        const done = w.startsWith("loesen:")
          ? () => document.getElementById("abbrechen").disabled && document.querySelector("#ergebnis-loesen h3, #ergebnis-loesen .fehler")
          : w.endsWith("zeigen")
            ? () => busy.getAttribute("aria-busy") !== "true" && !document.getElementById(w.slice(1, -7)).hidden
            : () => busy.getAttribute("aria-busy") !== "true";
        if (w.startsWith("analyse:")) await frame();
        while (!done()) await frame();
        // The frame that lays out and paints the result has run once the next one starts.
        await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
        return performance.now() - t0;
      }, what);
      times.get(name).push(ms);
    }
    const failure = await page.$eval("#fehler", (f) => f.textContent);
    if (failure) console.error("Die Seite meldete: " + failure);
    await page.close();
  }
} finally {
  await browser.close();
}
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
console.log("| Befehl (" + (size / 1048576).toFixed(1) + " MB) | " + options.browser + " (ms) |");
console.log("|---|---:|");
console.log("| Seite öffnen bis bereit | " + Math.round(median(ready)) + " |");
for (const [name] of commands) console.log("| " + name + " | " + Math.round(median(times.get(name))) + " |");
