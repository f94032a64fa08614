// letterstat.run under node, on the built letterstat-core.js and .wasm of a folder: for the
// benchmark and the tests of the runtime without a browser.
'use strict';
const fs = require('fs');
const path = require('path');
const { letterstatRunCore, letterstatCoreInstance } = require('./core-run.js');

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
            try {
                return await unhooked(() => letterstatRunCore(factory, wasmModule, args, input, files, { instance }));
            } finally {
                next = next || prepare();
            }
        },
    };
}

module.exports = { load };
