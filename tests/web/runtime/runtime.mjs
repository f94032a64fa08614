// letterstat.run against the native letterstat-cli, byte for byte and status for status, over a
// table of commands, options and texts; in a browser on the built page (with every request of the
// page held to file:, data: and blob:) or under node on the same runtime.
//   node runtime.mjs chromium|firefox|node PAGE.html CORE_DIRECTORY LETTERSTAT_CLI DATA_DIRECTORY
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { isLocal, launch, requirePage, skip, watchRequests } from '../support/browsers.mjs';

const [where, pagePath, coreDirectory, cliPath, dataDirectory] = process.argv.slice(2);
const cli = resolve(cliPath);

// The texts: German with umlauts and ß, digits, Windows-1252 bytes, invalid UTF-8, none, one
// without letters, the test prose, characters and bytes at every place of a vector, and 2 MB of
// the prose.
const prose = Buffer.from(new TextDecoder('windows-1252').decode(readFileSync(join(dataDirectory, 'german-prose-cp1252.txt'))));
const texts = {
    german: Buffer.from('Größere Übungen mit Äpfeln, Öl und Straßenbahn; ÄÖÜ äöü ß.\nZweite Zeile\tmit Tab.\n'),
    digits: Buffer.from('Am 3. Oktober 1990 um 12:45 Uhr, 0 bis 9: 0123456789\n'),
    cp1252: Buffer.from([0xc4, 0x70, 0x66, 0x65, 0x6c, 0x20, 0xdf, 0xfc, 0x80, 0x20, 0x96, 0x0a]),
    invalid: Buffer.from([0x61, 0x62, 0xc3, 0x28, 0x63, 0x0a]),
    empty: Buffer.alloc(0),
    noLetters: Buffer.from('!!! ,,, --- ??? ...\n'),
    prose: prose.subarray(0, 6000),
    // Each kind of character after 0 to 16 letters, so that it stands at every place of a vector
    // and across the end of one; and every byte value so, read as Windows-1252 and as UTF-8.
    places: Buffer.from(['ä', 'Ö', 'ß', 'é', '\u00a0', '\u0085', '€', '😀', '7', 'Q', 'q', ' ', '\n']
        .flatMap((c) => Array.from({ length: 17 }, (_, k) => 'x'.repeat(k) + c)).join('')),
    everyByte: Buffer.from(Array.from({ length: 256 }, (_, b) => Array.from({ length: 17 }, (_, k) => [...Array(k).fill(0x61), b]))
        .flat(2)),
};
const big = Buffer.concat(Array(Math.ceil(2_000_000 / prose.length)).fill(prose)).subarray(0, 2_000_000);

function shifted(text, key) {
    const letters = spawnSync(cli, ['clean'], { input: text, env: nativeEnvironment() }).stdout.toString().trim();
    return [...letters].map((c, i) => String.fromCharCode(65 + ((c.charCodeAt(0) - 65 + key[i % key.length]) % 26))).join('');
}
function nativeEnvironment() {
    return { PATH: process.env.PATH, LANG: 'de_DE.UTF-8', LETTERSTAT_SIMD: 'portable' };
}
const caesar = Buffer.from(shifted(prose.subarray(0, 1500), [3]));
const vigenere = Buffer.from(shifted(prose.subarray(0, 4000), [10, 17, 24, 15, 19, 14]));
const substitution = Buffer.from(shifted(prose.subarray(0, 3000), [0]).replace(/[A-Z]/g, (c) => 'QWERTZUIOPASDFGHJKLYXCVBNM'[c.charCodeAt(0) - 65]));

// Each case: arguments, standard input, files in the folder, and whether it is a timed search
// (then the count of its restarts, which depends on the speed of the machine, is left out).
const cases = [];
const add = (args, input = Buffer.alloc(0), files = {}, timed = false) => cases.push({ args, input, files, timed });

