// Reads the page as a screen reader gets it: Chromium's accessibility tree (puppeteer's
// accessibility.snapshot, everything, not only what it deems interesting), or with --tree atspi
// what a visible Chromium or Firefox puts on the AT-SPI bus (run under
// tests/support/under_desktop.sh; Firefox driven through WebDriver BiDi), after a text is typed
// and the letter table, the figures, the Kasiski test and a Vigenère solve have run. Every control
// has a German name, the text area is "Text" and the solver's list says its choice, tables keep
// their captions, headers and cells, figures, key and plaintext are there as text, the progress
// bar has a value, messages come through live regions, and every text that is visible on the page
// is in the tree.
//   node accessibility_test.mjs --browser chromium|firefox --page PAGE.html --runtime standin|real
//                               --cli PATH/TO/letterstat-cli [--tree snapshot|atspi]
// Exits 77 with the reason on one line where the browser or page is missing, or for Firefox
// without --tree atspi (puppeteer reads the snapshot through CDP, which Firefox does not speak).
import assert from "node:assert/strict";
import { execFile, execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { promisify } from "node:util";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { launch, requirePage, skip } from "../support/browsers.mjs";
import { installStandIn } from "./StandInRuntime.mjs";

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const { browser: browserName, runtime } = options;
const atspi = options.tree === "atspi";
const pagePath = resolve(options.page);
const cli = resolve(options.cli);
const source = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "..");

requirePage(pagePath);
if (browserName !== "chromium" && !atspi) skip("puppeteer liest den Zugänglichkeitsbaum nur über CDP, und " + browserName + " hat kein CDP");
const browser = await launch(browserName, atspi ? { visible: true, accessibility: true } : {});

let failed = 0;
async function check(name, body) {
  try {
    await body();
    console.log("ok   " + browserName + ": " + name);
  } catch (error) {
    ++failed;
    console.log("FAIL " + browserName + ": " + name + "\n" + (error.stack || error));
  }
}

const env = { ...process.env, LANG: "de_DE.UTF-8" };
delete env.LC_ALL;
const prose = execFileSync(cli, ["clean", "--encoding", "cp1252", join(source, "tests", "data", "german-prose-cp1252.txt")], { env })
  .toString("latin1").trim().slice(0, 700);
const key = "KRYPTO";
const cipher = Array.from(prose, (c, i) => String.fromCharCode(65 + (c.charCodeAt(0) - 65 + key.charCodeAt(i % key.length) - 65) % 26)).join("");

// The tree as a flat list, each node with its parent, and whitespace as a screen reader reads it.
const squeeze = (s) => String(s ?? "").replace(/\s+/g, " ").trim();
function flatten(root) {
  const nodes = [];
  const walk = (node, parent) => {
    const entry = { ...node, parent, name: squeeze(node.name) };
    nodes.push(entry);
    entry.kids = (node.children || node.kids || []).map((c) => walk(c, entry));
    return entry;
  };
  walk(root, null);
  return nodes;
}
// The text a node reads: its text nodes in the snapshot, its whole text on the AT-SPI bus.
const textOf = (node) => atspi ? squeeze(node.text)
  : node.role === "StaticText" ? node.name : squeeze(below(node, "StaticText").map((s) => s.name).join(" "));
// Whether the tree reads this text: as a text node of its own (snapshot), within an object's text
// (AT-SPI, where inline pieces are part of their block's text), or as a check box's name.
function reads(tree, text) {
  const t = squeeze(text);
  if (tree.some((n) => n.role === "checkbox" && n.name === t)) return true;
  return atspi ? tree.some((n) => squeeze(n.text).includes(t)) : tree.some((n) => n.role === "StaticText" && n.name === t);
}
const below = (node, role) => {
  const found = [];
  const walk = (n) => { for (const k of n.kids) { if (k.role === role) found.push(k); walk(k); } };
  walk(node);
  return found;
};
// Words of browser defaults and of English wording that a German name must not have.
const english = /\b(the|and|of|submit|reset|browse|choose|file|files|open|save|run|solve|cancel|load|progress|no)\b/i;

const page = await browser.newPage();
const errors = [];
page.on("pageerror", (error) => errors.push(String(error)));
if (runtime === "standin") await installStandIn(page, cli);
await page.setViewport({ width: 1280, height: 900 });

