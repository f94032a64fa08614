#!/usr/bin/env bash
# No page refers to anything outside itself: the page files of cli/pages and the report and
# workbench pages that letterstat-cli writes from them carry no src, href, url(), @import,
# link to http(s) or other scheme, fetch, XMLHttpRequest, import() or the like that points
# elsewhere. Fragment links "#…", data: URLs and the SVG namespace are fine.
#   page_references_test.sh PATH/TO/letterstat-cli PAGES_DIR DATA_DIR
set -euo pipefail

cli=${1:?usage: page_references_test.sh CLI PAGES_DIR DATA_DIR}
pages=${2:?}
data=${3:?}
here=$(cd "$(dirname "$0")" && pwd)

# Whatever could load, link or send to elsewhere; what is fine is taken out again by $allowed.
attributes='\b(src|srcset|href|xlink:href|action|formaction|poster|background|ping|codebase|manifest)\s*=\s*("[^"]*"|'\''[^'\'']*'\''|[^\s>]+)'
loads='url\([^)]*\)|@import\b|\bimport\s*\(|^\s*import\b|\bfetch\s*\(|XMLHttpRequest|WebSocket|EventSource|sendBeacon|\bWorker\s*\(|importScripts|\bwindow\.open\s*\(|\blocation(\.href)?\s*=[^=]'
elements='<(object|embed|applet|base|portal)\b|http-equiv\s*=\s*["'\'']?refresh'
schemes='(xmlns(:[a-z]+)?=["'\'']?)?\b(https?|ftp|file|wss?|javascript):[^\s"'\''>)]*|(["'\''(=]\s*)//[a-z0-9]'
pattern="$attributes|$loads|$elements|$schemes"
allowed='^.*?:[0-9]+:\s*((src|srcset|href|xlink:href)\s*=\s*["'\'']?\s*(#|data:)|url\(\s*["'\'']?\s*(#|data:)|xmlns(:[a-z]+)?="http://www\.w3\.org/)'

# The offending places of a file, one "file:line:match" a line.
offending() {
    grep -HnoiP "$pattern" "$1" | grep -viP "$allowed" || true
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The scan itself: each of these lines must be caught, and none of the fine ones.
while IFS= read -r line; do
    printf '%s\n' "$line" >"$work/probe"
    if [ -z "$(offending "$work/probe")" ]; then
        echo "FEHLER: die Prüfung übersieht: $line"
        failures=$((failures + 1))
    fi
done <<'BAD'
<script src="lib.js"></script>
<a href="seite2.html">weiter</a>
<a href='https://example.org/'>x</a>
<img src=bild.png>
<link rel="stylesheet" href="druck.css">
body { background: url("papier.png"); }
body { background: url(//cdn.example.org/p.png); }
@import "mehr.css";
fetch("daten.json").then((r) => r.json());
const x = new XMLHttpRequest();
import("./modul.js");
import { a } from "./a.js";
<base href="https://example.org/">
<object data="film.swf"></object>
<meta http-equiv="refresh" content="0; url=elsewhere">
el.src = "http://example.org/x.js";
<form action="/senden">
location.href = "anderswo.html";
BAD
while IFS= read -r line; do
    printf '%s\n' "$line" >"$work/probe"
    if [ -n "$(offending "$work/probe")" ]; then
        echo "FEHLER: die Prüfung beanstandet Erlaubtes: $line"
        failures=$((failures + 1))
    fi
done <<'GOOD'
<svg xmlns="http://www.w3.org/2000/svg" width="960">
<a href="#perioden">Perioden</a>
<rect fill="url(#verlauf)"/>
<img src="data:image/png;base64,iVBORw0KGgo=">
if (a === b) location.hash; const neu = x.srcElement;
GOOD

# shellcheck source=sample_pages.sh
source "$here/sample_pages.sh"
write_sample_pages "$cli" "$data" "$work"
shopt -s nullglob
files=("$pages"/*.html "$pages"/*.css "$pages"/*.js "$work"/report-*.html "$work"/workbench.html)
for file in "${files[@]}"; do
    found=$(offending "$file")
    if [ -n "$found" ]; then
        echo "FEHLER: Verweis nach außen in $file:"
        printf '%s\n' "$found" | head -20
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ]