for (const args of [[], ['--help'], ['-h'], ['--version'], ['bogus'], ['freq', '--bogus'], ['ngrams', '-n', '9'],
    ['ngrams', '-n', '0'], ['ngrams', '--top', '-1'], ['solve'], ['solve', 'rot13'], ['solve', 'caesar', '--period', '3'],
    ['freq', 'fehlt.txt'], ['clean', 'a.txt', 'b.txt'], ['freq', '--encoding', 'latin9'], ['freq', '--decimal-separator', ''],
    ['chart', '-o', ''], ['solve', 'substitution', '--seconds', '0'], ['stats', '--reference', 'fehlt.json']]) {
    add(args, texts.german);
}
const perText = [['clean'], ['clean', '--json'], ['freq'], ['freq', '--json'], ['blocks'], ['blocks', '--json'],
    ['bigrams'], ['bigrams', '--json'], ['ngrams'], ['ngrams', '-n', '3', '--top', '5', '--csv'],
    ['ngrams', '-n', '4', '--blocks', '--json'], ['ngrams', '-n', '1', '--top', '0'], ['stats'], ['stats', '--json'],
    ['chart'], ['reference'], ['reference', '--csv'], ['report'], ['freq', '--decimal-separator', ';']];
for (const [name, text] of Object.entries(texts)) {
    for (const args of perText) {
        add(args, text);
        if (name === 'cp1252' || name === 'german' || name === 'everyByte') {
            add([...args, '--encoding', 'cp1252'], text);
        }
    }
}
const two = { 'a.txt': texts.german, 'b.txt': texts.digits, 'c.txt': texts.cp1252 };
for (const args of [['stats', 'a.txt', 'b.txt'], ['ngrams', '-n', '3', 'a.txt', 'b.txt', '--json'], ['freq', 'a.txt'],
    ['freq', '-'], ['ngrams', 'a.txt', 'c.txt'], ['ngrams', '--encoding', 'cp1252', 'a.txt', 'c.txt'],
    ['ngrams', 'a.txt', 'fehlt.txt'], ['chart', '-o', 'bild.svg', 'a.txt'], ['report', '-o', 'bericht.html', 'a.txt', 'b.txt'],
    ['reference', '-o', 'tabelle.json', 'a.txt'], ['stats', '--reference', 'tabelle.json', 'b.txt'],
    ['report', '-o', 'a.txt', 'a.txt'], ['solve', 'caesar', 'a.txt', 'b.txt']]) {
    add(args, texts.prose, { ...two, 'tabelle.json': Buffer.from(spawnSync(cli, ['reference'], { input: texts.prose, env: nativeEnvironment() }).stdout) });
}
for (const [args, input] of [[['solve', 'caesar'], caesar], [['solve', 'caesar', '--json'], caesar],
    [['solve', 'vigenere'], vigenere], [['solve', 'vigenere', '--json'], vigenere], [['solve', 'vigenere', '--period', '6'], vigenere],
    [['solve', 'vigenere', '--period', '5', '--json', '-o', 'loesung.json'], vigenere], [['solve', 'caesar'], texts.noLetters],
    [['solve', 'vigenere'], texts.empty], [['solve', 'vigenere', '--encoding', 'cp1252'], texts.cp1252]]) {
    add(args, input);
}
add(['solve', 'caesar', 'geheim.txt'], Buffer.alloc(0), { 'geheim.txt': caesar });
add(['solve', 'vigenere', 'geheim.txt', 'geheim.txt'], Buffer.alloc(0), { 'geheim.txt': vigenere });
for (const args of [['solve', 'substitution', '--seed', '5', '--seconds', '1'], ['solve', 'substitution', '--seed', '9', '--seconds', '1', '--json'],
    ['workbench', '--seed', '7', '--seconds', '1'], ['workbench', '--seed', '7', '--seconds', '1', '-o', 'werkbank.html']]) {
    add(args, substitution, {}, true);
}
// The cipher commands: every cipher under a key of its own forms, the layouts, JSON, a drawn key
// with its notice on standard error, a refused key, a worksheet, and the cipher table.
const cipherKeys = { caesar: 'D', atbash: null, affine: '5,8', vigenere: 'Schlüssel', beaufort: 'FORTIFICATION',
    autokey: 'QUEENLY', substitution: 'QWERTZUIOPASDFGHJKLYXCVBNM', transposition: 'ZEBRA', playfair: 'PLAYFAIREXAMPLE',
    adfgx: 'GEHEIM,KRIEG' };
