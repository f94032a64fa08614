// One run of letterstat-cli in a fresh instance of the WebAssembly module: the arguments, the
// standard input as the bytes of a pipe, the named files in the current folder, and back the exit
// status, standard output and error and every file the run wrote. Shared by the page's worker and
// by node (web/runtime/node-run.cjs). A fresh instance per run, as the tool keeps state per process.
'use strict';

// A fresh instance of the module, not yet run: what a run needs before its arguments are known, so
// that it can be made while nothing else is to be done. spare: the memory of a finished run
// (from options.keepMemory of letterstatRunCore), zeroed here, so that it is as a new one but with
// its pages mapped already; on some machines mapping a fresh page costs more than the work on it.
function letterstatCoreInstance(factory, wasmModule, spare) {
    let memory = null;
    if (spare) {
        new Uint8Array(spare.memory.buffer, 0, spare.used).fill(0);
        memory = spare.memory;
    }
    const instance = factory({
        noInitialRun: true,
        wasmMemory: memory || undefined,
        // The environment is read when the runtime starts, before main.
        preRun: [(module) => {
            module.ENV.LANG = 'de_DE.UTF-8';
        }],
        print() {},
        printErr() {},
        // Never the process of node: an exit only ends the call.
        quit(status, toThrow) {
            throw toThrow;
        },
        instantiateWasm(imports, receive) {
            memory = Object.values(imports).flatMap(Object.values).find((value) => value instanceof WebAssembly.Memory);
            WebAssembly.instantiate(wasmModule, imports).then((made) => receive(made, wasmModule));
            return {};
        },
    });
    return instance.then((core) => {
        core.letterstatMemory = memory;
        return core;
    });
}

// Memories larger than this are let go after their run rather than kept for the next.
const SpareMemoryLimit = 256 << 20;

// One instance made ahead of the next run, in the memory that the last run gave back, so that a run
// neither waits for its instance nor maps fresh pages. make: how an instance is made, by default
// letterstatCoreInstance.
function letterstatReserve(factory, wasmModule, make = letterstatCoreInstance) {
    let next = null;
    let spare = null;
    return {
        // The instance made ahead (a promise of one), or null: the run then makes its own.
        take() {
            const instance = next;
            next = null;
            return instance;
        },
        // For letterstatRunCore's options.keepMemory.
        keepMemory(memory) {
            spare = memory;
        },
        // Makes the next instance, unless one is made already; each kept memory goes to one.
        refill() {
            if (next) {
                return;
            }
            next = make(factory, wasmModule, spare);
            spare = null;
            // A failure shows when the instance is used; until then it must not count as unhandled.
            next.catch(() => {});
        },
    };
}

