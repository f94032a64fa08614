// The worker of letterstat.run: runs one call at a time on the compiled module it is sent, in a
// fresh instance each time (web/runtime/core-run.js), and posts the result back.
'use strict';

self.onmessage = async (event) => {
    // The input and the files are places in one carrier buffer, which goes back with the answer.
    const { wasmModule, args, carrier } = event.data;
    const view = (place) => new Uint8Array(carrier, place.at, place.length);
    const input = view(event.data.input);
    const files = Object.fromEntries(Object.entries(event.data.files).map(([name, place]) => [name, view(place)]));
    try {
        const result = await letterstatRunCore(LetterstatCore, wasmModule, args, input, files, { ownsFiles: true });
        const transfer = [result.stdout.buffer, ...Object.values(result.files).map((bytes) => bytes.buffer), carrier];
        self.postMessage({ result, carrier }, transfer);
    } catch (error) {
        self.postMessage({ error: String((error && error.stack) || error), carrier }, [carrier]);
    }
};