for (const [cipher, key] of Object.entries(cipherKeys)) {
    const keyArgs = key === null ? [] : ['--key', key];
    add(['encrypt', cipher, ...keyArgs], texts.german);
    add(['encrypt', cipher, ...keyArgs, '--json', '--keep-spaces'], texts.german);
    add(['decrypt', cipher, ...keyArgs, '--no-blocks'], Buffer.from(spawnSync(cli, ['encrypt', cipher, ...keyArgs],
        { input: texts.german, env: nativeEnvironment() }).stdout));
}
for (const args of [['encrypt', 'playfair', '--seed', '7'], ['encrypt', 'adfgx', '--seed', '7', '--json'],
    ['encrypt', 'affine', '--key', '4,3'], ['decrypt', 'vigenere'], ['--ciphers'], ['--complete', 'kinds', 'encrypt'],
    ['worksheet', 'vigenere', '--seed', '3', '--pupils', '3', '--letters', '60', '--hint', 'crib', '--title', 'Übung'],
    ['worksheet', 'playfair', '--seed', '3', '--hint', 'frequencies', '-o', 'blatt.html'], ['identify', '--json']]) {
    add(args, texts.prose);
}
for (const cipher of ['beaufort', 'autokey']) {
    add(['solve', cipher, '--json'], Buffer.from(spawnSync(cli, ['encrypt', cipher, '--key', cipherKeys[cipher], '--no-blocks'],
        { input: prose.subarray(0, 600), env: nativeEnvironment() }).stdout));
}
// ngrams -n 8 grows the memory past its first 32 MB, so that the runs after it take a grown one.
for (const args of [['ngrams', '-n', '8', '--top', '3'], ['clean'], ['freq', '--json'], ['ngrams', '-n', '3'], ['stats', '--json'],
    ['bigrams'], ['blocks', '--json'], ['report']]) {
    add(args, big);
}

