// Writes the content of each script element of an HTML page to a file of its own in a directory:
// script-N.js for code, data-N.json for type="application/json"; prints one path a line.
//   node extract_scripts.mjs PAGE.html DIR
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [page, dir] = process.argv.slice(2);
const html = readFileSync(page, "utf8");
let n = 0;
for (const m of html.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi)) {
  const json = /\btype\s*=\s*["']?application\/json/i.test(m[1]);
  const file = join(dir, (json ? "data-" : "script-") + ++n + (json ? ".json" : ".js"));
  writeFileSync(file, m[2]);
  console.log(file);
}
