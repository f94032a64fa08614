// Drives the page by keyboard and by mouse in one browser and reads its numbers back from the
// DOM, comparing them with the native letterstat-cli's JSON of the same text; measures how soon
// a typed key shows while the substitution solver runs; takes screenshots at 360 and 1280 px.
//   node page_test.mjs --browser chromium|firefox --page PAGE.html --runtime standin|real
//                      --cli PATH/TO/letterstat-cli --out DIR
// With --runtime standin, window.letterstat runs the native tool (StandInRuntime.mjs); with
// real, the page brings its own runtime (the assembled build-web/letterstat.html).
// Exits 77 with the reason on one line when the browser cannot be used.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { isLocal, launch, requirePage, watchRequests } from "../support/browsers.mjs";
import { installStandIn } from "./StandInRuntime.mjs";

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const { browser: browserName, runtime, out } = options;
const pagePath = resolve(options.page);
const cli = resolve(options.cli);
const here = dirname(fileURLToPath(import.meta.url));
const source = join(here, "..", "..", "..");
mkdirSync(out, { recursive: true });
const work = mkdtempSync(join(tmpdir(), "letterstat-page-"));

// The native tool on the same input, as the page's runtime must answer.
function native(args, input = "", files = {}) {
  const dir = mkdtempSync(join(work, "run-"));
  for (const [name, content] of Object.entries(files)) writeFileSync(join(dir, name), content);
  const env = { ...process.env, LANG: "de_DE.UTF-8" };
  delete env.LC_ALL;
  delete env.LC_NUMERIC;
  return execFileSync(cli, args, { cwd: dir, env, input, maxBuffer: 1 << 28 });
}
const nativeJson = (args, input, files) => JSON.parse(native(args.concat("--json"), input, files).toString("utf8"));
// A number as the page writes it (German decimal comma), back to a number.
const number = (s) => (s.trim() === "kein Wert" ? null : Number(s.trim().replace(/\s*%$/, "").replace(",", ".")));
const close = (shown, exact, name) => {
  if (exact === null) return assert.equal(shown, null, name);
  assert.ok(Math.abs(shown - exact) <= 5e-5 * Math.max(1, Math.abs(exact)), name + ": " + shown + " ≠ " + exact);
};

requirePage(pagePath);
const browser = await launch(browserName);

let failed = 0;
async function check(name, body) {
  const start = Date.now();
  try {
    await body();
    console.log("ok   " + browserName + ": " + name + " (" + ((Date.now() - start) / 1000).toFixed(1) + " s)");
  } catch (error) {
    ++failed;
    console.log("FAIL " + browserName + ": " + name + "\n" + (error.stack || error));
  }
}

const plain = "Die Kryptologie ist die Wissenschaft von der Verschlüsselung. Schöne Grüße aus Köln, " +
  "wir treffen uns um 12 Uhr am Bahnhof und lesen gemeinsam die Nachricht über das Geheimnis.";
const vigenereKey = "KRYPTO";
const cleanedPlain = native(["clean"], plain).toString("utf8").trim();
const shift = (t, k) => t.replace(/[A-Z]/g, (c) => String.fromCharCode(65 + (c.charCodeAt(0) - 65 + k) % 26));
const vigenere = (t, key) => Array.from(t, (c, i) => shift(c, key.charCodeAt(i % key.length) - 65)).join("");
// The test prose, for texts long enough for the solvers.
const prose = native(["clean", "--encoding", "cp1252", join(source, "tests", "data", "german-prose-cp1252.txt")])
  .toString("latin1").trim();

const page = await browser.newPage();
const errors = [];
page.on("pageerror", (error) => errors.push(String(error)));
if (process.env.LETTERSTAT_PAGE_DEBUG) page.on("console", (m) => console.log("     console: " + m.text()));
page.on("dialog", (dialog) => dialog.dismiss().catch(() => {}));
if (runtime === "standin") await installStandIn(page, cli);
// Keeps what each download would save, so the test can compare it with the native tool. The blob
// itself is kept when its address is made: the page may revoke the address at once, and the
// page's policy allows no fetch() of it anyway.
await page.evaluateOnNewDocument(() => {
  window.gespeichert = {};
  const blobs = new Map();
  const create = URL.createObjectURL;
  URL.createObjectURL = function (object) {
    const address = create.call(URL, object);
    if (object instanceof Blob) blobs.set(address, object);
    return address;
  };
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (this.download && blobs.has(this.href)) {
      const name = this.download;
      window.gespeichert[name] = blobs.get(this.href).arrayBuffer().then((b) => Array.from(new Uint8Array(b)));
      return undefined;
    }
    return click.call(this);
  };
});
// Every resource that the page and its frames load, and every breach of their policy, as the
// documents themselves see them: Firefox's WebDriver BiDi reports no requests of file: pages.
await page.evaluateOnNewDocument(() => {
  window.geladen = [];
  window.verstoesse = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.geladen.push(entry.name);
  }).observe({ type: "resource", buffered: true });
  document.addEventListener("securitypolicyviolation", (e) => window.verstoesse.push(e.violatedDirective + " " + e.blockedURI));
});
const requests = watchRequests(page);
const saved = async (name) => {
  await page.waitForFunction((n) => window.gespeichert[n], { timeout: 30000 }, name);
  const bytes = await page.evaluate((n) => { const b = window.gespeichert[n]; delete window.gespeichert[n]; return b; }, name);
  return Buffer.from(bytes);
};
await page.setViewport({ width: 1280, height: 900 });

