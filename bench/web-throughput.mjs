// The table of bench/web-throughput: each command on each text natively (the whole process),
// through letterstat.run under node and in headless Chromium (the call), median of the runs.
//   node web-throughput.mjs LETTERSTAT_CLI PAGE.html CORE_DIRECTORY RUNS TEXT...
import { spawnSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const [cli, pagePath, coreDirectory, runsText, ...textPaths] = process.argv.slice(2);
const runs = Number(runsText);
const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const { load } = createRequire(import.meta.url)(join(root, 'web/runtime/node-run.cjs'));
const { launch } = await import(pathToFileURL(join(root, 'tests/web/support/browsers.mjs')).href);

const commands = [['clean'], ['freq'], ['ngrams', '-n', '3'], ['stats'], ['solve', 'vigenere']];
const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
const environment = { PATH: process.env.PATH, LANG: 'de_DE.UTF-8' };

function native(args, path) {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const start = process.hrtime.bigint();
        const run = spawnSync(resolve(cli), [...args, path], { env: environment, maxBuffer: 1 << 30, stdio: ['ignore', 'pipe', 'pipe'] });
        times.push(Number(process.hrtime.bigint() - start) / 1e6);
        if (run.status !== 0) {
            throw new Error(args.join(' ') + ': ' + run.stderr);
        }
    }
    return median(times);
}

const node = await load(coreDirectory);
async function inNode(args, name, bytes) {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const start = performance.now();
        const result = await node.run([...args, name], '', { [name]: bytes });
        times.push(performance.now() - start);
        if (result.status !== 0) {
            throw new Error(args.join(' ') + ': ' + result.stderr);
        }
    }
    return median(times);
}

const browser = await launch('chromium');
const page = await browser.newPage();
await page.goto(pathToFileURL(resolve(pagePath)).href);
await page.evaluate(() => letterstat.ready);
async function inChromium(args, name, bytes) {
    // The text goes into the page once, in pieces of base64.
    await page.evaluate(() => { window.benchParts = []; });
    for (let at = 0; at < bytes.length; at += 3 << 20) {
        await page.evaluate((part) => { window.benchParts.push(part); }, bytes.subarray(at, at + (3 << 20)).toString('base64'));
    }
    return page.evaluate(async (args, name, runs) => {
        const pieces = window.benchParts.map((part) => Uint8Array.from(atob(part), (c) => c.charCodeAt(0)));
        const bytes = new Uint8Array(pieces.reduce((n, p) => n + p.length, 0));
        pieces.reduce((at, p) => (bytes.set(p, at), at + p.length), 0);
        const times = [];
        for (let i = 0; i < runs; ++i) {
            const start = performance.now();
            const result = await letterstat.run([...args, name], '', { [name]: bytes });
            times.push(performance.now() - start);
            if (result.status !== 0) {
                throw new Error(result.stderr);
            }
        }
        return times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
    }, args, name, runs);
}

const rows = [];
try {
    for (const path of textPaths) {
        const bytes = readFileSync(path);
        const size = (statSync(path).size / 1e6).toFixed(0) + ' MB';
        for (const args of commands) {
            const n = native(args, path);
            const v8 = await inNode(args, basename(path), bytes);
            const chromium = await inChromium(args, basename(path), bytes);
            rows.push([args.join(' '), size, n, v8, chromium]);
        }
    }
} finally {
    await browser.close();
}
const ms = (t) => t.toFixed(0);
console.log('| Befehl | Text | nativ (ms) | node (ms) | Chromium (ms) | node ÷ nativ | Chromium ÷ nativ |');
console.log('|---|---|---:|---:|---:|---:|---:|');
for (const [command, size, n, v8, chromium] of rows) {
    console.log(`| ${command} | ${size} | ${ms(n)} | ${ms(v8)} | ${ms(chromium)} | ${(v8 / n).toFixed(2)} | ${(chromium / n).toFixed(2)} |`);
}
