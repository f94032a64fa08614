#!/usr/bin/env bash
# The page tests in one browser: installs puppeteer-core (the web tests' own package file when it
# exists, else the browser tests') and drives the page. Exits 77, with the reason on one line,
# where Node.js, npm or the browser is missing.
#   run_page_tests.sh chromium|firefox PAGE.html standin|real PATH/TO/letterstat-cli OUT_DIR
# standin: the skeleton web/page/letterstat.html with window.letterstat running the native tool;
# real: the assembled page with its WebAssembly runtime (build-web/letterstat.html).
set -euo pipefail

browser=${1:?usage: run_page_tests.sh BROWSER PAGE.html standin|real CLI OUT_DIR}
page=${2:?}
runtime=${3:?}
cli=${4:?}
out=${5:?}
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "ÜBERSPRUNGEN: kein Node.js oder npm (apt-get install nodejs npm)"
    exit 77
fi
if [ ! -f "$page" ]; then
    echo "ÜBERSPRUNGEN: keine Seite unter $page (erst bauen)"
    exit 77
fi

# The packages of the lock file, installed once per change of the lock file.
packages="$here/.."
[ -f "$packages/package-lock.json" ] || packages="$here/../../browser"
stamp="$packages/node_modules/.letterstat-lock"
if ! cmp -s "$packages/package-lock.json" "$stamp" 2>/dev/null; then
    (cd "$packages" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$packages/package-lock.json" "$stamp"
fi

export LETTERSTAT_NODE_MODULES="$packages/node_modules"
exec node "$here/page_test.mjs" --browser "$browser" --page "$page" --runtime "$runtime" \
    --cli "$cli" --out "$out"
