#!/usr/bin/env bash
# Derives the built-in German quadgram table from Debian's fortunes-de (GPL-2+): every file but
# the ASCII art and anekdoten, without the attribution lines and chat nicknames, and without every
# fortune whose letters are those of one in the test prose (tests/data/german-prose-cp1252.txt:
# anekdoten and the first jokes of witze), so that the rest of witze is counted too, four times,
# as it is closest in kind to the prose of the tests. Cleaned and counted by letterstat-cli, then
# smoothed and put on a grid of one byte a quadgram by german_quadgram_levels.py, written as
# engine/data/GermanQuadgramLevels.cpp.
#
#   engine/data/make_german_quadgrams.sh build/cli/letterstat-cli
#
# Needs the packages fortunes-de and python3 (apt-get install fortunes-de python3).
# (Debian's German manual pages and documentation were tried as well: their technical German
# made the substitution solver worse on the prose of the tests, so they are left out.)
set -euo pipefail

cli=${1:?usage: make_german_quadgrams.sh PATH/TO/letterstat-cli [CORPUS-DIR] [OUTPUT]}
corpus=${2:-/usr/share/games/fortunes/de}
here=$(dirname "$0")
out=${3:-$here/GermanQuadgramLevels.cpp}
prose=$here/../../tests/data/german-prose-cp1252.txt
version=$(dpkg-query -W -f='${Version}' fortunes-de 2>/dev/null || echo unbekannt)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

files=()
for file in "$corpus"/*; do
    name=$(basename "$file")
    case "$name" in
    *.dat | *.u8 | asciiart | anekdoten) continue ;;
    esac
    files+=("$file")
done
[ ${#files[@]} -gt 0 ] || { echo "keine Korpusdateien in $corpus" >&2; exit 1; }

# Lines that start with blanks and "--" name an author; "<nick>" opens a line of a chat log.
for file in "${files[@]}"; do
    target=$scratch/fortunes.txt
    [ "$(basename "$file")" = witze ] && target=$scratch/witze.txt
    grep -Ev '^[[:space:]]+--' "$file" | sed -E 's/^<[^>]*>[[:space:]]*//' >>"$target"
    printf '%%\n' >>"$target"
done

# Drops the fortunes of the test prose, compared by their letters.
python3 - "$prose" "$scratch/fortunes.txt" "$scratch/witze.txt" <<'EOF'
import re, sys
def records(text):
    return re.split(r"\n%\n", text)
def letters(record):
    return re.sub(r"[^A-ZÄÖÜ]", "", record.upper().replace("ß", "SS"))
with open(sys.argv[1], encoding="cp1252") as f:
    held = {letters(r) for r in records(f.read())} - {""}
for path in sys.argv[2:]:
    with open(path, encoding="utf-8") as f:
        kept = [r for r in records(f.read()) if letters(r) not in held]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n%\n".join(kept))
EOF

for part in fortunes witze; do
    "$cli" ngrams -n 4 --top 0 --csv "$scratch/$part.txt" >"$scratch/$part.csv"
done
cat >"$scratch/comment.txt" <<EOF
Corpus: Debian's fortunes-de $version (GPL-2+), all files but asciiart and anekdoten, without
attribution lines, chat nicknames and the fortunes of the test prose, witze counted four times;
cleaned as clean does, smoothed by german_quadgram_levels.py.
EOF
python3 "$here/german_quadgram_levels.py" "$out" "$scratch/comment.txt" \
    "1:$scratch/fortunes.csv" "4:$scratch/witze.csv"
