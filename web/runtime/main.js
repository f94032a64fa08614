// window.letterstat: letterstat-cli's arguments, input and files in, its status, output and files
// out, each run in a Web Worker so that the page stays free. The assembler puts before this the
// worker's source (coreSource: the emscripten module, core-run.js and worker.js) and the
// WebAssembly as base64 (wasmBase64).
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
    const ready = WebAssembly.compile(decodeBase64(wasmBase64)).then((compiled) => {
        wasmModule = compiled;
        workerUrl = URL.createObjectURL(new Blob([coreSource], { type: 'text/javascript' }));
    });

    // Workers that finished a run wait here for the next.
    const idle = [];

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
            worker.postMessage({
                wasmModule,
                args: Array.from(args || [], String),
                input: input === undefined || input === null ? '' : input,
                files: files || {},
            });
        });
    }

    window.letterstat = { ready, run };
})();
