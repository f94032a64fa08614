#!/usr/bin/env bash
# The browser test of the workbench page: writes a page for a ciphertext of the test prose with
# letterstat-cli workbench and drives it in headless Chromium through puppeteer-core. Exits 77
# (skipped, with the reason on one line) where Chromium or Node.js is missing.
#   run_workbench_test.sh PATH/TO/letterstat-cli
set -euo pipefail

cli=${1:?usage: run_workbench_test.sh PATH/TO/letterstat-cli}
here=$(cd "$(dirname "$0")" && pwd)
chromium=${CHROMIUM:-/usr/bin/chromium}

if [ ! -x "$chromium" ]; then
    echo "ÜBERSPRUNGEN: kein Chromium unter $chromium (apt-get install chromium)"
    exit 77
fi
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "ÜBERSPRUNGEN: kein Node.js oder npm (apt-get install nodejs npm)"
    exit 77
fi

# The packages of the lock file, installed once per change of the lock file.
stamp="$here/node_modules/.letterstat-lock"
if ! cmp -s "$here/package-lock.json" "$stamp" 2>/dev/null; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$here/package-lock.json" "$stamp"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" clean --encoding cp1252 "$here/../data/german-prose-cp1252.txt" | head -c 1500 >"$work/plain.txt"
tr 'A-Z' 'QWERTZUIOPASDFGHJKLYXCVBNM' <"$work/plain.txt" >"$work/cipher.txt"
"$cli" workbench --seed 7 -o "$work/page.html" "$work/cipher.txt"
node "$here/workbench.mjs" "$chromium" "$work/page.html" "$work/plain.txt" "$work/cipher.txt"
