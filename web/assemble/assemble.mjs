// Makes the one self-contained page: the skeleton with its stylesheets and scripts inline, the
// runtime (letterstat-runtime.js) made from the emscripten module, its WebAssembly gzipped as base64
// and web/runtime/, and a Content-Security-Policy that allows exactly these inline scripts by hash.
//   node assemble.mjs SKELETON CORE_DIRECTORY PROJECT_ROOT OUTPUT
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { constants, gzipSync } from 'node:zlib';

const [skeletonPath, coreDirectory, projectRoot, outputPath] = process.argv.slice(2);
if (!outputPath) {
    console.error('Aufruf: node assemble.mjs SKELETT KERN-ORDNER PROJEKT-ORDNER AUSGABE');
    process.exit(2);
}
const MaxBytes = 3 * 1024 * 1024;
const runtimeDirectory = join(projectRoot, 'web', 'runtime');
const skeletonDirectory = dirname(resolve(skeletonPath));

function fail(message) {
    console.error('web/assemble: ' + message);
    process.exit(1);
}

// A script's text may not end its own element early.
function inlineScript(text, name) {
    if (/<\/script/i.test(text)) {
        fail(name + ' enthält "</script" und kann nicht eingebettet werden.');
    }
    return text;
}

function runtimeScript() {
    const read = (name) => readFileSync(join(runtimeDirectory, name), 'utf8');
    const coreSource = [readFileSync(join(coreDirectory, 'letterstat-core.js'), 'utf8'), read('core-run.js'), read('worker.js')].join('\n');
    // Gzipped, the WebAssembly takes 40 % less room; the page unpacks it with DecompressionStream.
    const wasm = gzipSync(readFileSync(join(coreDirectory, 'letterstat-core.wasm')), { level: constants.Z_BEST_COMPRESSION });
    // "<" written as \u003c keeps the worker's source from closing the page's script element.
    // In a block of its own, so that the page's scripts see only window.letterstat.
    return '{\nconst coreSource = ' + JSON.stringify(coreSource).replace(/</g, '\\u003c') + ';\n' +
        "const wasmGzipBase64 = '" + wasm.toString('base64') + "';\n" + read('main.js') + '}\n';
}

let page = readFileSync(skeletonPath, 'utf8');
let runtimeCount = 0;
page = page.replace(/<script src="([^"]+)"><\/script>/g, (whole, source) => {
    if (source === 'letterstat-runtime.js') {
        runtimeCount += 1;
        return '<script>' + inlineScript(runtimeScript(), source) + '</script>';
    }
    if (source.includes(':') || source.startsWith('/')) {
        fail('Skript von außerhalb: ' + source);
    }
    return '<script>' + inlineScript(readFileSync(join(skeletonDirectory, source), 'utf8'), source) + '</script>';
});
if (runtimeCount !== 1) {
    fail('das Skelett muss genau einmal <script src="letterstat-runtime.js"></script> enthalten (gefunden: ' + runtimeCount + ').');
}
page = page.replace(/<link rel="stylesheet" href="([^"]+)">/g, (whole, source) => {
    if (source.includes(':') || source.startsWith('/')) {
        fail('Stilvorlage von außerhalb: ' + source);
    }
    const css = readFileSync(join(skeletonDirectory, source), 'utf8');
    if (/<\/style/i.test(css)) {
        fail(source + ' enthält "</style".');
    }
    return '<style>' + css + '</style>';
});
if (/<(script|link|img|iframe)\b[^>]*\b(src|href)="(?!data:|blob:|#)[^"]*"/i.test(page)) {
    fail('das Skelett verweist noch auf eine Datei: ' + page.match(/<(script|link|img|iframe)\b[^>]*\b(src|href)="(?!data:|blob:|#)[^"]*"/i)[0]);
}

const hash = (text) => "'sha256-" + createHash('sha256').update(text, 'utf8').digest('base64') + "'";
const hashes = [];
for (const [, attributes, body] of page.matchAll(/<script([^>]*)>([\s\S]*?)<\/script>/g)) {
    if (!/\bsrc=/.test(attributes) && body.length > 0) {
        hashes.push(hash(body));
    }
}
// Scripts that the page shows inside frames (the workbench's), named by path from the project root.
for (const [, path] of page.matchAll(/<meta name="letterstat-framed-script" content="([^"]+)">/g)) {
    hashes.push(hash(readFileSync(join(projectRoot, path), 'utf8')));
}
const policy = "default-src 'none'; script-src " + [...new Set(hashes)].join(' ') +
    " 'wasm-unsafe-eval'; worker-src blob:; style-src 'unsafe-inline'; img-src data: blob:; " +
    "frame-src blob: data:; connect-src 'none'; base-uri 'none'; form-action 'none'";
if (!/<head>/.test(page)) {
    fail('das Skelett hat kein <head>.');
}
page = page.replace('<head>', '<head><meta http-equiv="Content-Security-Policy" content="' + policy + '">');

const size = Buffer.byteLength(page, 'utf8');
if (size > MaxBytes) {
    fail('die Seite hat ' + size + ' Bytes, mehr als ' + MaxBytes + '.');
}
writeFileSync(outputPath, page);
console.log(outputPath + ': ' + size + ' Bytes');