try {
  await page.goto(pathToFileURL(pagePath).href, { waitUntil: "load" });
  await page.waitForSelector("html[data-bereit]", { timeout: 30000 });
  const title = await page.title();
  const snapshot = async () => flatten(atspi
    ? JSON.parse((await promisify(execFile)("/usr/bin/python3", [join(source, "tests", "web", "support", "atspi_tree.py"), title],
      { maxBuffer: 1 << 28 })).stdout)
    : await page.accessibility.snapshot({ interestingOnly: false }));

  await check("a failure is said through an alert, the end of a command through the status line", async () => {
    await page.click("#bereinigen");
    await page.waitForFunction(() => document.getElementById("fehler").textContent !== "", { timeout: 30000 });
    const message = await page.$eval("#fehler", (f) => f.textContent);
    let tree = await snapshot();
    const alert = tree.find((n) => n.role === "alert");
    assert.ok(alert, "an alert");
    assert.ok(textOf(alert).includes(squeeze(message)), "the alert reads " + message);
    await page.click("#text");
    await page.keyboard.type(cipher.slice(0, 40));
    await page.$eval("#text", (area, v) => { area.value = v; area.dispatchEvent(new Event("input", { bubbles: true })); }, cipher);
    await page.click("#haeufigkeit");
    await page.waitForFunction(() => /Fertig: Aktuelle/.test(document.getElementById("ladezustand").textContent), { timeout: 30000 });
    tree = await snapshot();
    const status = tree.find((n) => n.role === "status");
    assert.ok(status && status.live === "polite", "the status line is a polite live region");
    assert.equal(textOf(status), "Fertig: Aktuelle Häufigkeitsverteilung.");
    assert.equal(tree.find((n) => n.role === "alert"), undefined, "no alert once the failure is gone");
  });

  // The rest of the results: the figures, the Kasiski test and a Vigenère solve.
  // One after the other: the figures' table moves the Kasiski button while the page lays it out.
  for (const id of ["kennzahlen", "kasiski"]) {
    await page.click("#analyse-" + id + " button[type=submit]");
    await page.waitForFunction((id) => document.querySelector("#ergebnis-" + id + " table"), { timeout: 30000 }, id);
  }
  await page.select("#loeser-art", "vigenere");
  await page.click("#loesen");
  await page.waitForFunction(() => document.getElementById("abbrechen").disabled &&
    document.querySelector("#ergebnis-loesen [data-wert=klartext]"), { timeout: 30000 });
  const tree = await snapshot();

  await check("every control has a German name; the text area is named Text and holds the text", async () => {
    const controls = tree.filter((n) => ["button", "link", "textbox", "spinbutton", "combobox", "checkbox", "Iframe", "progressbar"].includes(n.role) ||
      (n.role === "region" && n.parent));
    assert.ok(controls.filter((n) => n.role === "button").length >= 20, "the buttons are in the tree");
    const bad = controls.filter((n) => !n.name || english.test(n.name)).map((n) => n.role + " " + JSON.stringify(n.name));
    assert.deepEqual(bad, []);
    const area = tree.filter((n) => n.role === "textbox" && n.multiline);
    assert.equal(area.length, 1, "one text area");
    assert.equal(area[0].name, "Text");
    assert.equal(area[0].value, cipher);
    // Two lists named Verfahren: the ciphers of "Verschlüsseln", then the solvers of "Brechen".
    const lists = tree.filter((n) => n.role === "combobox" && n.name === "Verfahren");
    assert.equal(lists.length, 2);
    const solver = lists[1];
    assert.equal(squeeze(solver.value), "Vigenère");
  });

  await check("every result table has its caption, column headers and cells in the tree", async () => {
    const tables = await page.$$eval("main table", (all) => all.map((t) => ({
      caption: t.caption.textContent,
      headers: Array.from(t.tHead.rows[0].cells, (c) => c.textContent),
      rows: Array.from(t.tBodies[0].rows, (r) => Array.from(r.cells, (c) => c.textContent)),
    })));
    assert.ok(tables.length >= 4, "the letter table, the figures and the two Kasiski tables");
    for (const t of tables) {
      const node = tree.find((n) => n.role === "table" && n.name === squeeze(t.caption));
      assert.ok(node, "table " + t.caption);
      assert.deepEqual(below(node, "columnheader").map((h) => h.name), t.headers.map(squeeze), t.caption);
      const rows = below(node, "row").filter((r) => !below(r, "columnheader").length)
        .map((r) => below(r, "cell").map(textOf));
      assert.deepEqual(rows, t.rows.map((r) => r.map(squeeze)), t.caption);
    }
  });

  await check("the figures, the solved key and plaintext and the progress bar are read with their values", async () => {
    const figures = await page.$$eval("[data-kennzahl]", (all) => all.map((e) => e.textContent));
    assert.equal(figures.length, 7);
    for (const f of figures) assert.ok(reads(tree, f), "figure " + f);
    const shownKey = await page.$eval("#ergebnis-loesen [data-wert=schluessel]", (e) => e.textContent);
    assert.match(shownKey, /^KRYPTO /);
    assert.ok(reads(tree, shownKey), "the key");
    const plaintext = await page.$eval("#ergebnis-loesen [data-wert=klartext]", (e) => e.textContent);
    assert.equal(plaintext.replace(/ /g, ""), prose);
    assert.ok(reads(tree, plaintext), "the plaintext");
    const bar = tree.find((n) => n.role === "progressbar");
    assert.ok(bar, "a progress bar");
    assert.equal(bar.name, "Fortschritt des Lösens");
    assert.ok(typeof bar.value === "number" || bar.valuetext || bar.valuemax !== undefined, "a value: " + JSON.stringify({ ...bar, parent: undefined, kids: undefined }));
    assert.equal(bar.valuemax, 1);
    assert.ok(reads(tree, await page.$eval("#fortschritt-text", (e) => e.textContent)), "the time beside the bar");
  });

  await check("every text that is visible on the page is in the tree", async () => {
    const visible = await page.evaluate(() => {
      const found = [];
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      for (let t = walker.nextNode(); t; t = walker.nextNode()) {
        const e = t.parentElement;
        if (!t.data.trim() || e.closest("textarea, [contenteditable], select, script, style")) continue;
        const range = document.createRange();
        range.selectNodeContents(t);
        const box = range.getBoundingClientRect();
        if (!e.checkVisibility({ visibilityProperty: true, opacityProperty: true }) || !box.width || !box.height) continue;
        found.push(t.data);
      }
      return found;
    });
    assert.ok(visible.length > 100, "the page shows its texts");
    assert.deepEqual(visible.filter((t) => !reads(tree, t)).map(squeeze), []);
  });

  await check("a refused key is said through an alert and, in Chromium's tree, as the field's description", async () => {
    await page.select("#cipher-kind", "affine");
    await page.click("#cipher-key");
    await page.keyboard.type("4,3");
    await page.keyboard.press("Tab");
    await page.waitForFunction(() => document.getElementById("cipher-key-message").textContent !== "", { timeout: 30000 });
    const message = await page.$eval("#cipher-key-message", (e) => e.textContent);
    const tree = await snapshot();
    assert.ok(tree.some((n) => n.role === "alert" && textOf(n).includes(squeeze(message))), "an alert reads " + message);
    if (!atspi) {
      const field = tree.find((n) => n.role === "textbox" && n.name === "Schlüssel");
      assert.ok(field, "the key's field");
      assert.equal(field.invalid, "true");
      assert.ok(squeeze(field.description).startsWith(squeeze(message)), "described by " + field.description);
    }
  });

  await check("a long text, laid out in blocks as they come into view, is soon read whole", async () => {
    const long = Array.from({ length: 6000 }, (_, i) => "Zeile " + i + " " + cipher.slice(i % 600, i % 600 + 40)).join("\n");
    const folder = mkdtempSync(join(tmpdir(), "letterstat-a11y-"));
    try {
      writeFileSync(join(folder, "lang.txt"), long);
      await (await page.$("#datei-wahl")).uploadFile(join(folder, "lang.txt"));
      await page.waitForFunction((n) => document.getElementById("text").value.length === n, { timeout: 30000 }, long.length);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    await page.waitForFunction(() => !document.querySelector("#text .spaeter"), { timeout: 30000 });
    const area = (await snapshot()).filter((n) => n.role === "textbox" && n.multiline);
    assert.equal(area.length, 1);
    const letters = (s) => String(s ?? "").replace(/\s+/g, "");
    assert.ok(letters(area[0].value) === letters(long), "reads " + letters(area[0].value).length + " of " + letters(long).length + " characters");
  });

  await check("no script errors", async () => { assert.deepEqual(errors, []); });
} finally {
  await browser.close();
}
process.exit(failed ? 1 : 0);