// Keyboard: Tab, or Shift+Tab when it stands before the focus, until the element matching
// selector has the focus (never through the browser's own controls).
async function tabTo(selector) {
  const back = await page.evaluate((s) => {
    const target = document.querySelector(s);
    const focus = document.activeElement;
    return Boolean(focus && focus !== document.body && target.compareDocumentPosition(focus) & Node.DOCUMENT_POSITION_FOLLOWING);
  }, selector);
  for (let i = 0; i < 400; ++i) {
    if (await page.evaluate((s) => document.activeElement && document.activeElement.matches(s), selector)) return;
    if (back) {
      await page.keyboard.down("Shift");
      await page.keyboard.press("Tab");
      await page.keyboard.up("Shift");
    } else await page.keyboard.press("Tab");
  }
  throw new Error("Tab reaches no " + selector);
}
const press = async (selector, key = " ") => { await tabTo(selector); await page.keyboard.press(key); };
// Control+key; Chromium's headless editing needs the editing command named.
async function shortcut(key, command) {
  await page.keyboard.down("Control");
  await page.keyboard.press(key, browserName === "chromium" ? { commands: [command] } : {});
  await page.keyboard.up("Control");
}
// Mouse into a field, its content selected and replaced by typing.
async function fill(selector, text) {
  await page.click(selector);
  await page.$eval(selector, (f) => f.select());
  await page.keyboard.type(text);
}
const value = () => page.$eval("#text", (t) => t.value);
const setText = async (t) => {
  await page.$eval("#text", (area, v) => { area.value = v; area.dispatchEvent(new Event("input", { bubbles: true })); }, t);
};
const table = (selector) => page.$$eval(selector + " tbody tr", (rows) => rows.map((r) =>
  Array.from(r.cells, (c) => c.textContent)));
// Waits for a result; on a timeout says what the page showed instead.
const waitResult = (id) => page.waitForFunction((i) => {
  const e = document.getElementById(i);
  return e && e.getAttribute("aria-busy") !== "true" && e.querySelector("table, .fehler, img");
}, { timeout: 30000 }, id).catch(async (error) => {
  const state = await page.evaluate(() => ({ fehler: document.getElementById("fehler").textContent,
    focus: document.activeElement && document.activeElement.id }));
  throw new Error(error.message + " " + JSON.stringify(state));
});

