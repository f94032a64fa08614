// Prints worksheet pages to PDF in headless Chromium and checks how they fall onto A4 pages:
// each pupil's sheet from a page of its own, the solutions after them, no table cut in two.
//   node worksheet.mjs CHROMIUM DIR
// DIR holds the pages that run_worksheet_test.sh writes, named in the cases below.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [chromium, dir] = process.argv.slice(2);

// Each page: its pupils, and how many A4 pages the pupils' sheets and the solutions take.
const cases = [
  { file: "caesar-3x200.html", pupils: 3, sheetPages: 1, solutionPages: 1 },
  { file: "substitution-frequencies-2x300.html", pupils: 2, sheetPages: 1, solutionPages: 1 },
  { file: "adfgx-crib-4x200.html", pupils: 4, sheetPages: 1, solutionPages: 2 },
  { file: "vigenere-period-2x3000.html", pupils: 2, sheetPages: 3, solutionPages: 3 },
];

const hasPoppler = (() => {
  try {
    execFileSync("pdftotext", ["-v"], { stdio: "ignore" });
    return true;
  } catch {
    return false;
  }
})();

// The text of each page of a PDF file, by pdftotext; null without poppler-utils.
function pageTexts(pdfPath, pages) {
  if (!hasPoppler) return null;
  const texts = [];
  for (let page = 1; page <= pages; ++page) {
    texts.push(execFileSync("pdftotext", ["-f", String(page), "-l", String(page), "-layout",
                                          pdfPath, "-"], { encoding: "utf8" }));
  }
  return texts;
}

function countPages(pdf) {
  return (pdf.toString("latin1").match(/\/Type\s*\/Page(?!s)/g) || []).length;
}

const profile = mkdtempSync(join(tmpdir(), "letterstat-chromium-"));
const work = mkdtempSync(join(tmpdir(), "letterstat-worksheet-"));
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
  for (const c of cases) {
    const page = await browser.newPage();
    const foreign = [];
    page.on("request", (request) => {
      const url = request.url();
      if (!url.startsWith("file:") && !url.startsWith("data:")) foreign.push(url);
    });
    await page.goto(pathToFileURL(join(dir, c.file)).href, { waitUntil: "load" });

    await check(c.file + ": German, offline, a sheet per pupil", async () => {
      assert.equal(await page.$eval("html", (h) => h.lang), "de");
      assert.deepEqual(foreign, []);
      assert.equal((await page.$$(".blatt")).length, c.pupils);
      assert.equal((await page.$$(".loesung")).length, c.pupils);
    });

    await check(c.file + ": sheets and solutions start pages, tables and lines hold", async () => {
      await page.emulateMediaType("print");
      const styles = await page.evaluate(() => {
        const style = (selector, property) => Array.from(document.querySelectorAll(selector),
          (e) => getComputedStyle(e).getPropertyValue(property));
        return {
          breaks: style(".blatt, .loesungen", "break-before"),
          kept: style(".zaehlung, table, .hinweis, .loesung:not(.lang), .buchstaben > div",
                     "break-inside"),
        };
      });
      assert.deepEqual(styles.breaks, ["auto", ...Array(c.pupils).fill("page")]);
      assert.ok(styles.kept.length > 0);
      assert.deepEqual(new Set(styles.kept), new Set(["avoid"]));
    });

    await check(c.file + ": prints on the expected number of A4 pages", async () => {
      const pdf = Buffer.from(await page.pdf({ format: "A4", preferCSSPageSize: true }));
      const pdfPath = join(work, c.file.replace(/\.html$/, ".pdf"));
      writeFileSync(pdfPath, pdf);
      const pages = c.pupils * c.sheetPages + c.solutionPages;
      assert.equal(countPages(pdf), pages);
      const texts = pageTexts(pdfPath, pages);
      if (texts === null) return;
      for (let pupil = 0; pupil < c.pupils; ++pupil) {
        const first = texts[pupil * c.sheetPages];
        assert.match(first, new RegExp(`Blatt ${pupil + 1} von ${c.pupils}`));
        // The count table stands whole on one page: its first and last row together.
        const table = texts.slice(pupil * c.sheetPages, (pupil + 1) * c.sheetPages)
          .find((text) => /Buchstabe\s+A\s+B\s+C/.test(text));
        assert.ok(table, "keine Zähltabelle auf den Seiten von Blatt " + (pupil + 1));
        assert.match(table, /Buchstabe\s+N\s+O\s+P[\s\S]*Anteil in %[^\n]*\n(?![\s\S]*Anteil in %)/);
        // Every line of ciphertext is whole: ten blocks of five, or the last one shorter.
        const lines = texts.slice(pupil * c.sheetPages, (pupil + 1) * c.sheetPages).join("\n")
          .split("\n").map((l) => l.trim().replace(/\s+/g, " ")).filter((l) => /^[A-Z]{1,5}( [A-Z]{1,5})+$/.test(l));
        assert.ok(lines.length > 0);
        lines.slice(0, -1).forEach((l) => assert.match(l, /^([A-Z]{5} ){9}[A-Z]{5}$/));
      }
      assert.match(texts[c.pupils * c.sheetPages], /^\s*Lösungen/);
    });
    await page.close();
  }
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
  rmSync(work, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
