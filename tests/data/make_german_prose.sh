#!/usr/bin/env bash
# Writes the German prose of the solver tests: the files anekdoten and witze of Debian's
# fortunes-de (GPL-2+), the jokes up to about 40 KB, without attribution lines, in Windows-1252.
# The quadgram counts (engine/data/make_german_quadgrams.sh) leave out every fortune of it.
#
#   tests/data/make_german_prose.sh
set -euo pipefail

corpus=${1:-/usr/share/games/fortunes/de}
out=${2:-$(dirname "$0")/german-prose-cp1252.txt}

{
    cat "$corpus/anekdoten"
    echo '%'
    awk 'BEGIN { RS = "\n%\n" } { size += length($0); if (size > 40000) exit; printf "%s\n%%\n", $0 }' \
        "$corpus/witze"
} | grep -Ev '^[[:space:]]+--' | iconv -f UTF-8 -t WINDOWS-1252//TRANSLIT >"$out"
echo "geschrieben: $out"
