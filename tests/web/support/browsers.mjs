// Starting the browsers of the web tests through puppeteer-core, and the rule for skipping: a
// browser or page that is missing ends the test with exit status 77 and its reason on one line.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const Browsers = {
    chromium: { program: process.env.CHROMIUM || '/usr/bin/chromium', package: 'chromium' },
    firefox: { program: process.env.FIREFOX || '/usr/bin/firefox-esr', package: 'firefox-esr' },
};

export const SkipStatus = 77;

export function skip(reason) {
    console.log('ÜBERSPRUNGEN: ' + reason);
    process.exit(SkipStatus);
}

// Skips unless the built page is there.
export function requirePage(pagePath) {
    if (!existsSync(pagePath)) {
        skip('die Seite ' + pagePath + ' ist nicht gebaut (scripts/web)');
    }
}

// The named browser, headless, with a profile of its own that close() removes; skips where it is
// not installed. how.visible: a window on $DISPLAY instead; how.accessibility: the browser's tree on
// the AT-SPI bus, as a screen reader asks for it (Firefox puts it there by GNOME_ACCESSIBILITY=1 even
// where the bus says that accessibility is off).
export async function launch(name, how = {}) {
    const browser = Browsers[name];
    if (!browser) {
        throw new Error('unbekannter Browser: ' + name);
    }
    if (!existsSync(browser.program)) {
        skip('kein ' + browser.package + ' unter ' + browser.program + ' (apt-get install ' + browser.package + ')');
    }
    const profile = mkdtempSync(join(tmpdir(), 'letterstat-' + name + '-'));
    const launched = await puppeteer.launch(name === 'firefox'
        ? { browser: 'firefox', executablePath: browser.program, headless: !how.visible, userDataDir: profile,
            env: how.accessibility ? { ...process.env, GNOME_ACCESSIBILITY: '1' } : process.env,
            extraPrefsFirefox: { 'network.proxy.type': 0, 'app.update.enabled': false } }
        : { executablePath: browser.program, headless: !how.visible, userDataDir: profile,
            env: how.accessibility ? { ...process.env, ACCESSIBILITY_ENABLED: '1' } : process.env,
            args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                   '--disable-component-update', '--disable-sync']
                .concat(how.accessibility ? ['--force-renderer-accessibility'] : []) });
    const close = launched.close.bind(launched);
    launched.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return launched;
}

// Every address the page asks for is kept, so that a test can hold them to file:, data: and blob:.
export function watchRequests(page) {
    const addresses = [];
    page.on('request', (request) => addresses.push(request.url()));
    return addresses;
}

export function isLocal(address) {
    return /^(file|data|blob):/.test(address);
}
