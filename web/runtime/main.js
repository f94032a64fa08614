// window.letterstat: letterstat-cli's arguments, input and files in, its status, output and files
// out, each run in a Web Worker so that the page stays free. The assembler puts before this the
// worker's source (coreSource: the emscripten module, core-run.js and worker.js) and the
// WebAssembly, gzipped, as base64 (wasmGzipBase64).
(() => {
    'use strict';

    function decodeBase64(text) {
        const binary = atob(text);
        const bytes = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; ++i) {
            bytes[i] = binary.charCodeAt(i);
        }
        return bytes;
    }

    // Compiled once; every worker instantiates the same module.
    let wasmModule = null;
    let workerUrl = null;
    // Workers that finished a run wait here for the next, each with its next instance made.
    const idle = [];
    async function compileModule() {
        const packed = new Blob([decodeBase64(wasmGzipBase64)]).stream().pipeThrough(new DecompressionStream('gzip'));
        return WebAssembly.compile(await new Response(packed).arrayBuffer());
    }

    const ready = compileModule().then((compiled) => {
        wasmModule = compiled;
        workerUrl = URL.createObjectURL(new Blob([coreSource], { type: 'text/javascript' }));
        // The first call then needs neither a worker nor an instance made for it.
        const first = new Worker(workerUrl);
        first.postMessage({ wasmModule, prepare: true });
        idle.push(first);
    });

    // A run's input and files travel to its worker in one buffer that is handed over rather than
    // copied, and the buffer comes back with the result to carry a later run's: mapping a fresh
    // buffer of many megabytes costs far more than filling one. At most SpareCarriers are kept.
    const SpareCarriers = 2;
    const spare = [];
    const encoder = new TextEncoder();

    function takeCarrier(size) {
        const fits = spare.findIndex((buffer) => buffer.byteLength >= size);
        return fits >= 0 ? spare.splice(fits, 1)[0] : new ArrayBuffer(size);
    }

    function giveBack(buffer) {
        if (buffer && buffer.byteLength > 0) {
            spare.push(buffer);
            spare.sort((a, b) => a.byteLength - b.byteLength);
            if (spare.length > SpareCarriers) {
                spare.shift();
            }
        }
    }

    // The input and each file as a place {at, length} in one carrier; a string is taken as UTF-8.
    function pack(input, files) {
        const values = [input, ...Object.values(files)];
        // UTF-8 needs at most three bytes for each UTF-16 unit.
        const room = values.reduce((sum, value) => sum + (typeof value === 'string' ? value.length * 3 : value.byteLength), 0);
        const carrier = takeCarrier(room);
        const bytes = new Uint8Array(carrier);
        let at = 0;
        const places = values.map((value) => {
            const start = at;
            if (typeof value === 'string') {
                at += encoder.encodeInto(value, bytes.subarray(at)).written;
            } else {
                bytes.set(ArrayBuffer.isView(value) ? new Uint8Array(value.buffer, value.byteOffset, value.byteLength) : new Uint8Array(value), at);
                at += value.byteLength;
            }
            return { at: start, length: at - start };
        });
        const names = Object.keys(files);
        return {
            carrier,
            input: places[0],
            files: Object.fromEntries(names.map((name, index) => [name, places[index + 1]])),
        };
    }

    function abortError() {
        return new DOMException('Der Lauf wurde abgebrochen.', 'AbortError');
    }

    async function run(args, input, files, options) {
        const signal = options && options.signal;
        if (signal && signal.aborted) {
            throw abortError();
        }
        await ready;
        if (signal && signal.aborted) {
            throw abortError();
        }
        const worker = idle.pop() || new Worker(workerUrl);
        return new Promise((resolve, reject) => {
            const onAbort = () => {
                worker.terminate();
                reject(abortError());
            };
            if (signal) {
                signal.addEventListener('abort', onAbort, { once: true });
            }
            const finish = () => {
                if (signal) {
                    signal.removeEventListener('abort', onAbort);
                }
                worker.onmessage = null;
                worker.onerror = null;
            };
            worker.onmessage = (event) => {
                finish();
                giveBack(event.data.carrier);
                if (event.data.error) {
                    worker.terminate();
                    reject(new Error(event.data.error));
                    return;
                }
                idle.push(worker);
                resolve(event.data.result);
            };
            worker.onerror = (event) => {
                finish();
                worker.terminate();
                reject(new Error(event.message || 'Fehler im Worker'));
            };
            const packed = pack(input === undefined || input === null ? '' : input, files || {});
            worker.postMessage({ wasmModule, args: Array.from(args || [], String), ...packed }, [packed.carrier]);
        });
    }

    window.letterstat = { ready, run };
})();
