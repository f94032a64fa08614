// The worker of letterstat.run: runs one call at a time on the compiled module it is sent, in a
// fresh instance each time (web/runtime/core-run.js), and posts the result back.
'use strict';

self.onmessage = async (event) => {
    const { wasmModule, args, input, files } = event.data;
    try {
        const result = await letterstatRunCore(LetterstatCore, wasmModule, args, input, files);
        const transfer = [result.stdout.buffer, ...Object.values(result.files).map((bytes) => bytes.buffer)];
        self.postMessage({ result }, transfer);
    } catch (error) {
        self.postMessage({ error: String((error && error.stack) || error) });
    }
};
