// Launches the browsers of the page tests through puppeteer-core: chromium and firefox-esr,
// headless, each with a fresh profile. A browser that is missing gives a German reason instead.
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

// puppeteer-core from the first node_modules that has it: LETTERSTAT_NODE_MODULES, the web
// tests' own, then the browser tests'.
const here = dirname(fileURLToPath(import.meta.url));
const folders = [process.env.LETTERSTAT_NODE_MODULES, join(here, "..", "node_modules"),
                 join(here, "..", "..", "browser", "node_modules")].filter(Boolean);
const folder = folders.find((f) => existsSync(join(f, "puppeteer-core")));
export const puppeteer = folder ? createRequire(join(folder, "..", "x.js"))("puppeteer-core") : null;

export const BROWSERS = {
  chromium: { path: process.env.CHROMIUM || "/usr/bin/chromium", paket: "chromium" },
  firefox: { path: process.env.FIREFOX || "/usr/bin/firefox-esr", paket: "firefox-esr" },
};

// Resolves to {browser, close()} or {reason} when the browser cannot be started.
export async function launchBrowser(name) {
  const b = BROWSERS[name];
  if (!b) return { reason: "unbekannter Browser " + name };
  if (!puppeteer) return { reason: "kein puppeteer-core (npm ci in tests/web oder tests/browser)" };
  if (!existsSync(b.path)) return { reason: "kein " + name + " unter " + b.path + " (apt-get install " + b.paket + ")" };
  const profile = mkdtempSync(join(tmpdir(), "letterstat-" + name + "-"));
  const options = name === "firefox"
    ? { browser: "firefox", executablePath: b.path, headless: true, userDataDir: profile,
        extraPrefsFirefox: { "browser.download.folderList": 2, "dom.disable_open_during_load": false } }
    : { executablePath: b.path, headless: true, userDataDir: profile,
        args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--allow-file-access-from-files"] };
  let browser;
  try {
    browser = await puppeteer.launch(options);
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    return { reason: name + " ließ sich nicht starten: " + String(error.message || error).split("\n")[0] };
  }
  return {
    browser,
    async close() {
      await browser.close().catch(() => {});
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
