#!/usr/bin/env bash
# The print test of the worksheet: writes worksheet pages from the test prose with
# letterstat-cli worksheet, prints them to PDF in headless Chromium through puppeteer-core and
# counts and reads their A4 pages. Exits 77 (skipped, with the reason on one line) where Chromium
# or Node.js is missing.
#   run_worksheet_test.sh PATH/TO/letterstat-cli
set -euo pipefail

cli=${1:?usage: run_worksheet_test.sh PATH/TO/letterstat-cli}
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
if ! command -v pdftotext >/dev/null; then
    echo "Hinweis: ohne pdftotext (poppler-utils) werden nur die Seiten gezählt, nicht gelesen"
fi

# The packages of the lock file, installed once per change of the lock file.
stamp="$here/node_modules/.letterstat-lock"
if ! cmp -s "$here/package-lock.json" "$stamp" 2>/dev/null; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$here/package-lock.json" "$stamp"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prose=("--encoding" "cp1252" "$here/../data/german-prose-cp1252.txt")
"$cli" worksheet caesar --seed 1 --pupils 3 --letters 200 -o "$work/caesar-3x200.html" "${prose[@]}"
"$cli" worksheet substitution --seed 2 --pupils 2 --letters 300 --hint frequencies \
    -o "$work/substitution-frequencies-2x300.html" "${prose[@]}"
"$cli" worksheet adfgx --seed 3 --pupils 4 --letters 200 --hint crib \
    -o "$work/adfgx-crib-4x200.html" "${prose[@]}"
"$cli" worksheet vigenere --seed 4 --pupils 2 --letters 3000 --hint period \
    -o "$work/vigenere-period-2x3000.html" "${prose[@]}"
node "$here/worksheet.mjs" "$chromium" "$work"
