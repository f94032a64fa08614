// letterstat.run under node, on the built letterstat-core.js and .wasm of a folder: for the
// benchmark and the tests of the runtime without a browser.
'use strict';
const fs = require('fs');
const path = require('path');
const { letterstatRunCore, letterstatCoreInstance } = require('./core-run.js');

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

// Runs body and takes back the listeners of the process's uncaught errors that it added, as each
// instance of the module hooks them.
async function unhooked(body) {
    const hooked = ['uncaughtException', 'unhandledRejection'].map((event) => [event, process.listeners(event)]);
    try {
        return await body();
    } finally {
        for (const [event, before] of hooked) {
            for (const listener of process.listeners(event)) {
                if (!before.includes(listener)) {
                    process.removeListener(event, listener);
                }
            }
        }
    }
}

async function load(coreDirectory) {
    const factory = require(path.resolve(coreDirectory, 'letterstat-core.js'));
    const wasmModule = await WebAssembly.compile(fs.readFileSync(path.resolve(coreDirectory, 'letterstat-core.wasm')));
    // The next run's instance, made when a run ends, so that a run does not wait for it.
    const prepare = () => {
        let instance;
        unhooked(() => {
            instance = letterstatCoreInstance(factory, wasmModule);
        });
        instance.catch(() => {});
        return instance;
    };
    let next = prepare();
    return {
        async run(args, input, files) {
            const instance = next;
            next = null;
            const { buffer, copies } = copied(files);
            try {
                return await unhooked(() => letterstatRunCore(factory, wasmModule, args, input, copies, { ownsFiles: true, instance }));
            } finally {
                giveBack(buffer);
                next = next || prepare();
            }
        },
    };
}

module.exports = { load };