// The given files are lent: their bytes are the files themselves, not copies, until the run writes
// to one, which then becomes a copy first, so that the caller's bytes never change.
// options.instance: a fresh instance to run in (a promise of one from letterstatCoreInstance),
// else one is made; options.keepMemory, if given, receives the instance's memory once the run has
// ended normally, for the next instance ({memory, used}: the bytes from used on are still zero).
async function letterstatRunCore(factory, wasmModule, args, input, files, options) {
    const encoder = new TextEncoder();
    const bytesOf = (value) => (typeof value === 'string' ? encoder.encode(value) : value);
    const given = new Map(Object.entries(files || {}).map(([name, content]) => [name, bytesOf(content)]));
    const standardInput = bytesOf(input === undefined || input === null ? '' : input);
    const stdout = [];
    const stderr = [];

    const core = await ((options && options.instance) || letterstatCoreInstance(factory, wasmModule));
    const FS = core.FS;

    // Standard input, output and error as devices without a position, like pipes: the tool then
    // reads and writes them as it does `printf … | letterstat-cli ARGS | cat`.
    let inputAt = 0;
    const devices = [
        ['/dev/letterstat-in', 'r', {
            read(stream, heap, offset, length) {
                const n = Math.min(length, standardInput.length - inputAt);
                new Uint8Array(heap.buffer, heap.byteOffset + offset, n)
                    .set(standardInput.subarray(inputAt, inputAt + n));
                inputAt += n;
                return n;
            },
        }],
        ['/dev/letterstat-out', 'w', collector(stdout)],
        ['/dev/letterstat-err', 'w', collector(stderr)],
    ];
    devices.forEach(([path], fd) => FS.close(FS.streams[fd]));
    devices.forEach(([path, mode, ops], index) => {
        const device = FS.makedev(100 + index, 0);
        FS.registerDevice(device, ops);
        FS.mkdev(path, device);
        FS.open(path, mode);
    });

    const folder = '/ordner';
    FS.mkdir(folder);
    FS.chdir(folder);
    for (const [name, content] of given) {
        const parts = name.split('/').slice(0, -1);
        for (let i = 1; i <= parts.length; ++i) {
            const parent = parts.slice(0, i).join('/');
            if (parent && !FS.analyzePath(parent).exists) {
                FS.mkdir(parent);
            }
        }
        FS.writeFile(name, content, { canOwn: true });
        lend(FS.lookupPath(name).node);
    }
    // What each given file's node held, so that an untouched file needs no comparison.
    const untouched = new Map([...given.keys()].map((name) => {
        const node = FS.lookupPath(name).node;
        return [name, { node, contents: node.contents, timestamp: node.timestamp }];
    }));

    const status = core.callMain(args.map(String));
    core._fflush(0);
    // Everything the run wrote lies below the end of its heap: data, stack, then heap.
    const memory = core.letterstatMemory;
    if (options && options.keepMemory && memory && memory.buffer.byteLength <= SpareMemoryLimit) {
        options.keepMemory({ memory, used: core._sbrk(0) >>> 0 });
    }

    // Every file in the folder that the run made or changed.
    const written = {};
    const walk = (directory, prefix) => {
        for (const entry of FS.readdir(directory)) {
            if (entry === '.' || entry === '..') {
                continue;
            }
            const path = directory + '/' + entry;
            const name = prefix + entry;
            const node = FS.lookupPath(path).node;
            const before = untouched.get(name);
            if (before && before.node === node && before.contents === node.contents && before.timestamp === node.timestamp) {
                continue;
            }
            const mode = node.mode;
            if (FS.isDir(mode)) {
                walk(path, name + '/');
            } else if (FS.isFile(mode)) {
                const content = FS.readFile(path);
                const before = given.get(name);
                if (!before || !sameBytes(before, content)) {
                    written[name] = content;
                }
            }
        }
    };
    walk(folder, '');
    return {
        status,
        stdout: joined(stdout),
        stderr: new TextDecoder().decode(joined(stderr)),
        files: written,
    };
}

// Writes within a file's bytes change them in place (MEMFS does so only there; a file that grows or
// shrinks gets new storage): a lent file is copied before its first write.
function lend(node) {
    const lent = node.contents;
    const ops = node.stream_ops;
    node.stream_ops = Object.assign({}, ops, {
        write(stream, ...rest) {
            if (node.contents === lent) {
                node.contents = lent.slice(0, node.usedBytes);
            }
            return ops.write(stream, ...rest);
        },
    });
}

function collector(chunks) {
    return {
        write(stream, heap, offset, length) {
            chunks.push(heap.slice(offset, offset + length));
            return length;
        },
    };
}

function joined(chunks) {
    const all = new Uint8Array(chunks.reduce((sum, chunk) => sum + chunk.length, 0));
    let at = 0;
    for (const chunk of chunks) {
        all.set(new Uint8Array(chunk.buffer, chunk.byteOffset, chunk.length), at);
        at += chunk.length;
    }
    return all;
}

function sameBytes(a, b) {
    if (a.length !== b.length) {
        return false;
    }
    for (let i = 0; i < a.length; ++i) {
        if (a[i] !== b[i]) {
            return false;
        }
    }
    return true;
}

if (typeof module === 'object' && module.exports) {
    module.exports = { letterstatRunCore, letterstatCoreInstance, letterstatReserve };
}
