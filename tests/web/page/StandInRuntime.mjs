// A stand-in for the page's runtime: window.letterstat.run runs the native letterstat-cli with
// LANG=de_DE.UTF-8 in a folder of its own that holds the given files, so the page can be driven
// before (or without) its WebAssembly build. Same interface: {status, stdout, stderr, files}.
import { spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

function inPage() {
  const enc = new TextEncoder();
  const bytes = (x) => (typeof x === "string" ? enc.encode(x) : x || new Uint8Array(0));
  const b64 = (u8) => {
    let s = "";
    for (let i = 0; i < u8.length; i += 0x8000) s += String.fromCharCode.apply(null, u8.subarray(i, i + 0x8000));
    return btoa(s);
  };
  const unb64 = (s) => {
    const bin = atob(s);
    const u8 = new Uint8Array(bin.length);
    for (let i = 0; i < bin.length; ++i) u8[i] = bin.charCodeAt(i);
    return u8;
  };
  let next = 0;
  window.letterstat = {
    ready: Promise.resolve(),
    run(args, input, files, options) {
      const id = ++next;
      const signal = options && options.signal;
      return new Promise((resolve, reject) => {
        const abort = () => {
          window.letterstatNativeAbort(id);
          reject(new DOMException("Der Lauf wurde abgebrochen.", "AbortError"));
        };
        if (signal && signal.aborted) { abort(); return; }
        if (signal) signal.addEventListener("abort", abort, { once: true });
        const f = {};
        for (const [k, v] of Object.entries(files || {})) f[k] = b64(bytes(v));
        window.letterstatNativeRun(id, args, b64(bytes(input)), f).then((r) => {
          if (signal) signal.removeEventListener("abort", abort);
          if (r.aborted) return;
          const out = {};
          for (const [k, v] of Object.entries(r.files)) out[k] = unb64(v);
          resolve({ status: r.status, stdout: unb64(r.stdout), stderr: r.stderr, files: out });
        }, reject);
      });
    },
  };
}

// Installs the stand-in into every document the page opens from now on.
export async function installStandIn(page, cli) {
  const running = new Map();
  await page.exposeFunction("letterstatNativeRun", (id, args, inputB64, files) => new Promise((resolve) => {
    const dir = mkdtempSync(join(tmpdir(), "letterstat-run-"));
    const before = new Map();
    for (const [name, content] of Object.entries(files)) {
      const bytes = Buffer.from(content, "base64");
      writeFileSync(join(dir, name), bytes);
      before.set(name, bytes);
    }
    const env = { ...process.env, LANG: "de_DE.UTF-8" };
    delete env.LC_ALL;
    delete env.LC_NUMERIC;
    const child = spawn(cli, args, { cwd: dir, env });
    running.set(id, child);
    const out = [];
    const err = [];
    child.stdout.on("data", (d) => out.push(d));
    child.stderr.on("data", (d) => err.push(d));
    child.stdin.on("error", () => {});
    child.stdin.end(Buffer.from(inputB64, "base64"));
    child.on("close", (status, signal) => {
      running.delete(id);
      const written = {};
      for (const name of readdirSync(dir)) {
        const bytes = readFileSync(join(dir, name));
        if (!before.has(name) || !before.get(name).equals(bytes)) written[name] = bytes.toString("base64");
      }
      rmSync(dir, { recursive: true, force: true });
      resolve({ status: signal ? 128 + 9 : status, aborted: signal !== null, stdout: Buffer.concat(out).toString("base64"),
                stderr: Buffer.concat(err).toString("utf8"), files: written });
    });
  }));
  await page.exposeFunction("letterstatNativeAbort", (id) => {
    const child = running.get(id);
    if (child) child.kill("SIGKILL");
  });
  await page.evaluateOnNewDocument(inPage);
}