try {
  await check("opens in German, says it is loading until ready, names every control", async () => {
    const skeleton = readFileSync(join(source, "web", "page", "letterstat.html"), "utf8");
    assert.doesNotMatch(skeleton, /\son[a-z]+\s*=/i, "no inline event handlers");
    assert.doesNotMatch(skeleton, /<script(?![^>]*\ssrc=)[^>]*>/i, "no inline script");
    assert.doesNotMatch(skeleton, /<style/i, "no inline style element");
    assert.match(skeleton, /Die Auswertung wird geladen/);
    // The page's policy allows the workbench's inline script by the hash of this very file.
    const framed = /<meta name="letterstat-framed-script" content="([^"]+)">/.exec(skeleton)[1];
    const workbench = native(["workbench", "--seconds", "0.1"], "Hallo Welt").toString("utf8");
    const inline = Array.from(workbench.matchAll(/<script>([\s\S]*?)<\/script>/g), (m) => m[1]);
    assert.deepEqual(inline, [readFileSync(join(source, framed), "utf8")]);
    await page.goto(pathToFileURL(pagePath).href, { waitUntil: "load" });
    await page.waitForSelector("html[data-bereit]", { timeout: 10000 });
    assert.equal(await page.$eval("html", (h) => h.lang), "de");
    const unnamed = await page.$$eval("button, input, select, textarea, iframe, [tabindex], [contenteditable]", (all) => all.filter((e) => {
      if (e.type === "file") return false;
      const byLabel = e.labels && Array.from(e.labels).some((l) => l.textContent.trim());
      const byRef = (e.getAttribute("aria-labelledby") || "").split(" ").some((id) => id && document.getElementById(id));
      const name = e.getAttribute("aria-label") || e.getAttribute("title") || (e.matches("button") && e.textContent.trim());
      return !(byLabel || byRef || name);
    }).map((e) => e.outerHTML.slice(0, 80)));
    assert.deepEqual(unnamed, []);
    assert.deepEqual(await page.$eval("#text", (t) => [t.getAttribute("role"), t.getAttribute("aria-multiline"),
      document.getElementById(t.getAttribute("aria-labelledby")).textContent]), ["textbox", "true", "Text"]);
  });

  await check("keyboard: type a text, count its characters, clean it, blocks of five and back", async () => {
    await tabTo("#text");
    await page.keyboard.type(plain);
    assert.equal(await value(), plain);
    const freq = nativeJson(["freq"], plain);
    assert.equal(await page.$eval("#zeichen", (z) => z.textContent), freq.charTotal + " Zeichen");
    await press("#bereinigen");
    await page.waitForFunction((c) => document.getElementById("text").value === c, {}, cleanedPlain);
    await press("#bloecke");
    const blocks = nativeJson(["blocks"], cleanedPlain).text;
    await page.waitForFunction((c) => document.getElementById("text").value === c, {}, blocks);
    await press("#bloecke", "Enter");
    await page.waitForFunction((c) => document.getElementById("text").value === c, {}, cleanedPlain);
  });

  await check("keyboard: paste a text, the letter table and the bigram places match letterstat-cli", async () => {
    const pasted = "ERDBEEREN UND BROMBEEREN, ÄPFEL ÜBER ÄPFEL";
    await setText(pasted);
    await tabTo("#text");
    await shortcut("a", "SelectAll");
    await shortcut("c", "Copy");
    await setText("");
    await shortcut("v", "Paste");
    await page.waitForFunction((p) => document.getElementById("text").value === p, { timeout: 5000 }, pasted);
    await press("#haeufigkeit");
    await waitResult("ergebnis-haeufigkeit");
    const freq = nativeJson(["freq"], pasted);
    const rows = await table("#ergebnis-haeufigkeit table.buchstaben");
    assert.equal(rows.length, 26);
    rows.forEach(([letter, count, share, rank], i) => {
      const c = String.fromCharCode(65 + i);
      assert.deepEqual([letter, Number(count), share], [c, freq.counts[c], freq.shares[c]]);
      const place = freq.ranking.indexOf(c);
      assert.equal(rank, place < 0 ? "" : String(place + 1), "rank of " + c);
    });
    await press("#bigramme");
    await waitResult("ergebnis-bigramme");
    const bigrams = nativeJson(["bigrams"], pasted);
    const places = await table("#ergebnis-bigramme table");
    assert.deepEqual(places.map((r) => [r[1].replace(/␣/g, " "), Number(r[2])]),
      bigrams.places.map((p) => [p.bigram === "" ? "(leer)" : p.bigram, p.count]));
    await page.click("#ergebnis-bigramme .speichern:nth-child(2)");
    assert.deepEqual(await saved("bigramme.csv"), native(["bigrams", "--csv"], pasted));
  });

  await check("the text area reads back its lines as typed, pasted, set and as editing leaves them", async () => {
    await setText("");
    await tabTo("#text");
    await page.keyboard.type("eins\n\nzwei\n");
    assert.equal(await value(), "eins\n\nzwei\n");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("!");
    assert.equal(await value(), "eins\n\nzwei!");
    await setText("a\nb\n");
    await shortcut("a", "SelectAll");
    await shortcut("c", "Copy");
    await setText("");
    await shortcut("v", "Paste");
    await page.waitForFunction(() => document.getElementById("text").value !== "", { timeout: 5000 });
    assert.equal(await value(), "a\nb\n");
    await shortcut("a", "SelectAll");
    await shortcut("x", "Cut");
    assert.equal(await value(), "");
    await shortcut("v", "Paste");
    await page.waitForFunction(() => document.getElementById("text").value !== "", { timeout: 5000 });
    assert.equal(await value(), "a\nb\n");
    await setText("x\r\ny\rz\n");
    assert.equal(await value(), "x\ny\nz\n");
    // What the browsers' editing leaves: line breaks as <br>, lines as blocks, and a last line
    // break or <br> that shows nothing.
    const shapes = [
      ["ab\n\n", "ab\n"], ["ab\n<br>", "ab\n"], ["<br>", ""], ["a<br>b<br>", "a\nb"],
      ["Q1<div>Q2</div>", "Q1\nQ2"], ["Q1<div><br></div>", "Q1\n"], ["<div>a</div><div>b</div>c", "a\nb\nc"],
      ["a\n<div>b</div>", "a\nb"], ["<div>a\n\n</div>b", "a\n\nb"],
    ];
    const read = await page.$eval("#text", (area, all) => all.map(([html]) => { area.innerHTML = html; return area.value; }), shapes);
    assert.deepEqual(read, shapes.map(([, v]) => v));
    // A long line is kept in pieces: none of them may start inside a character, and the value
    // and an edit at its end come back whole.
    const long = "A".repeat(4095) + "😀" + "B".repeat(4095) + "u\u0308" + "C".repeat(9000) + "\nkurz\n";
    await setText(long);
    const pieces = await page.$eval("#text", (area) => {
      const starts = [];
      const walker = document.createTreeWalker(area, NodeFilter.SHOW_TEXT);
      for (let t = walker.nextNode(); t; t = walker.nextNode()) starts.push(t.data.codePointAt(0));
      return starts;
    });
    assert.ok(pieces.length >= 4, "pieces: " + pieces.length);
    assert.deepEqual(pieces.filter((c) => (c >= 0xdc00 && c <= 0xdfff) || c === 0x308), []);
    assert.equal(await value(), long);
    await page.click("#text");
    await shortcut("End", "MoveToEndOfDocument");
    await page.keyboard.type("X");
    assert.equal(await value(), long + "X");
    // A long text of many lines is kept in blocks of lines: Backspace at the start of a block
    // joins its first line to the line before, as at the start of any line.
    const lines = Array.from({ length: 3000 }, (_, i) => (i % 7 === 3 ? "" : "Zeile " + i)).join("\n") + "\n\n";
    await setText(lines);
    assert.equal(await value(), lines);
    const blocks = await page.$eval("#text", (area) => {
      area.focus();
      const range = document.createRange();
      range.setStart(area.children[1].firstChild, 0);
      document.getSelection().removeAllRanges();
      document.getSelection().addRange(range);
      return area.children.length;
    });
    assert.ok(blocks > 2, "blocks: " + blocks);
    const joined = lines.indexOf("\n", 4096);
    await page.keyboard.press("Backspace");
    assert.equal(await value(), lines.slice(0, joined) + lines.slice(joined + 1));
    await page.keyboard.press("Enter");
    assert.equal(await value(), lines);
    await setText("");
  });

  const utf8Text = "Über Äpfel und Öfen schreibt man 3 Sätze; ß bleibt SS.\n";
  const cp1252Text = "Grüße aus München, 1 Maß Bier für zwölf Zwerge.\n";
  await check("mouse: open two files (UTF-8 and Windows-1252) as one corpus, every analysis matches; drop a file", async () => {
    const a = join(work, "erste.txt");
    const b = join(work, "zweite.txt");
    writeFileSync(a, utf8Text, "utf8");
    writeFileSync(b, Buffer.from(cp1252Text, "latin1"));
    const input = await page.$("#datei-wahl");
    await input.uploadFile(a, b);
    await page.waitForFunction(() => /Korpus aus 2 Dateien/.test(document.getElementById("korpus").textContent));
    assert.equal(await value(), utf8Text + "\n" + cp1252Text);
    const files = { "erste.txt": utf8Text, "zweite.txt": cp1252Text };
    const names = Object.keys(files);
    // N-grams: N 3 in blocks, top 12, set by mouse and keyboard in the panel's fields.
    await fill("#ngramme-n", "3");
    await fill("#ngramme-top", "12");
    await page.click("#ngramme-bloecke");
    await page.click("#alle-auswerten");
    for (const id of ["diagramm", "ngramme", "kennzahlen", "perioden", "caesar"]) await waitResult("ergebnis-" + id);
    const ngrams = nativeJson(["ngrams", "-n", "3", "--top", "12", "--blocks"].concat(names), "", files);
    const rows = await table("#ergebnis-ngramme table");
    assert.deepEqual(rows.map((r) => [Number(r[0]), r[1], Number(r[2])]), ngrams.ngrams.map((g, i) => [i + 1, g.ngram, g.count]));
    rows.forEach((r, i) => close(number(r[3]), Math.round(ngrams.ngrams[i].share * 100) / 100, "share " + r[1]));
    const stats = nativeJson(["stats"].concat(names), "", files);
    const figures = await page.$$eval("[data-kennzahl]", (all) => all.map((e) => [e.dataset.kennzahl, e.textContent,
      e.closest("tr").cells[2].textContent]));
    assert.equal(figures.length, 7);
    for (const [key, shown, sentence] of figures) {
      close(number(shown), stats[key] === null ? null : Math.round(stats[key] * 1e4) / 1e4, key);
      assert.ok(sentence.length > 20, "a sentence for " + key);
    }
    const periods = await table("#ergebnis-perioden table");
    assert.equal(periods.length, 20);
    periods.forEach((r, i) => {
      assert.equal(Number(r[0]), stats.periods[i].period);
      close(number(r[1]), stats.periods[i].ioc === null ? null : Math.round(stats.periods[i].ioc * 1e4) / 1e4, "period " + r[0]);
    });
    assert.equal(Number(await page.$eval("[data-wert=caesar-verschiebung]", (e) => e.textContent)), stats.caesar.shift);
    await page.click("#analyse-diagramm .speichern");
    assert.deepEqual(await saved("diagramm.svg"), native(["chart"].concat(names), "", files));
    await page.click("#analyse-ngramme .speichern:nth-child(2)");
    assert.deepEqual(await saved("ngramme.csv"), native(["ngrams", "-n", "3", "--top", "12", "--blocks", "--csv"].concat(names), "", files));
    await page.click("#analyse-kennzahlen .speichern");
    assert.deepEqual(await saved("kennzahlen.json"), native(["stats", "--json"].concat(names), "", files));
    // A file dropped onto the page: invalid UTF-8, so read as Windows-1252.
    await page.evaluate((bytes) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], "gezogen.txt"));
      for (const type of ["dragenter", "dragover", "drop"]) {
        document.body.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
      }
    }, Array.from(Buffer.from(cp1252Text, "latin1")));
    await page.waitForFunction((t) => document.getElementById("text").value === t, { timeout: 5000 }, cp1252Text);
    assert.equal(await page.$eval("#ablage", (a) => a.hidden), true);
    assert.equal(await page.$eval("#korpus", (k) => k.textContent), "");
    // Editing the text area makes the corpus one text again.
    await input.uploadFile(a, b);
    await page.waitForFunction(() => /Korpus aus 2 Dateien/.test(document.getElementById("korpus").textContent));
    await page.click("#text");
    await page.keyboard.press("End");
    await page.keyboard.type("X");
    assert.equal(await page.$eval("#korpus", (k) => k.textContent), "");
  });

  const solveCases = [
    { art: "caesar", cipher: shift(cleanedPlain, 3), args: [] },
    { art: "vigenere", cipher: vigenere(prose.slice(0, 600), vigenereKey), args: [] },
    { art: "vigenere", cipher: vigenere(cleanedPlain, vigenereKey), args: ["--period", "6"], period: "6" },
    { art: "substitution", cipher: prose.slice(0, 400).replace(/[A-Z]/g, (c) => "QWERTZUIOPASDFGHJKLYXCVBNM"[c.charCodeAt(0) - 65]),
      args: ["--seed", "5", "--seconds", "10"], seed: "5", seconds: "10" },
  ];
  await check("solve Caesar, Vigenère (found and given) and substitution: key and plaintext as letterstat-cli", async () => {
    for (const c of solveCases) {
      await setText(c.cipher);
      await page.select("#loeser-art", c.art);
      for (const [id, v] of [["#loeser-periode", c.period], ["#loeser-startwert", c.seed], ["#loeser-sekunden", c.seconds]]) {
        if (v !== undefined) { await fill(id, v); }
      }
      if (c.art === "vigenere" && !c.period) await page.$eval("#loeser-periode", (p) => { p.value = ""; });
      await page.click("#loesen");
      await page.waitForFunction(() => document.getElementById("abbrechen").disabled &&
        document.querySelector("#ergebnis-loesen [data-wert=klartext]"), { timeout: 30000 });
      const expected = nativeJson(["solve", c.art].concat(c.args), c.cipher);
      const key = await page.$eval("#ergebnis-loesen [data-wert=schluessel]", (e) => e.textContent);
      const plaintext = await page.$eval("#ergebnis-loesen [data-wert=klartext]", (e) => e.textContent);
      assert.equal(key.split(" ")[0], String(expected.key), c.art + " key");
      assert.equal(plaintext, expected.plaintext.replace(/(.{5})(?=.)/g, "$1 "), c.art + " plaintext in blocks of five");
      await page.click("#ergebnis-loesen .speichern");
      assert.deepEqual(JSON.parse((await saved("loesung-" + c.art + ".json")).toString("utf8")).key, expected.key);
      await page.$eval("#ergebnis-loesen", (e) => e.replaceChildren());
    }
  });

  // The ciphers after Vigenère, each enciphered by letterstat-cli and broken in the page with the
  // solver's defaults, as letterstat-cli breaks them.
  const laterCiphers = [
    { art: "beaufort", key: "FORTIFICATION" },
    { art: "autokey", key: "QUEENLY" },
    { art: "playfair", key: "PLAYFAIREXAMPLE" },
    { art: "adfgx", key: "GEHEIM,KRIEG" },
  ];
  await check("solve Beaufort, Autokey, Playfair and ADFGX: key and plaintext as letterstat-cli", async () => {
    for (const c of laterCiphers) {
      const cipher = native(["encrypt", c.art, "--key", c.key, "--no-blocks"], prose.slice(0, 600)).toString("utf8").trim();
      await setText(cipher);
      await page.select("#loeser-art", c.art);
      await page.$eval("#loeser-periode", (p) => { p.value = ""; });
      await page.click("#loesen");
      await page.waitForFunction(() => document.getElementById("abbrechen").disabled &&
        document.querySelector("#ergebnis-loesen [data-wert=klartext]"), { timeout: 60000 });
      const expected = nativeJson(["solve", c.art], cipher);
      const key = await page.$eval("#ergebnis-loesen [data-wert=schluessel]", (e) => e.textContent);
      const plaintext = await page.$eval("#ergebnis-loesen [data-wert=klartext]", (e) => e.textContent);
      assert.equal(plaintext, expected.plaintext.replace(/(.{5})(?=.)/g, "$1 "), c.art + " plaintext in blocks of five");
      // A square may leave letters that the plaintext lacks in either place (the page's C++
      // library breaks ties of its sorts otherwise), so the key shown must decipher as the native one.
      const shownKey = key.split(" ")[0];
      const deciphered = native(["decrypt", c.art, "--key", shownKey, "--no-blocks"], cipher).toString("utf8").trim();
      assert.equal(deciphered, expected.plaintext, c.art + " key " + shownKey);
      await page.$eval("#ergebnis-loesen", (e) => e.replaceChildren());
    }
  });

  // The analyses and solvers that letterstat-cli may have gained: checked where it has them.
  const help = native(["--help"]).toString("utf8");
  const has = (word) => new RegExp("\\b" + word + "\\b").test(help);
  await check("Kasiski, the kind of cipher and the affine solver as letterstat-cli, where it has them", async () => {
    const cipher = vigenere(prose.slice(0, 900), vigenereKey);
    await setText(cipher);
    if (has("kasiski")) {
      await page.click("#analyse-kasiski button[type=submit]");
      await waitResult("ergebnis-kasiski");
      const k = nativeJson(["kasiski", "-n", "3", "--top", "20", "--max-period", "20"], cipher);
      const repeats = await table("#ergebnis-kasiski table.kasiski");
      assert.deepEqual(repeats.map((r) => r[0]), k.repeats.map((r) => r.ngram));
      const factors = await table("#ergebnis-kasiski table.faktoren");
      assert.deepEqual(factors.map((r) => [Number(r[0]), Number(r[1])]), k.factors.map((f) => [f.period, f.distances]));
      // A sequence that occurs 41 times: its cells show the first 30 numbers, the download all.
      const often = "QWERTZUIOPASD".repeat(41);
      await setText(often);
      await page.click("#analyse-kasiski button[type=submit]");
      await page.waitForFunction(() => /weitere/.test(document.querySelector("#ergebnis-kasiski table.kasiski")?.textContent),
        { timeout: 30000 });
      const many = nativeJson(["kasiski", "-n", "3", "--top", "20", "--max-period", "20"], often).repeats[0];
      const [, positions, distances] = (await table("#ergebnis-kasiski table.kasiski"))[0];
      assert.equal(positions, many.positions.slice(0, 30).join(", ") + " … (11 weitere)");
      assert.equal(distances, many.distances.slice(0, 30).join(", ") + " … (10 weitere)");
      await page.click("#analyse-kasiski .speichern");
      assert.deepEqual(await saved("kasiski.json"), native(["kasiski", "-n", "3", "--top", "20", "--max-period", "20", "--json"], often));
      await setText(cipher);
    } else console.log("     (letterstat-cli hat kein kasiski)");
    if (has("identify")) {
      await page.click("#analyse-erkennen button[type=submit]");
      await waitResult("ergebnis-erkennen");
      const kind = nativeJson(["identify"], cipher).kind;
      assert.ok((await page.$eval("#ergebnis-erkennen [data-wert=art]", (e) => e.dataset.art)) === kind);
    } else console.log("     (letterstat-cli hat kein identify)");
    const affineHelp = has("affine");
    const affineCipher = cleanedPlain.replace(/[A-Z]/g, (c) => String.fromCharCode(65 + (5 * (c.charCodeAt(0) - 65) + 8) % 26));
    await setText(affineCipher);
    await page.select("#loeser-art", "affine");
    await page.click("#loesen");
    await page.waitForFunction(() => document.getElementById("abbrechen").disabled &&
      document.querySelector("#ergebnis-loesen [data-wert=klartext], #ergebnis-loesen .fehler"), { timeout: 30000 });
    if (affineHelp) {
      const a = nativeJson(["solve", "affine"], affineCipher);
      assert.equal(await page.$eval("#ergebnis-loesen [data-wert=schluessel]", (e) => e.textContent), "a = " + a.key.a + ", b = " + a.key.b);
    } else {
      assert.match(await page.$eval("#ergebnis-loesen .fehler", (e) => e.textContent), /noch nicht/);
    }
    await page.$eval("#ergebnis-loesen", (e) => e.replaceChildren());
  });

  // "Verschlüsseln": a text goes round as in a class, enciphered, taken into the text area,
  // broken in "Brechen", its key taken back and deciphered; once with a key typed, once drawn.
  const waitCipher = () => page.waitForFunction(() => {
    const buttons = ["cipher-random", "cipher-encrypt", "cipher-decrypt", "worksheet-download"];
    return buttons.every((id) => document.getElementById(id).getAttribute("aria-busy") !== "true");
  }, { timeout: 30000 });
  const shownCipher = () => page.$eval("#cipher-result [data-wert=chiffre-text]", (e) => e.textContent);
  const rawProse = readFileSync(join(source, "tests", "data", "german-prose-cp1252.txt")).toString("latin1").slice(0, 900);
  await page.waitForSelector("#bereich-verschluesseln[data-bereit]", { timeout: 30000 });
  const circles = [
    { cipher: "vigenere", key: "Schlüssel", solve: [] },
    { cipher: "caesar", key: null, solve: [] },
  ];
  for (const c of circles) {
    await check("Verschlüsseln " + c.cipher + (c.key ? " with the key " + c.key : " with a drawn key") +
      ", into the text, break it, take its key, decipher it: as letterstat-cli", async () => {
      await setText(rawProse);
      await page.click("#text");
      await shortcut("End", "MoveToEndOfDocument");
      await page.keyboard.type(" " + plain);
      const typed = await value();
      assert.ok(typed.endsWith(plain), "typed at the end");
      await page.select("#cipher-kind", c.cipher);
      let key = c.key;
      if (key) await fill("#cipher-key", key);
      else {
        await press("#cipher-random");
        await waitCipher();
        key = await page.$eval("#cipher-key", (f) => f.value);
        const seed = /Startwert (\d+)/.exec(await page.$eval("#cipher-status", (e) => e.textContent))[1];
        assert.equal(key, nativeJson(["encrypt", c.cipher, "--seed", seed], "Probe").keyText, "the key drawn from the seed shown");
        c.seed = seed;
      }
      await press("#cipher-encrypt");
      await waitCipher();
      const encrypted = nativeJson(["encrypt", c.cipher, "--key", key], typed);
      assert.equal(await shownCipher(), encrypted.text);
      const shownKey = await page.$eval("#cipher-result [data-wert=chiffre-schluessel]", (e) => e.parentElement.textContent);
      assert.equal(shownKey, "Schlüssel: " + encrypted.keyText + (c.seed ? " (zufällig gezogen mit dem Startwert " + c.seed + ")" : ""));
      await press("#cipher-take-text");
      assert.equal(await value(), encrypted.text);
      await page.select("#loeser-art", c.cipher);
      await page.$eval("#loeser-periode", (p) => { p.value = ""; });
      await page.click("#loesen");
      await page.waitForFunction(() => document.getElementById("abbrechen").disabled &&
        document.querySelector("#ergebnis-loesen [data-wert=klartext]"), { timeout: 30000 });
      const solved = nativeJson(["solve", c.cipher].concat(c.solve), encrypted.text);
      await press("#schluessel-uebernehmen", "Enter");
      assert.deepEqual(await page.evaluate(() => [document.getElementById("cipher-kind").value,
        document.getElementById("cipher-key").value, document.activeElement.id]), [c.cipher, solved.keyText, "cipher-decrypt"]);
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => /^Entschlüsselt/.test(document.querySelector("#cipher-result h4")?.textContent), { timeout: 30000 });
      await waitCipher();
      const decrypted = nativeJson(["decrypt", c.cipher, "--key", solved.keyText], encrypted.text).text;
      assert.equal(await shownCipher(), decrypted);
      assert.equal(decrypted.replace(/\s/g, ""), native(["clean"], typed).toString("utf8").trim(), "the typed text's letters come back");
      await page.$eval("#ergebnis-loesen", (e) => e.replaceChildren());
    });
  }

  // What letterstat-cli says of a refused key, without its name in front.
  const refusal = (args) => {
    const env = { ...process.env, LANG: "de_DE.UTF-8" };
    delete env.LC_ALL;
    try { execFileSync(cli, args, { input: "Probe", env, stdio: "pipe" }); } catch (error) {
      return error.stderr.toString("utf8").split("\n")[0].replace(/^letterstat-cli:\s*/, "");
    }
    throw new Error("letterstat-cli took " + args.join(" "));
  };
  const refusedKeys = [
    { cipher: "affine", key: "4,3", button: "#cipher-encrypt", args: ["encrypt", "affine", "--key", "4,3"] },
    { cipher: "vigenere", key: "", button: "#cipher-decrypt", args: ["decrypt", "vigenere"] },
  ];
  await check("a refused key: letterstat-cli's message beside the field, the field invalid and focused, nothing run; a good key deciphers", async () => {
    await setText(plain);
    await page.$eval("#cipher-result", (e) => e.replaceChildren());
    for (const c of refusedKeys) {
      await page.select("#cipher-kind", c.cipher);
      await fill("#cipher-key", c.key);
      if (!c.key) await page.keyboard.press("Backspace");
      await press(c.button);
      await waitCipher();
      const expected = refusal(c.args);
      const state = await page.$eval("#cipher-key", (f) => ({
        invalid: f.getAttribute("aria-invalid"),
        described: f.getAttribute("aria-describedby").split(" ").map((id) => document.getElementById(id).textContent),
        focused: document.activeElement === f,
        result: document.getElementById("cipher-result").textContent,
      }));
      assert.deepEqual(state, { invalid: "true", described: [expected, state.described[1]], focused: true, result: "" }, c.cipher);
    }
    // A good key clears the message, and deciphers a text that only its cipher could have made.
    const adfgx = nativeJson(["encrypt", "adfgx", "--key", "GEHEIM,2,0,3,1"], plain).text;
    await setText(adfgx);
    await page.select("#cipher-kind", "adfgx");
    await fill("#cipher-key", "GEHEIM,2,0,3,1");
    await press("#cipher-decrypt");
    await waitCipher();
    assert.equal(await page.$eval("#cipher-key", (f) => f.hasAttribute("aria-invalid")), false);
    assert.equal(await page.$eval("#cipher-key-message", (e) => e.textContent), "");
    assert.equal(await shownCipher(), nativeJson(["decrypt", "adfgx", "--key", "GEHEIM,2,0,3,1"], adfgx).text);
  });

  await check("Arbeitsblätter herunterladen: the worksheets of letterstat-cli, one sheet per pupil", async () => {
    const text = rawProse.slice(0, 500);
    await setText(text);
    await page.select("#cipher-kind", "vigenere");
    await fill("#cipher-key", "");
    await page.keyboard.press("Backspace");
    for (const [id, v] of [["#worksheet-pupils", "3"], ["#worksheet-letters", "120"], ["#worksheet-title", "Geheime Post"], ["#worksheet-seed", "7"]]) {
      await fill(id, v);
    }
    await page.select("#worksheet-hint", "frequencies");
    await press("#worksheet-download");
    const html = (await saved("arbeitsblaetter.html")).toString("utf8");
    assert.equal(html, native(["worksheet", "vigenere", "--hint", "frequencies", "--pupils", "3", "--letters", "120",
      "--title", "Geheime Post", "--seed", "7"], text).toString("utf8"));
    assert.match(html, /^<!DOCTYPE html>/);
    assert.equal(html.match(/<section class="blatt"/g).length, 3);
  });

  await check("Verschlüsseln at 360 and 1280 px: nothing wider than the window (screenshots saved)", async () => {
    await setText(rawProse.replace(/\s+/g, "").repeat(3));
    await page.select("#cipher-kind", "transposition");
    await page.select("#cipher-layout", "plain");
    await fill("#cipher-key", "");
    await page.keyboard.press("Backspace");
    await press("#cipher-encrypt");
    await waitCipher();
    await page.select("#cipher-kind", "affine");
    await fill("#cipher-key", "13,1");
    await page.keyboard.press("Tab");
    await page.waitForFunction(() => document.getElementById("cipher-key-message").textContent !== "", { timeout: 10000 });
    for (const width of [360, 1280]) {
      await page.setViewport({ width, height: 800 });
      await new Promise((r) => setTimeout(r, 300));
      const wide = await page.$eval("#bereich-verschluesseln", (section) => {
        const limit = document.documentElement.clientWidth;
        const bad = [];
        for (const e of [section, ...section.querySelectorAll("*")]) {
          const r = e.getBoundingClientRect();
          if (r.width && (r.right > limit + 0.5 || r.left < -0.5)) bad.push(e.tagName + "#" + e.id + "." + e.className + " " + Math.round(r.right));
        }
        return { scroll: document.documentElement.scrollWidth, limit, bad: bad.slice(0, 10) };
      });
      await (await page.$("#bereich-verschluesseln")).screenshot({ path: join(out, "letterstat-verschluesseln-" + browserName + "-" + width + ".png") });
      assert.deepEqual(wide.bad, [], "wider than " + width + " px");
      assert.ok(wide.scroll <= wide.limit, "the page scrolls sideways at " + width + " px");
    }
    await page.setViewport({ width: 1280, height: 900 });
  });

  // Random letters keep the substitution solver climbing until its time is up.
  let seed = 12345;
  const random = Array.from({ length: 8000 }, () => { seed = (seed * 1103515245 + 12345) % 2147483648; return String.fromCharCode(65 + seed % 26); })
    .join("").replace(/(.{5})(?=.)/g, "$1 ");
  await check("while the substitution solver runs, a key typed into the text area shows within 100 ms", async () => {
    await setText(random);
    await page.select("#loeser-art", "substitution");
    await fill("#loeser-sekunden", "30");
    await page.click("#loesen");
    await page.waitForFunction(() => !document.getElementById("abbrechen").disabled);
    await page.click("#text");
    await page.keyboard.press("End");
    await page.evaluate(() => {
      const area = document.getElementById("text");
      window.verzoegerungen = [];
      let start = null;
      let before = 0;
      area.addEventListener("keydown", (e) => { start = e.timeStamp; before = area.value.length; });
      // The first frame after the input event has the key in the text area: measured there.
      area.addEventListener("input", () => {
        if (start === null) return;
        const from = start;
        start = null;
        requestAnimationFrame(() => {
          window.verzoegerungen.push({ ms: performance.now() - from, shows: area.value.length === before + 1 });
        });
      });
    });
    for (let i = 0; i < 10; ++i) {
      await page.keyboard.type("Q");
      await new Promise((r) => setTimeout(r, 120));
    }
    const delays = await page.evaluate(() => window.verzoegerungen);
    const running = await page.$eval("#abbrechen", (b) => !b.disabled);
    console.log("     keys shown after (ms): " + delays.map((d) => d.ms.toFixed(1)).join(" "));
    assert.ok(running, "the solver was still running while the keys were typed");
    assert.equal(delays.length, 10);
    assert.ok(delays.every((d) => d.shows));
    // One key may be held up by the machine (another process, a collection); the rest must not.
    assert.ok(delays.filter((d) => d.ms <= 100).length >= 9, "keys within 100 ms");
  });

  await check("Abbrechen stops a running solver by keyboard", async () => {
    await page.$eval("#ergebnis-loesen", (e) => e.replaceChildren());
    await press("#loesen");
    await page.waitForFunction(() => !document.getElementById("abbrechen").disabled);
    await press("#abbrechen");
    await page.waitForFunction(() => document.getElementById("fortschritt-text").textContent === "Abgebrochen." &&
      document.getElementById("abbrechen").disabled, { timeout: 10000 });
    assert.equal(await page.$eval("#ergebnis-loesen", (e) => e.textContent), "");
  });

  await check("the workbench in the page: its Automatisch lösen runs the page's solver", async () => {
    const cipher = solveCases[3].cipher;
    await setText(cipher);
    await fill("#loeser-startwert", "5");
    await fill("#loeser-sekunden", "10");
    await press("#werkbank-zeigen");
    await page.waitForFunction(() => {
      const f = document.getElementById("werkbank");
      return !f.hidden && f.contentDocument && f.contentDocument.querySelector(".geheim");
    }, { timeout: 30000 });
    const frame = await (await page.$("#werkbank")).contentFrame();
    assert.equal(await frame.$eval(".geheim", (g) => g.textContent.replace(/ /g, "")), cipher.slice(0, 50));
    await frame.click("#loesen");
    const expected = nativeJson(["solve", "substitution", "--seed", "5", "--seconds", "10"], cipher).key;
    await frame.waitForFunction(() => document.getElementById("k-A").value !== "", { timeout: 30000 });
    const fields = await frame.$$eval(".feld input", (inputs) => inputs.map((i) => i.value).join(""));
    assert.equal(fields, expected);
    await page.click("#werkbank-laden");
    const html = (await saved("werkbank.html")).toString("utf8");
    assert.equal(html, native(["workbench", "--seed", "5"], cipher).toString("utf8"));
  });

  await check("the report in the page, printable on A4, saved as letterstat-cli writes it", async () => {
    await setText(plain);
    await press("#bericht-zeigen");
    await page.waitForFunction(() => {
      const f = document.getElementById("bericht");
      return !f.hidden && f.contentDocument && f.contentDocument.querySelector("h1");
    }, { timeout: 30000 });
    const frame = await (await page.$("#bericht")).contentFrame();
    assert.equal(await frame.$eval("h1", (h) => h.textContent), "Buchstabenstatistik");
    const pageRule = await frame.evaluate(() => Array.from(document.styleSheets).flatMap((s) => Array.from(s.cssRules))
      .filter((r) => r.type === CSSRule.PAGE_RULE).map((r) => r.style.getPropertyValue("size")).join());
    assert.match(pageRule, /A4/i);
    assert.equal(await page.$eval("#bericht-drucken", (b) => b.disabled), false);
    await page.click("#bericht-laden");
    assert.deepEqual(await saved("bericht.html"), native(["report"], plain));
  });

  await check("at 360 and 1280 px nothing is cut off or wider than the window (screenshots saved)", async () => {
    await page.click("#haeufigkeit");
    await page.click("#bigramme");
    await page.click("#alle-auswerten");
    for (const id of ["ergebnis-haeufigkeit", "ergebnis-bigramme", "ergebnis-kennzahlen", "ergebnis-perioden"]) await waitResult(id);
    for (const width of [360, 1280]) {
      await page.setViewport({ width, height: 800 });
      await new Promise((r) => setTimeout(r, 300));
      const wide = await page.evaluate(() => {
        const limit = document.documentElement.clientWidth;
        const bad = [];
        for (const e of document.querySelectorAll("body *")) {
          if (e.closest(".rollen, [hidden], iframe") && !e.matches(".rollen")) continue;
          const r = e.getBoundingClientRect();
          if (r.width && (r.right > limit + 0.5 || r.left < -0.5)) bad.push(e.tagName + "#" + e.id + "." + e.className + " " + Math.round(r.right));
        }
        return { scroll: document.documentElement.scrollWidth, limit, bad: bad.slice(0, 10) };
      });
      await page.screenshot({ path: join(out, "letterstat-page-" + browserName + "-" + width + ".png"), fullPage: true });
      assert.deepEqual(wide.bad, [], "wider than " + width + " px");
      assert.ok(wide.scroll <= wide.limit, "the page scrolls sideways at " + width + " px");
    }
  });

  await check("after all of it, the page and its frames loaded nothing but file:, data: and blob:", async () => {
    const seen = [];
    for (const frame of page.frames()) {
      const here = await frame.evaluate(() => ({
        address: location.href,
        resources: performance.getEntriesByType("resource").map((e) => e.name).concat(window.geladen || []),
        violations: window.verstoesse || null,
      }));
      seen.push(here);
      assert.deepEqual(here.resources.filter((a) => !isLocal(a)), [], "resources of " + here.address);
      assert.deepEqual(here.violations || [], [], "policy violations in " + here.address);
    }
    assert.ok(seen[0].violations, "the page listens for violations of its policy");
    assert.ok(seen.length >= 3, "the workbench's and the report's frames were looked at");
    assert.deepEqual(requests.filter((a) => !isLocal(a)), [], "requests the browser reported");
  });

  await check("no script errors", async () => { assert.deepEqual(errors, []); });
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
