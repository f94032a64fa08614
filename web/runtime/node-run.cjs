// letterstat.run under node, on the built letterstat-core.js and .wasm of a folder: for the
// benchmark and the tests of the runtime without a browser.
'use strict';
const fs = require('fs');
const path = require('path');
const { letterstatRunCore, letterstatCoreInstance, letterstatReserve } = require('./core-run.js');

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
    // The next run's instance, made when a run ends, so that a run does not wait for it.
    const reserve = letterstatReserve(factory, wasmModule, (...made) => {
        const before = listening();
        const instance = letterstatCoreInstance(...made);
        takeBack(before);
        return instance;
    });
    reserve.refill();
    return {
        async run(args, input, files) {
            const instance = reserve.take();
            const before = listening();
            try {
                return await letterstatRunCore(factory, wasmModule, args, input, files,
                    { instance, keepMemory: reserve.keepMemory });
            } finally {
                takeBack(before);
                reserve.refill();
            }
        },
    };
}

module.exports = { load };
