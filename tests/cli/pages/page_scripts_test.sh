#!/usr/bin/env bash
# The JavaScript of the pages parses: every cli/pages/*.js under node --check, and the scripts of
# written report and workbench pages as well (so that the code reaches the page whole); the JSON
# data of a page parses as JSON. The HTML skeletons hold no code of their own: a script element
# there holds only a placeholder, and its code lives in a .js file that can be checked.
# Exits 77 (skipped) without Node.js.
#   page_scripts_test.sh PATH/TO/letterstat-cli PAGES_DIR DATA_DIR
set -euo pipefail

cli=${1:?usage: page_scripts_test.sh CLI PAGES_DIR DATA_DIR}
pages=${2:?}
data=${3:?}
here=$(cd "$(dirname "$0")" && pwd)
node=${NODE:-$(command -v node || true)}
if [ -z "$node" ]; then
    echo "ÜBERSPRUNGEN: kein Node.js (apt-get install nodejs)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FEHLER: $*"
    failures=$((failures + 1))
}

shopt -s nullglob
sources=("$pages"/*.js)
[ ${#sources[@]} -gt 0 ] || fail "keine .js-Datei in $pages"
for js in "${sources[@]}"; do
    "$node" --check "$js" || fail "$js parst nicht"
done

for skeleton in "$pages"/*.html; do
    mkdir "$work/skeleton"
    while read -r part; do
        if grep -qvE '^[[:space:]]*(<!-- [^>]* -->)?[[:space:]]*$' "$part"; then
            fail "$(basename "$skeleton"): ein script-Element mit eigenem Inhalt statt Platzhalter"
        fi
    done < <("$node" "$here/extract_scripts.mjs" "$skeleton" "$work/skeleton")
    rm -r "$work/skeleton"
done

# shellcheck source=sample_pages.sh
source "$here/sample_pages.sh"
write_sample_pages "$cli" "$data" "$work"
for page in "$work"/report-*.html "$work"/workbench.html; do
    mkdir "$work/parts"
    while read -r part; do
        case "$part" in
        *.js) "$node" --check "$part" || fail "$(basename "$page"): Skript parst nicht" ;;
        *.json) "$node" -e 'JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"))' "$part" ||
            fail "$(basename "$page"): Daten sind kein JSON" ;;
        esac
    done < <("$node" "$here/extract_scripts.mjs" "$page" "$work/parts")
    rm -r "$work/parts"
done
grep -q '<script>' "$work/workbench.html" || fail "die Werkbank hat kein Skript"

[ "$failures" -eq 0 ]