function native({ args, input, files }) {
    const folder = mkdtempSync(join(tmpdir(), 'letterstat-native-'));
    try {
        for (const [name, content] of Object.entries(files)) {
            mkdirSync(dirname(join(folder, name)), { recursive: true });
            writeFileSync(join(folder, name), content);
        }
        const run = spawnSync(cli, args, { cwd: folder, input, env: nativeEnvironment(), maxBuffer: 1 << 30 });
        const written = {};
        const walk = (directory, prefix) => {
            for (const entry of readdirSync(directory)) {
                const path = join(directory, entry);
                if (statSync(path).isDirectory()) {
                    walk(path, prefix + entry + '/');
                } else {
                    const content = readFileSync(path);
                    if (!files[prefix + entry] || !content.equals(files[prefix + entry])) {
                        written[prefix + entry] = content;
                    }
                }
            }
        };
        walk(folder, '');
        return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString(), files: written };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The restarts of a timed search, which depend on the machine's speed.
function untimed(text) {
    return text.replace(/^Neustarts: \d+( \(Zeit abgelaufen\))?$/m, 'Neustarts: …').replace(/"restarts": \d+/, '"restarts": …')
        .replace(/"outOfTime": (true|false)/, '"outOfTime": …').replace(/(restarts|Neustarts)(&quot;|\\?"|:)\s*\d+/g, '$1$2 …');
}

const base64 = (bytes) => Buffer.from(bytes).toString('base64');
const wire = (c) => ({ args: c.args, input: base64(c.input), files: Object.fromEntries(Object.entries(c.files).map(([n, b]) => [n, base64(b)])) });

async function runAll() {
    if (where === 'node') {
        if (!existsSync(join(coreDirectory, 'letterstat-core.wasm'))) {
            skip('die WebAssembly in ' + coreDirectory + ' ist nicht gebaut (scripts/web)');
        }
        const { load } = createRequire(import.meta.url)('../../../web/runtime/node-run.cjs');
        const runtime = await load(coreDirectory);
        const results = [];
        for (const c of cases) {
            const r = await runtime.run(c.args, c.input, c.files);
            results.push({ status: r.status, stdout: Buffer.from(r.stdout), stderr: r.stderr,
                files: Object.fromEntries(Object.entries(r.files).map(([n, b]) => [n, Buffer.from(b)])) });
        }
        return results;
    }
    requirePage(pagePath);
    const browser = await launch(where);
    try {
        const page = await browser.newPage();
        const requests = watchRequests(page);
        const policyErrors = [];
        page.on('console', (message) => {
            if (/Content.Security.Policy|CSP/i.test(message.text())) {
                policyErrors.push(message.text());
            }
        });
        await page.goto(pathToFileURL(pagePath).href);
        await page.evaluate(() => letterstat.ready);
        const results = [];
        // Timed searches one at a time, so that each has the machine to itself.
        const batches = [];
        cases.forEach((c, i) => {
            if (c.timed || i === 0 || cases[i - 1].timed || batches.at(-1).length === 20) {
                batches.push([]);
            }
            batches.at(-1).push(c);
        });
        for (const cases of batches) {
            const batch = cases.map(wire);
            const answers = await page.evaluate(async (batch) => {
                const decode = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
                const encode = (bytes) => {
                    let binary = '';
                    for (let i = 0; i < bytes.length; i += 0x8000) {
                        binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
                    }
                    return btoa(binary);
                };
                // Several runs at once, as the page may start them.
                return Promise.all(batch.map(async (c) => {
                    const files = Object.fromEntries(Object.entries(c.files).map(([n, b]) => [n, decode(b)]));
                    const r = await letterstat.run(c.args, decode(c.input), files);
                    return { status: r.status, stdout: encode(r.stdout), stderr: r.stderr,
                        files: Object.fromEntries(Object.entries(r.files).map(([n, b]) => [n, encode(b)])) };
                }));
            }, batch);
            for (const a of answers) {
                results.push({ ...a, stdout: Buffer.from(a.stdout, 'base64'),
                    files: Object.fromEntries(Object.entries(a.files).map(([n, b]) => [n, Buffer.from(b, 'base64')])) });
            }
        }
        // A string input is UTF-8, and an aborted run rejects with an AbortError.
        const extra = await page.evaluate(async () => {
            const asText = await letterstat.run(['clean'], 'Größe');
            const controller = new AbortController();
            const pending = letterstat.run(['solve', 'substitution', '--seconds', '30'], 'QWERTZUIOP'.repeat(50), {}, { signal: controller.signal });
            controller.abort();
            const aborted = await pending.then(() => 'beendet', (error) => error.name);
            // A view into a larger buffer gives only its own bytes, and the caller's bytes stay as
            // they were, however the runtime carries them to the worker.
            const whole = new TextEncoder().encode('xx Hallo Welt! yy');
            const part = whole.subarray(3, 14);
            const fromFile = await letterstat.run(['clean', 'a.txt'], '', { 'a.txt': part });
            const fromInput = await letterstat.run(['clean'], part);
            return { clean: new TextDecoder().decode(asText.stdout), aborted,
                parts: [fromFile, fromInput].map((r) => new TextDecoder().decode(r.stdout)),
                whole: new TextDecoder().decode(whole) };
        });
        assert.equal(extra.clean, 'GROESSE\n');
        assert.equal(extra.aborted, 'AbortError');
        assert.deepEqual(extra.parts, ['HALLOWELT\n', 'HALLOWELT\n']);
        assert.equal(extra.whole, 'xx Hallo Welt! yy');
        const foreign = requests.filter((address) => !isLocal(address));
        assert.deepEqual(foreign, [], 'Anfragen außerhalb von file:, data: und blob:');
        assert.deepEqual(policyErrors, [], 'Verstöße gegen die Content-Security-Policy');
        console.log('ok   ' + requests.length + ' Anfragen, alle an file:, data: oder blob:');
        return results;
    } finally {
        await browser.close();
    }
}

const results = await runAll();
let failed = 0;
cases.forEach((c, i) => {
    const expected = native(c);
    const got = results[i];
    const show = (r) => ({ status: r.status, stdout: c.timed ? untimed(r.stdout.toString('latin1')) : r.stdout.toString('latin1'),
        stderr: r.stderr, files: Object.fromEntries(Object.entries(r.files).map(([n, b]) => [n, c.timed ? untimed(b.toString('latin1')) : b.toString('latin1')])) });
    const name = JSON.stringify(c.args) + ' (' + c.input.length + ' Bytes)';
    try {
        assert.deepEqual(show(got), show(expected));
    } catch (error) {
        ++failed;
        console.log('FAIL ' + name + '\n' + String(error.message).slice(0, 3000));
    }
});
console.log((cases.length - failed) + ' von ' + cases.length + ' Aufrufen gleich (' + where + ')');
process.exit(failed ? 1 : 0);
