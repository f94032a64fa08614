// letterstat.run under node, on the built letterstat-core.js and .wasm of a folder: for the
// benchmark and the tests of the runtime without a browser.
'use strict';
const fs = require('fs');
const path = require('path');
const letterstatRunCore = require('./core-run.js');

async function load(coreDirectory) {
    const factory = require(path.resolve(coreDirectory, 'letterstat-core.js'));
    const wasmModule = await WebAssembly.compile(fs.readFileSync(path.resolve(coreDirectory, 'letterstat-core.wasm')));
    return {
        async run(args, input, files) {
            // Each instance hooks the process's uncaught errors; those of a finished run go again.
            const hooked = ['uncaughtException', 'unhandledRejection'].map((event) => [event, process.listeners(event)]);
            try {
                return await letterstatRunCore(factory, wasmModule, args, input, files);
            } finally {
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
