// letterstat.run under node, on the built letterstat-core.js and .wasm of a folder: for the
// benchmark and the tests of the runtime without a browser.
'use strict';
const fs = require('fs');
const path = require('path');
const letterstatRunCore = require('./core-run.js');

// A run's files are copied into one buffer that later runs use again, and the copies become the
// files themselves: mapping fresh memory for megabytes costs more than filling memory that is
// already there. The caller's bytes are never handed over. At most SpareBuffers are kept.
const SpareBuffers = 2;
const spare = [];
const encoder = new TextEncoder();

function takeBuffer(size) {
    const fits = spare.findIndex((buffer) => buffer.byteLength >= size);
    return fits >= 0 ? spare.splice(fits, 1)[0] : new ArrayBuffer(size);
}

function giveBack(buffer) {
    if (buffer.byteLength > 0) {
        spare.push(buffer);
        spare.sort((a, b) => a.byteLength - b.byteLength);
        if (spare.length > SpareBuffers) {
            spare.shift();
        }
    }
}

// Copies of the files in one buffer taken from the spares; a string is taken as UTF-8.
function copied(files) {
    const entries = Object.entries(files || {});
    // UTF-8 needs at most three bytes for each UTF-16 unit.
    const room = entries.reduce((sum, [, value]) => sum + (typeof value === 'string' ? value.length * 3 : value.byteLength), 0);
    const buffer = takeBuffer(room);
    const bytes = new Uint8Array(buffer);
    let at = 0;
    const copies = {};
    for (const [name, value] of entries) {
        const start = at;
        if (typeof value === 'string') {
            at += encoder.encodeInto(value, bytes.subarray(at)).written;
        } else {
            bytes.set(ArrayBuffer.isView(value) ? new Uint8Array(value.buffer, value.byteOffset, value.byteLength) : new Uint8Array(value), at);
            at += value.byteLength;
        }
        copies[name] = bytes.subarray(start, at);
    }
    return { buffer, copies };
}

async function load(coreDirectory) {
    const factory = require(path.resolve(coreDirectory, 'letterstat-core.js'));
    const wasmModule = await WebAssembly.compile(fs.readFileSync(path.resolve(coreDirectory, 'letterstat-core.wasm')));
    return {
        async run(args, input, files) {
            // Each instance hooks the process's uncaught errors; those of a finished run go again.
            const hooked = ['uncaughtException', 'unhandledRejection'].map((event) => [event, process.listeners(event)]);
            const { buffer, copies } = copied(files);
            try {
                return await letterstatRunCore(factory, wasmModule, args, input, copies, { ownsFiles: true });
            } finally {
                giveBack(buffer);
                for (const [event, before] of hooked) {
                    for (const listener of process.listeners(event)) {
                        if (!before.includes(listener)) {
                            process.removeListener(event, listener);
                        }
                    }
                }
            }
        },
    };
}

module.exports = { load };
