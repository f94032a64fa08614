// Drives the workbench page in headless Chromium: types into the key table, presses the buttons
// and reads the decryption back.
//   node workbench.mjs CHROMIUM PAGE.html PLAIN.txt CIPHER.txt
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [chromium, pagePath, plainPath, cipherPath] = process.argv.slice(2);
const plain = readFileSync(plainPath, "latin1").trim();
const cipher = readFileSync(cipherPath, "latin1").trim();
const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

const profile = mkdtempSync(join(tmpdir(), "letterstat-chromium-"));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});

let failed = 0;
let passed = 0;
async function check(name, body) {
  try {
    await body();
    ++passed;
    console.log("ok   " + name);
  } catch (error) {
    ++failed;
    console.log("FAIL " + name + "\n" + (error.stack || error));
  }
}

try {
  const page = await browser.newPage();
  const foreign = [];
  page.on("request", (request) => {
    const url = request.url();
    if (!url.startsWith("file:") && !url.startsWith("data:")) foreign.push(url);
  });
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(pathToFileURL(pagePath).href, { waitUntil: "load" });

  // The decryption as it reads, block spaces and row breaks removed, and how many letters of it
  // stand as unassigned cipher letters.
  const decryption = () => page.evaluate(() => ({
    text: Array.from(document.querySelectorAll(".klar"), (k) => k.textContent).join("")
      .replace(/ /g, ""),
    open: Array.from(document.querySelectorAll(".klar .offen"), (s) => s.textContent).join("")
      .replace(/ /g, "").length,
  }));
  const fieldValues = () => page.$$eval(".feld input", (inputs) => inputs.map((i) => i.value));
  const agreeing = (a, b) => {
    let same = 0;
    for (let i = 0; i < a.length; ++i) same += a[i] === b[i] ? 1 : 0;
    return same / a.length;
  };

  await check("loads offline, in German, without script errors", async () => {
    assert.equal(await page.title(), "Werkbank: einfache Substitution brechen");
    assert.equal(await page.$eval("html", (h) => h.lang), "de");
    assert.deepEqual(foreign, []);
    assert.deepEqual(errors, []);
  });

  await check("shows the ciphertext in blocks of five, all of it unassigned", async () => {
    const rows = await page.$$eval(".geheim", (g) => g.map((e) => e.textContent));
    assert.match(rows[0], /^([A-Z]{5} ){9}[A-Z]{5}$/);
    assert.equal(rows.join("").replace(/ /g, ""), cipher);
    const start = await decryption();
    assert.equal(start.text, cipher);
    assert.equal(start.open, cipher.length);
  });

  await check("names each field by its cipher letter", async () => {
    for (const letter of ALPHABET) {
      const field = await page.$(`aria/${letter}[role="textbox"]`);
      assert.ok(field, "kein Feld mit dem Namen " + letter);
      assert.equal(await field.evaluate((f) => f.id), "k-" + letter);
    }
  });

  await check("Tab walks the buttons and then the 26 fields in order", async () => {
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    const order = [];
    for (let i = 0; i < 29; ++i) {
      await page.keyboard.press("Tab");
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, ["vorschlag", "loesen", "zuruecksetzen",
                             ...Array.from(ALPHABET, (c) => "k-" + c)]);
  });

  // The cipher letter that stands most often, and the plain letter behind it.
  const counts = {};
  for (const c of cipher) counts[c] = (counts[c] || 0) + 1;
  const top = Object.keys(counts).sort((a, b) => counts[b] - counts[a] || (a < b ? -1 : 1))[0];
  const topPlain = plain[cipher.indexOf(top)];

  await check("the decryption follows each keystroke", async () => {
    await page.focus("#k-" + top);
    await page.keyboard.type(topPlain.toLowerCase());
    assert.equal(await page.$eval("#k-" + top, (f) => f.value), topPlain);
    const after = await decryption();
    for (let i = 0; i < cipher.length; ++i) {
      assert.equal(after.text[i], cipher[i] === top ? topPlain : cipher[i], "Stelle " + i);
    }
    assert.equal(after.open, cipher.length - counts[top]);
    // A second letter replaces the first; a non-letter clears the field.
    await page.keyboard.type("x");
    assert.equal(await page.$eval("#k-" + top, (f) => f.value), "X");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("7");
    assert.equal(await page.$eval("#k-" + top, (f) => f.value), "");
    assert.equal((await decryption()).open, cipher.length);
  });

  await check("a plain letter used twice is marked", async () => {
    const [first, second] = ALPHABET.split("").filter((c) => c !== top).slice(0, 2);
    await page.focus("#k-" + first);
    await page.keyboard.type("E");
    await page.focus("#k-" + second);
    await page.keyboard.type("E");
    const marks = await page.$$eval(".feld input", (inputs) =>
      inputs.filter((i) => i.classList.contains("doppelt") &&
                           i.getAttribute("aria-invalid") === "true").map((i) => i.id));
    assert.deepEqual(marks, ["k-" + first, "k-" + second]);
    assert.match(await page.$eval("#doppelt", (p) => p.textContent), /E \(für [A-Z], [A-Z]\)/);
    await page.keyboard.press("Backspace");
    assert.deepEqual(await page.$$eval(".doppelt", (e) => e.length), 0);
    assert.equal(await page.$eval("#doppelt", (p) => p.textContent), "");
  });

  await check("Automatisch lösen fills in the key found when the page was written", async () => {
    await page.focus("#loesen");
    await page.keyboard.press("Enter");
    const solved = await decryption();
    assert.equal(solved.open, 0);
    assert.ok(agreeing(solved.text, plain) >= 0.98, "zu viele falsche Buchstaben");
    const values = await fieldValues();
    assert.equal(new Set(values).size, 26);
  });

  await check("the bigrams and trigrams read under the assignment", async () => {
    const rows = await page.$$eval("#bigramme tbody tr, #trigramme tbody tr",
      (trs) => trs.map((tr) => Array.from(tr.cells, (td) => td.textContent)));
    assert.ok(rows.length >= 10);
    const values = await fieldValues();
    for (const [ngram, count, reading] of rows) {
      assert.equal(reading, Array.from(ngram, (c) => values[ALPHABET.indexOf(c)]).join(""));
      let occurrences = 0;
      for (let i = 0; i + ngram.length <= cipher.length; ++i) {
        occurrences += cipher.startsWith(ngram, i) ? 1 : 0;
      }
      assert.equal(Number(count), occurrences, ngram);
    }
  });

  await check("Zurücksetzen empties every field", async () => {
    await page.click("#zuruecksetzen");
    assert.deepEqual(await fieldValues(), Array(26).fill(""));
    assert.equal((await decryption()).open, cipher.length);
  });

  await check("Vorschlag nach Häufigkeit assigns by rank against German", async () => {
    await page.click("#vorschlag");
    const values = await fieldValues();
    assert.equal(values[ALPHABET.indexOf(top)], "E");
    assert.equal(new Set(values).size, 26);
    const chart = await page.$$eval("#diagramm tbody tr", (trs) =>
      trs.map((tr) => [tr.cells[1].textContent, tr.cells[4].textContent]));
    assert.equal(chart.length, 26);
    assert.equal(chart[0][0], top);
    assert.equal(chart[0][1], "E");
    for (const [c, p] of chart) assert.equal(values[ALPHABET.indexOf(c)], p);
  });

  await check("prints without the buttons", async () => {
    await page.emulateMediaType("print");
    assert.equal(await page.$eval(".knoepfe", (k) => getComputedStyle(k).display), "none");
    const pdf = await page.pdf({ format: "A4" });
    assert.ok(pdf.length > 1000);
    await page.emulateMediaType("screen");
  });
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
