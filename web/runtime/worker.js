// The worker of letterstat.run: runs one call at a time on the compiled module it is sent, in a
// fresh instance each time (web/runtime/core-run.js), and posts the result back. The instance of
// the next call is made as soon as a call is answered (or when the worker is told to get ready), so
// that a call does not wait for it.
'use strict';

// Made with the first message, which brings the compiled module.
let reserve = null;

self.onmessage = async (event) => {
    const { wasmModule, args, carrier } = event.data;
    reserve = reserve || letterstatReserve(LetterstatCore, wasmModule);
    if (event.data.prepare) {
        reserve.refill();
        return;
    }
    // The input and the files are places in one carrier buffer, which goes back with the answer.
    const view = (place) => new Uint8Array(carrier, place.at, place.length);
    const input = view(event.data.input);
    const files = Object.fromEntries(Object.entries(event.data.files).map(([name, place]) => [name, view(place)]));
    try {
        const result = await letterstatRunCore(LetterstatCore, wasmModule, args, input, files,
            { instance: reserve.take(), keepMemory: reserve.keepMemory });
        const transfer = [result.stdout.buffer, ...Object.values(result.files).map((bytes) => bytes.buffer), carrier];
        self.postMessage({ result, carrier }, transfer);
        reserve.refill();
    } catch (error) {
        self.postMessage({ error: String((error && error.stack) || error), carrier }, [carrier]);
    }
};
