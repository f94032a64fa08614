// letterstat.run under node, on the built letterstat-core.js and .wasm of a folder: for the
// benchmark and the tests of the runtime without a browser.
'use strict';
const fs = require('fs');
const path = require('path');
const { letterstatRunCore, letterstatCoreInstance } = require('./core-run.js');

// Each instance of the module hooks the process's uncaught errors; those it added go again.
const hookedEvents = ['uncaughtException', 'unhandledRejection'];
const listening = () => hookedEvents.map((event) => [event, process.listeners(event)]);
function takeBack(before) {
    for (const [event, listeners] of before) {
        for (const listener of process.listeners(event)) {
            if (!listeners.includes(listener)) {
                process.removeListener(event, listener);
            }
        }
    }
}

async function load(coreDirectory) {
    const factory = require(path.resolve(coreDirectory, 'letterstat-core.js'));
    const wasmModule = await WebAssembly.compile(fs.readFileSync(path.resolve(coreDirectory, 'letterstat-core.wasm')));
    // The next run's instance, made when a run ends, so that a run does not wait for it, in the
    // memory of the last run that ended.
    let spareMemory = null;
    const keepMemory = (spare) => {
        spareMemory = spare;
    };
    const prepare = () => {
        const before = listening();
        const instance = letterstatCoreInstance(factory, wasmModule, spareMemory);
        spareMemory = null;
        takeBack(before);
        // A failure shows when the instance is used; until then it must not count as unhandled.
        instance.catch(() => {});
        return instance;
    };
    let next = prepare();
    return {
        async run(args, input, files) {
            const instance = next;
            next = null;
            const before = listening();
            try {
                return await letterstatRunCore(factory, wasmModule, args, input, files, { instance, keepMemory });
            } finally {
                takeBack(before);
                next = next || prepare();
            }
        },
    };
}

module.exports = { load };
